// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/IniFile.h"

#include "core/AsciiText.h"
#include "core/AtomicFile.h"
#include "core/Exceptions.h"
#include "core/IniText.h"
#include "core/RegularFile.h"
#include "core/SysUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <limits>
#include <utility>

namespace {

// Values longer than this are cut on reading; writing stores the whole value.
constexpr qsizetype maxValueLength = 1023;

// Latin-1 keeps every byte of a hand-edited file as it was when the file
// is written back. A missing file reads as empty; one that is there but
// cannot be read, or is no settings file at all, gives nothing, so it is
// never written over from nothing.
std::optional<QString> readText(const QString& path)
{
    const TFileBytes file = readRegularFile(path);
    switch (file.result) {
    // Latin-1 maps each byte to one character and back, so writing the text with toLatin1 gives
    // the same bytes.
    case TFileRead::Read: return QString::fromLatin1(file.bytes);
    case TFileRead::Missing: return QString();
    case TFileRead::Refused: return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

QString configFilePath(const QString& fileName)
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(fileName);
}

TIniFile::TIniFile(const QString& fileName)
    : name_(fileName)
    , path_(configFilePath(fileName))
{}

std::optional<QString> TIniFile::readValue(const QString& section, const QString& key) const
{
    // While writes are collected, reads see the collected text, so a read after a collected write
    // gives the new value; an unreadable file reads as empty, so reads fall back to defaults.
    const QString text = collected_ ? *collected_ : readText(path_).value_or(QString());
    if (auto value = iniLookUp(iniLines(text), section, key))
        return value->left(maxValueLength);
    return std::nullopt;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    return readValue(section, key).value_or(defaultValue);
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const
{
    return iniInteger(readValue(section, key).value_or(QString())).value_or(defaultValue);
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    // Any nonzero integer is true; a value that is no integer gives the default.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    // Starts from the collected text when there is one, so collected writes build on each other; a
    // refused file throws rather than being replaced by this one key.
    const std::optional<QString> old = collected_ ? collected_ : readText(path_);
    if (!old)
        throw Exception(QStringLiteral("Unable to write to %1").arg(name_));
    const QString text = iniWithValue(*old, section, key, value);
    // While collecting, only memory changes; UpdateFile writes the result once.
    if (collecting_)
        collected_ = text;
    else
        writeText(text);
}

void TIniFile::CollectWrites()
{
    // Writes made until UpdateFile stay in memory; if none is made, UpdateFile writes nothing.
    collecting_ = true;
}

void TIniFile::UpdateFile()
{
    collecting_ = false;
    // The collected text is cleared before writing, so if writeText throws the collected writes
    // are gone and reads go back to the file.
    const std::optional<QString> text = std::exchange(collected_, std::nullopt);
    if (text)
        writeText(*text);
}

void TIniFile::writeText(const QString& text)
{
    const QString failure = QStringLiteral("Unable to write to %1").arg(name_);
    // The settings folder is made first, as it may not exist yet.
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()))
        throw Exception(failure);
    if (writeFileAtomically(path_, text.toLatin1()) != TAtomicWrite::Written)
        throw Exception(failure);
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

std::optional<int> iniInteger(const QString& stored)
{
    QString text = stored;
    // A "0x" prefix becomes "$", so "0x1F" reads as hex 31; this is checked before blanks are
    // skipped, so " 0x1F" gives nothing.
    if (text.size() > 2 && (text.startsWith(QLatin1String("0x")) || text.startsWith(QLatin1String("0X"))))
        text = u'$' + text.mid(2);
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    if (i < text.size() && text[i] == u'$') {
        const qsizetype first = ++i;
        // One to eight hex digits after "$": "$" alone or nine digits give nothing.
        if (text.size() - first < 1 || text.size() - first > 8)
            return std::nullopt;
        quint32 value = 0;
        for (; i < text.size(); ++i) {
            const int digit = hexDigitValue(text[i].unicode());
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + static_cast<quint32>(digit);
        }
        // Eight digits are a 32-bit pattern: $FFFFFFFF is -1.
        return static_cast<int>(value);
    }
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    // An empty text or a sign alone is no number; any character other than a digit later on, a
    // trailing blank included, also gives nothing.
    if (i >= text.size())
        return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < u'0' || u > u'9')
            return std::nullopt;
        value = value * 10 + (u - u'0');
        // Checked at each digit, so a long digit run cannot overflow; the bound is one above the
        // int maximum so "-2147483648" still fits after negation, while "2147483648" fails the
        // range check after it.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(value);
}
