// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/NotifyEvent.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <thread>

// Work done on a thread of its own, so the windows keep answering the
// keyboard and mouse meanwhile; its end is announced on the windows'
// thread. One piece of work at a time.
class TBackgroundJob : public QObject {
public:
    explicit TBackgroundJob(QObject* owner);
    // Waits for work still running, which may hold what the owner gives it.
    ~TBackgroundJob() override;

    // `work` runs on the job's thread and may touch nothing the windows
    // use; `done` runs afterwards on the windows' thread, through the
    // dispatcher, unless the job is gone by then. While other work is busy
    // nothing starts: false, and the caller asks again from its `done`.
    bool start(std::function<void()> work, TNotifyEvent done);
    bool busy() const { return busy_; }

private:
    std::thread thread_;
    std::atomic<bool> busy_ = false;
};
