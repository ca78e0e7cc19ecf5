// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/SchemeRepair.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

// huewise --check: the colours of saved pages checked from the command
// line, with no window and no display.
struct CheckOptions {
    bool suggest = false;
    repair::Locks locks = repair::defaultLocks;
    repair::Goal goal = repair::Goal::AA;
};

// "bgcolor,text": the attributes --keep names, any case; none for an empty
// value. An unknown name gives none and the reason in `error`.
std::optional<repair::Locks> parseKeep(const QString& value, QString& error);
// "aa" or "vision".
std::optional<repair::Goal> parseGoal(const QString& value, QString& error);

// One line per file ("-" is standard input) on `out`: its scheme and the
// checks it fails, or "passes"; with suggest, the repaired scheme on a line
// of its own. A file that cannot be read gets a line on `err` and the
// others are checked all the same. Gives the exit status: 0 when every
// file passes, 1 when any fails, 2 when any could not be read.
int checkFiles(const QStringList& files, const CheckOptions& options, std::FILE* out, std::FILE* err);
