// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/ScreenPicker.h"

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>

#include <chrono>
#include <functional>

class QDBusPendingCallWatcher;
class QTimer;
class QWidget;

// How long a portal may take before it counts as not there.
struct TPortalPatience {
    // The PickColor call's reply, which comes before any picking: D-Bus's
    // own default, time for a portal started on demand.
    std::chrono::milliseconds call{25000};
    // The Response, which comes when the person has picked.
    std::chrono::milliseconds response{120000};
};

// One PickColor request of org.freedesktop.portal.Screenshot, made the
// documented way: listen for Response on the request object that the
// handle token names, then call; follow the path the call returns if an
// older portal chose another. OnDone runs once, with the answer.
class TPortalColorRequest : public QObject {
    Q_OBJECT
public:
    TPortalColorRequest(const QDBusConnection& bus, TPortalPatience patience, QObject* parent = nullptr);
    ~TPortalColorRequest() override;

    // `parentWindow` as the portal names windows ("x11:3a0000f"), or "".
    void start(const QString& parentWindow);
    // Ends the request as cancelled and asks the portal to close its picker.
    void cancel();

    std::function<void(const TPortalAnswer&)> OnDone;

private Q_SLOTS:
    void response(uint code, const QVariantMap& results);

private:
    void listen(const QString& path);
    void stopListening();
    void called(QDBusPendingCallWatcher* call);
    void finish(const TPortalAnswer& answer);

    QDBusConnection bus_;
    TPortalPatience patience_;
    QString path_;
    bool listening_ = false;
    bool done_ = false;
    QDBusPendingCallWatcher* call_ = nullptr;
    QTimer* responseTimer_;
};

// A whole pick through the portal on `bus`. A quick answer comes with no
// box; a longer wait shows a modal box whose Cancel (or Escape) ends it,
// and an ending session dismisses that box as any other.
TPortalAnswer pickColorThroughPortal(
    const QDBusConnection& bus, const QString& parentWindow, QWidget* owner, TPortalPatience patience = {});
