// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Color.h"
#include "platform/ScreenOverlay.h"

#include <QObject>
#include <QString>

#include <vector>

class QWidget;

// What the desktop portal made of a pick: a colour, the person's cancel,
// or a failure (no portal, an error, no answer in time), which `why` names.
enum class TPortalOutcome { Picked, Cancelled, Failed };
struct TPortalAnswer {
    TPortalOutcome outcome = TPortalOutcome::Failed;
    TColor color = 0;
    QString why;
};

enum class TScreenPickResult { Picked, Cancelled, Unavailable };
struct TScreenPick {
    TScreenPickResult result = TScreenPickResult::Cancelled;
    TColor color = 0;
};

// A colour taken from anywhere on the screen: through the desktop portal
// where the session has one (the only way on Wayland), else with our own
// overlay where the screens can be read (X11); Unavailable when neither
// can be had. Modal, as the dialogs are: the program's windows are drawn
// meanwhile and the person can always cancel.
class TScreenPicker : public QObject {
public:
    explicit TScreenPicker(QWidget* owner);

    TScreenPick Execute();

protected:
    // The portal's answer, waited for with a box that can cancel it.
    virtual TPortalAnswer askPortal();
    // The screens as they are now; none where a program may not read them.
    virtual std::vector<TScreenShot> readScreens();

private:
    QWidget* owner_;
    bool busy_ = false;
};
