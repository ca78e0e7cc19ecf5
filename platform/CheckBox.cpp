// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/CheckBox.h"

// Raised around setChecked() below, which emits toggled synchronously, so that lambda can tell
// code from the user.
TCheckBox::TCheckBox(QWidget* parent)
    : TWidget<QCheckBox>(parent)
{
    setTabStop(TTabStop::Yes);
    connect(this, &QAbstractButton::toggled, this, [this] {
        // toggled also comes from setChecked(); this flag is how OnClick runs only when the user
        // turns the box.
        if (!settingFromCode_)
            fire(OnClick);
    });
}

void TCheckBox::setChecked(bool checked)
{
    settingFromCode_ = true;
    QCheckBox::setChecked(checked);
    settingFromCode_ = false;
}
