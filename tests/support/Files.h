// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// The settings file in the configuration folder the test has set.
QString settingsPath();

// "<missing>" for a file that cannot be read, so that a missing file never
// passes for an empty one.
QByteArray readFile(const QString& path);

// Makes the folders on the way; a file that cannot be written fails the test.
void writeFile(const QString& path, const QByteArray& bytes);
