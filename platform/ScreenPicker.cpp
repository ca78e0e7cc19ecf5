// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ScreenPicker.h"

#include "core/ScreenPick.h"
#include "platform/Application.h"
#include "platform/DesktopPortal.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

// Time for the menu or the pressed button that started the pick to leave
// the screen, and for what was under it to be drawn again, before the
// screen is read.
constexpr auto settleTime = std::chrono::milliseconds(150);

void settle()
{
    QEventLoop loop;
    QTimer::singleShot(settleTime, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool ended()
{
    return Application && Application->terminated();
}

} // namespace

TScreenPicker::TScreenPicker(QWidget* owner)
    : QObject(owner)
    , owner_(owner)
{}

TScreenPick TScreenPicker::Execute()
{
    if (busy_)
        return {};
    busy_ = true;
    struct Idle {
        bool& busy;
        ~Idle() { busy = false; }
    } idle{busy_};

    const TPortalAnswer portal = askPortal();
    if (ended())
        return {};
    switch (portal.outcome) {
    case TPortalOutcome::Picked: return {TScreenPickResult::Picked, portal.color};
    case TPortalOutcome::Cancelled: return {};
    case TPortalOutcome::Failed: break;
    }
    // Why the portal could not help goes where a desktop keeps a program's
    // messages; the person sees our own picker or the message instead.
    std::fprintf(stderr, "huewise: picking through the desktop portal: %s\n", portal.why.toLocal8Bit().constData());

    settle();
    if (ended())
        return {};
    std::vector<TScreenShot> shots = readScreens();
    if (shots.empty())
        return {TScreenPickResult::Unavailable, 0};
    TScreenOverlay overlay(std::move(shots));
    const std::optional<TColor> color = overlay.Execute();
    if (!color || ended())
        return {};
    return {TScreenPickResult::Picked, *color};
}

TPortalAnswer TScreenPicker::askPortal()
{
    const QString parent = screenpick::portalParentWindow(QGuiApplication::platformName(), owner_->window()->winId());
    return pickColorThroughPortal(QDBusConnection::sessionBus(), parent, owner_);
}

std::vector<TScreenShot> TScreenPicker::readScreens()
{
    return ::readScreens();
}
