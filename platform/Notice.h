// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QTimer>

// A short message shown in a balloon by a control for a few seconds: it
// takes no focus, needs no answer and goes by itself. Screen readers hear
// it as an alert when it shows.
class TNotice : public QLabel {
public:
    explicit TNotice(QWidget* owner);

    // Just above `anchor`, centred on it, replacing any message still shown.
    void showBy(QWidget* anchor, const QString& message, int milliseconds);

private:
    QTimer timer_;
};
