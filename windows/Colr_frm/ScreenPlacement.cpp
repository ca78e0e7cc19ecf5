// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Colr_frm/Colr_frm.h"

#include "core/Placement.h"
#include "platform/Menu.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

void TColor_Scan::keepOnAScreen()
{
    // A compositor that places windows itself ignores the position: there it
    // is kept and written back as it was stored.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return;
    // Before the first show the frame is the window itself; a window manager
    // adds its title bar above.
    const QRect frame = frameGeometry();
    const int topStrip = geometry().top() - frame.top() + MainMenu->bar()->sizeHint().height();
    if (!placement::reachable(frame, topStrip, areas))
        move(placement::centredIn(frame.size(), primary->availableGeometry()));
}
