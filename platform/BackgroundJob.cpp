// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/BackgroundJob.h"

#include "platform/Application.h"

TBackgroundJob::TBackgroundJob(QObject* owner)
    : QObject(owner)
{}

TBackgroundJob::~TBackgroundJob()
{
    if (thread_.joinable())
        thread_.join();
}

bool TBackgroundJob::start(std::function<void()> work, TNotifyEvent done)
{
    if (busy_)
        return false;
    busy_ = true;
    thread_ = std::thread([this, work = std::move(work), done = std::move(done)] {
        work();
        // Queued to this object: dropped with it if it is deleted first.
        QMetaObject::invokeMethod(
            this,
            [this, done] {
                thread_.join();
                busy_ = false;
                if (done)
                    Application->dispatch([this, done] { done(this); });
            },
            Qt::QueuedConnection);
    });
    return true;
}
