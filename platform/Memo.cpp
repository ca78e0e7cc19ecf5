// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Memo.h"

TMemo::TMemo(QWidget* parent)
    : TWidget<QPlainTextEdit>(parent)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Breaking inside a word as well as between words keeps a word wider than the control on
    // screen, since the horizontal scroll bar never shows to reach it.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QStringList TMemo::lines() const
{
    const QString text = toPlainText();
    // Splitting an empty string would give one empty line, so an empty memo answers with no lines
    // instead.
    if (text.isEmpty())
        return {};
    // A trailing newline yields a final empty line, so setLines({"a", ""}) reads back as the same
    // two lines.
    return text.split(u'\n');
}

void TMemo::setLines(const QStringList& lines)
{
    setPlainText(lines.join(u'\n'));
}

void TMemo::setVerticalScrolling(bool scrolling)
{
    setVerticalScrollBarPolicy(scrolling ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}
