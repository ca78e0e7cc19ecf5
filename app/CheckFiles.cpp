// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CheckFiles.h"

#include "core/ColorNotation.h"
#include "core/Exceptions.h"
#include "core/PageColors.h"
#include "core/SchemeText.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A saved page is a few kilobytes; a file this big is not one, and reading
// it whole would only stall.
constexpr qint64 largestFile = 64 << 20;

// The position of each name here is the lock index that parseKeep sets, so the order of these four
// decides which lock each name turns on.
const char* const keepNames[] = {"bgcolor", "text", "link", "vlink"};

struct Read {
    QString text;
    QString error;
};

Read readFile(const QString& name)
{
    QFile file;
    if (name == QLatin1String("-")) {
        if (!file.open(stdin, QIODevice::ReadOnly))
            return {{}, QStringLiteral("cannot read standard input")};
    } else {
        // A folder gets its own message and is never opened.
        if (QFileInfo(name).isDir())
            return {{}, QStringLiteral("is a folder")};
        file.setFileName(name);
        if (!file.open(QIODevice::ReadOnly))
            return {{}, file.errorString()};
    }
    // One more byte than allowed tells a file that is too big, from a pipe too.
    const QByteArray bytes = file.read(largestFile + 1);
    // A read that stops on an error reports that error rather than checking a cut-off page.
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString()};
    // With largestFile at 64 << 20, that is 67,108,864 bytes: a read that returns 67,108,865 means
    // more was there, and the message shows 64 MiB.
    if (bytes.size() > largestFile)
        return {{}, QStringLiteral("larger than %1 MiB").arg(largestFile >> 20)};
    return {QString::fromUtf8(bytes), {}};
}

// Turns each slot's colour, in schemeSlots order, into its notation and joins them into scheme
// text. It is used both for the checked scheme and for the suggested one.
QString schemeAttributes(const SchemeColors& colors)
{
    SchemeValues values;
    for (SchemeSlot slot : schemeSlots)
        values[slotIndex(slot)] = notation::schemeValue(colors[slotIndex(slot)]);
    return schemeText(values);
}

void write(std::FILE* to, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), to);
}

} // namespace

std::optional<repair::Locks> parseKeep(const QString& value, QString& error)
{
    repair::Locks locks{};
    // An empty value gives no parts, so every lock stays false and --keep= keeps none. A name
    // given twice sets the same lock again. A part of only blanks, as in "text, ,link", is not
    // skipped: it trims to nothing and gives the error.
    for (const QString& name : value.split(u',', Qt::SkipEmptyParts)) {
        const QString wanted = name.trimmed().toLower();
        bool known = false;
        for (int i = 0; i < 4; ++i) {
            if (wanted == QLatin1String(keepNames[i])) {
                locks[i] = true;
                known = true;
            }
        }
        if (!known) {
            error = QStringLiteral("--keep: '%1' is not one of bgcolor, text, link, vlink").arg(name);
            return std::nullopt;
        }
    }
    return locks;
}

std::optional<repair::Goal> parseGoal(const QString& value, QString& error)
{
    const QString wanted = value.trimmed().toLower();
    if (wanted == QLatin1String("aa"))
        return repair::Goal::AA;
    if (wanted == QLatin1String("vision"))
        return repair::Goal::EveryVision;
    error = QStringLiteral("--goal: '%1' is not aa or vision").arg(value);
    return std::nullopt;
}

int checkFiles(const QStringList& files, const CheckOptions& options, std::FILE* out, std::FILE* err)
{
    bool anyFails = false;
    // Read errors and texts that pageColors rejects both count as unread, and in the exit status
    // they outrank failed checks.
    bool anyUnread = false;
    for (const QString& name : files) {
        const Read read = readFile(name);
        if (!read.error.isEmpty()) {
            write(err, QStringLiteral("huewise: %1: %2\n").arg(name, read.error));
            anyUnread = true;
            continue;
        }
        PageColors page;
        try {
            // pageColors throws EConvertError for text it cannot take, and that file is then
            // treated like one that could not be read.
            page = pageColors(read.text);
        } catch (const EConvertError& error) {
            write(err, QStringLiteral("huewise: %1: %2\n").arg(name, error.message()));
            anyUnread = true;
            continue;
        }
        QStringList failed;
        for (const repair::FailedCheck& check : repair::failedChecks(page.colors, options.goal))
            failed += repair::failedCheckInWords(check);
        // All of one file's lines are gathered first and written in one call, so its check line
        // and its suggestion line stay together.
        QString lines = QStringLiteral("%1: %2: %3\n")
                            .arg(name, schemeAttributes(page.colors),
                                failed.isEmpty() ? QStringLiteral("passes") : failed.join(QStringLiteral("; ")));
        if (!failed.isEmpty()) {
            anyFails = true;
            // A suggestion is sought only for a failing file, only when suggest is on, and with
            // the locks and goal from the options.
            if (options.suggest) {
                const repair::Suggestion suggestion = repair::suggestRepair(page.colors, options.locks, options.goal);
                if (suggestion.outcome == repair::Suggestion::Outcome::Repaired)
                    lines += QStringLiteral("%1: suggested %2\n").arg(name, schemeAttributes(suggestion.colors));
                else
                    lines += QStringLiteral("%1: no suggestion: %2\n").arg(name, suggestion.reason);
            }
        }
        write(out, lines);
    }
    std::fflush(out);
    // For example, three files where one fails and one cannot be read give 2; with only the
    // failure, 1; with all passing, 0.
    return anyUnread ? 2 : anyFails ? 1 : 0;
}
