// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Control.h"

#include <QCheckBox>

// A box the user ticks and clears; OnClick runs when the user turns it
// either way, never for setChecked() from code. A Tab stop.
class TCheckBox : public TWidget<QCheckBox> {
public:
    explicit TCheckBox(QWidget* parent);

    QString caption() const override { return text(); }
    void setCaption(const QString& caption) override { setText(caption); }
    bool checked() const { return isChecked(); }
    void setChecked(bool checked);

protected:
    QPalette::ColorRole fontColorRole() const override { return QPalette::WindowText; }

private:
    bool settingFromCode_ = false;
};
