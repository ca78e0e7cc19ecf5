// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Label.h"

#include "platform/QtColor.h"

#include <QPainter>

TLabel::TLabel(QWidget* parent)
    : TWidget<QLabel>(parent)
{
    takesClicks_ = true;
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setAlignment(TAlignment::taLeftJustify);
}

void TLabel::setAlignment(TAlignment alignment)
{
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (alignment == TAlignment::taRightJustify)
        horizontal = Qt::AlignRight;
    else if (alignment == TAlignment::taCenter)
        horizontal = Qt::AlignHCenter;
    // The text sits at the top, as the fixed layout was measured that way.
    QLabel::setAlignment(horizontal | Qt::AlignTop);
}

void TLabel::setOutline(std::optional<TColor> outline)
{
    outline_ = outline;
    update();
}

void TLabel::paintEvent(QPaintEvent* event)
{
    if (!outline_) {
        TWidget<QLabel>::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    // One pixel in from every edge, so the ring is never cut off.
    const QRect box = contentsRect().adjusted(1, 1, -1, -1);
    const int flags = static_cast<int>(QLabel::alignment());
    painter.setPen(toQColor(*outline_, palette()));
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx != 0 || dy != 0)
                painter.drawText(box.translated(dx, dy), flags, text());
        }
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(box, flags, text());
}
