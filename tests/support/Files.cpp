// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Files.h"

#include "core/IniFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString settingsPath()
{
    return TIniFile(QStringLiteral("Huewise.ini")).path();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // mkpath also succeeds when the folders exist; any failure to make them surfaces as the failed
    // open below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // These assertions return from writeFile only; the calling test goes on unless it checks for a
    // fatal failure.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}
