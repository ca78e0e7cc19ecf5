// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Notice.h"

#include "platform/Accessible.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QScreen>

TNotice::TNotice(QWidget* owner)
    : QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    installAccessibleControls();
    setProperty("huewiseNotice", true);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(4);
    // One shot: the timeout hides the balloon once, and starting it again for a new message resets
    // the wait.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

void TNotice::showBy(QWidget* anchor, const QString& message, int milliseconds)
{
    setText(message);
    setAccessibleName(message);
    adjustSize();
    // Global point at the horizontal middle of the anchor's top edge.
    const QPoint top = anchor->mapToGlobal(QPoint(anchor->width() / 2, 0));
    // Centred on that point with its bottom two pixels above the anchor: an anchor top at y 100
    // and a balloon 30 high give y 68.
    QPoint at(top.x() - width() / 2, top.y() - height() - 2);
    // Kept on the anchor's screen, below it where there is no room above.
    if (const QScreen* screen = anchor->screen()) {
        const QRect area = screen->availableGeometry();
        if (at.y() < area.top())
            at.setY(anchor->mapToGlobal(QPoint(0, anchor->height())).y() + 2);
        // The upper bound is raised to the left edge when the balloon is wider than the area, so
        // std::clamp keeps a valid range and the balloon starts at the left edge.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
    }
    move(at);
    show();
    raise();
    // Restarting the timer gives the new message its full time.
    timer_.start(milliseconds);
    // Announced after it shows, so screen readers read the text just set as its name.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
