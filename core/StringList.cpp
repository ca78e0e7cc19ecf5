// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/StringList.h"

#include "core/AtomicFile.h"
#include "core/Exceptions.h"
#include "core/RegularFile.h"

// Finds the first line whose text before its first "=" equals `name`, ignoring case. Lines without
// "=" never match, and the result is -1 when no line matches.
int TStringList::indexOfName(const QString& name) const
{
    for (int i = 0; i < count(); ++i) {
        const QString& line = lines_[i];
        const qsizetype equals = line.indexOf(u'=');
        // A view, not a copy of each name: the list may hold a large file,
        // and each opening of the colour dialog looks 32 names up in it.
        if (equals >= 0 && QStringView(line).left(equals).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TStringList::nameOf(const QString& line)
{
    // A line without "=" makes indexOf give -1, and left(-1) then returns the whole line.
    return line.left(line.indexOf(u'='));
}

QString TStringList::valueOf(const QString& line)
{
    const qsizetype equals = line.indexOf(u'=');
    // A line without "=" has an empty value.
    return equals < 0 ? QString() : line.mid(equals + 1);
}

QStringList splitTextLines(const QByteArray& bytes)
{
    QStringList lines;
    // Everything from the first NUL byte onward is ignored.
    const qsizetype end = bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0');
    qsizetype i = 0;
    while (i < end) {
        const qsizetype start = i;
        // CR, LF or CRLF each end one line, so "a\r\n\r\nb" gives "a", "", "b". A final line break
        // adds no empty line. Latin-1 maps each byte to one character.
        while (i < end && bytes[i] != '\r' && bytes[i] != '\n')
            ++i;
        lines << QString::fromLatin1(bytes.constData() + start, i - start);
        if (i < end && bytes[i] == '\r')
            ++i;
        if (i < end && bytes[i] == '\n')
            ++i;
    }
    return lines;
}

void TStringList::LoadFromFile(const QString& fileName)
{
    const TFileBytes file = readRegularFile(fileName);
    // Any read result other than Read throws, and the list keeps its old lines.
    if (file.result != TFileRead::Read)
        throw Exception(QStringLiteral("Cannot open file %1").arg(fileName));
    lines_ = splitTextLines(file.bytes);
}

void TStringList::SaveToFile(const QString& fileName) const
{
    QByteArray bytes;
    for (const QString& line : lines_)
        bytes += line.toLatin1() + "\r\n";
    switch (writeFileAtomically(fileName, bytes)) {
    case TAtomicWrite::Written: return;
    case TAtomicWrite::CannotCreate: throw Exception(QStringLiteral("Cannot create file %1").arg(fileName));
    case TAtomicWrite::ShortWrite: throw Exception(QStringLiteral("Stream write error"));
    }
}
