// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt's dialogs keep their history, last folder and custom colours in
// QtProject.conf, which every Qt program of the user shares, and write it
// whenever a dialog goes away. This program changes no file of the user's
// but its own, so before its first dialog Qt's own settings move to a
// private folder that starts as a copy of the user's file: the dialogs open
// as the user knows them, and whatever Qt writes stays in the copy. The
// folder is removed at exit.
//
// Putting the user's bytes back afterwards instead would undo what another
// Qt program wrote in the meantime, and a kill in between would leave the
// file changed; this way it is only ever read.
void keepQtProjectSettingsPrivate();
void removePrivateQtProjectSettings();

// A kill leaves the private folder behind. Each running copy holds a lock on
// its own, so at start the folders of this user that no copy holds are
// known to be left over, and go.
void removeAbandonedQtProjectSettings();
