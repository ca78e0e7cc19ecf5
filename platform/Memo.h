// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Control.h"

#include <QPlainTextEdit>
#include <QStringList>

// Read-only text in lines, wrapped at the control's width, with no scroll
// bars unless asked for: what the help pages show.
class TMemo : public TWidget<QPlainTextEdit> {
public:
    explicit TMemo(QWidget* parent);

    // Each line as given, leading and trailing blanks included. An empty
    // memo has no lines, not one empty line, so a page's line count is its
    // text's.
    QStringList lines() const;
    void setLines(const QStringList& lines);

    // A vertical scroll bar when the text is longer than the control.
    void setVerticalScrolling(bool scrolling);

protected:
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }
    QPalette::ColorRole fontColorRole() const override { return QPalette::Text; }
};
