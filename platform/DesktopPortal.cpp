// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/DesktopPortal.h"

#include "core/ScreenPick.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

#include <optional>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString screenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

// Long enough that a portal which answers at once (with an error, or with
// no such service) never flashes the box; short enough that a wait shows.
constexpr auto boxDelay = std::chrono::milliseconds(400);

// The portal sends the colour as a D-Bus struct of three doubles, signature "(ddd)"; any other
// shape, or a missing "color" entry, gives nullopt, which response reports as Failed.
std::optional<TColor> pickedColor(const QVariantMap& results)
{
    const QVariant color = results.value(QStringLiteral("color"));
    if (!color.canConvert<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument argument = color.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return std::nullopt;
    double red = 0, green = 0, blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    return screenpick::portalColor(red, green, blue);
}

void closeRequest(const QDBusConnection& bus, const QString& path)
{
    // Nobody waits for the reply: the request is over for us either way.
    QDBusConnection(bus).send(
        QDBusMessage::createMethodCall(portalService, path, requestInterface, QStringLiteral("Close")));
}

} // namespace

TPortalColorRequest::TPortalColorRequest(const QDBusConnection& bus, TPortalPatience patience, QObject* parent)
    : QObject(parent)
    , bus_(bus)
    , patience_(patience)
    , responseTimer_(new QTimer(this))
{
    // The timer is started only in called, once the PickColor reply is in, so it limits the wait
    // for the person's pick, not for the call.
    responseTimer_->setSingleShot(true);
    connect(responseTimer_, &QTimer::timeout, this, [this] {
        closeRequest(bus_, path_);
        finish({TPortalOutcome::Failed, 0, QStringLiteral("no answer from the portal in time")});
    });
}

TPortalColorRequest::~TPortalColorRequest()
{
    stopListening();
}

void TPortalColorRequest::start(const QString& parentWindow)
{
    if (!bus_.isConnected()) {
        // Finishing here runs OnDone before start returns, which is why pickColorThroughPortal
        // checks its done flag right after start.
        finish({TPortalOutcome::Failed, 0, QStringLiteral("no session bus")});
        return;
    }
    // Shared by every request in the process, so each gets its own handle token, e.g. the second
    // request made uses "huewise2".
    static quint64 serial = 0;
    const QString token = QStringLiteral("huewise%1").arg(++serial);
    // Listening first: the portal may answer before its reply has reached us.
    listen(screenpick::portalRequestPath(bus_.baseService(), token));
    QDBusMessage call =
        QDBusMessage::createMethodCall(portalService, portalPath, screenshotInterface, QStringLiteral("PickColor"));
    call << parentWindow << QVariantMap{{QStringLiteral("handle_token"), token}};
    // The call's own timeout is patience_.call in milliseconds; a timeout comes back as an error
    // reply to called.
    call_ = new QDBusPendingCallWatcher(bus_.asyncCall(call, static_cast<int>(patience_.call.count())), this);
    connect(call_, &QDBusPendingCallWatcher::finished, this, &TPortalColorRequest::called);
}

void TPortalColorRequest::cancel()
{
    if (done_)
        return;
    if (call_) {
        // The portal may be about to show its picker: the request the reply
        // names is closed whenever that reply comes, after we are gone.
        QDBusPendingCallWatcher* pending = call_;
        call_ = nullptr;
        // Dropping this object's connections keeps called from ever running on a request that may
        // already be destroyed.
        pending->disconnect(this);
        // Parented to the application, the watcher outlives this request; the bus is copied into
        // the lambda because this object may be gone by then.
        pending->setParent(QCoreApplication::instance());
        const QDBusConnection bus = bus_;
        connect(pending, &QDBusPendingCallWatcher::finished, pending, [bus](QDBusPendingCallWatcher* call) {
            const QDBusPendingReply<QDBusObjectPath> reply = *call;
            if (reply.isValid())
                closeRequest(bus, reply.value().path());
            call->deleteLater();
        });
    } else {
        closeRequest(bus_, path_);
    }
    finish({TPortalOutcome::Cancelled, 0, {}});
}

void TPortalColorRequest::listen(const QString& path)
{
    // listening_ records whether the connect succeeded, so stopListening disconnects only a match
    // that was made.
    path_ = path;
    // Any sender: the path holds our own bus name, and a portal started on
    // demand has no owner yet to match against when we start listening.
    listening_ = bus_.connect(
        QString(), path_, requestInterface, QStringLiteral("Response"), this, SLOT(response(uint, QVariantMap)));
}

void TPortalColorRequest::stopListening()
{
    if (!listening_)
        return;
    bus_.disconnect(
        QString(), path_, requestInterface, QStringLiteral("Response"), this, SLOT(response(uint, QVariantMap)));
    listening_ = false;
}

void TPortalColorRequest::called(QDBusPendingCallWatcher* call)
{
    // Cleared before anything else, so finish's delete call_ cannot delete the watcher being
    // handled; deleteLater frees it afterwards.
    call_ = nullptr;
    call->deleteLater();
    if (done_)
        return;
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (reply.isError()) {
        finish({TPortalOutcome::Failed, 0, reply.error().name() + QStringLiteral(": ") + reply.error().message()});
        return;
    }
    if (!reply.isValid()) {
        finish({TPortalOutcome::Failed, 0, QStringLiteral("the portal's reply is no request")});
        return;
    }
    const QString path = reply.value().path();
    // An older portal may pick its own request path; listening moves to the path it returned.
    if (path != path_) {
        stopListening();
        listen(path);
    }
    responseTimer_->start(patience_.response);
}

void TPortalColorRequest::response(uint code, const QVariantMap& results)
{
    if (done_)
        return;
    // Portal response codes: 0 is success with results, 1 is cancelled by the person, anything
    // else means the request ended another way.
    switch (code) {
    case 0:
        if (const auto color = pickedColor(results)) {
            finish({TPortalOutcome::Picked, *color, {}});
            return;
        }
        finish({TPortalOutcome::Failed, 0, QStringLiteral("the portal's answer holds no colour")});
        return;
    case 1: finish({TPortalOutcome::Cancelled, 0, {}}); return;
    default:
        finish({TPortalOutcome::Failed, 0, QStringLiteral("the portal ended the request (response %1)").arg(code)});
        return;
    }
}

void TPortalColorRequest::finish(const TPortalAnswer& answer)
{
    // done_ makes every ending after the first a no-op, so OnDone runs at most once and later
    // responses, timeouts or cancels change nothing.
    if (done_)
        return;
    done_ = true;
    responseTimer_->stop();
    stopListening();
    delete call_;
    call_ = nullptr;
    // OnDone comes last, after all cleanup, because it may quit the caller's loop and lead to this
    // object's destruction.
    if (OnDone)
        OnDone(answer);
}

TPortalAnswer pickColorThroughPortal(
    const QDBusConnection& bus, const QString& parentWindow, QWidget* owner, TPortalPatience patience)
{
    // The request lives on this stack frame; OnDone writes the answer into these locals and quits
    // whichever loop is running.
    TPortalAnswer answer;
    bool done = false;
    QEventLoop loop;
    QMessageBox* box = nullptr;
    TPortalColorRequest request(bus, patience);
    request.OnDone = [&](const TPortalAnswer& given) {
        answer = given;
        done = true;
        if (box)
            box->hide();
        loop.quit();
    };
    request.start(parentWindow);
    if (done)
        return answer;

    // The moment before the box: the windows are drawn, and what the person
    // types meanwhile waits for the box rather than reaching the window.
    QTimer moment;
    moment.setSingleShot(true);
    QObject::connect(&moment, &QTimer::timeout, &loop, &QEventLoop::quit);
    moment.start(boxDelay);
    // User input stays queued during this short wait instead of reaching the window, and is then
    // delivered to the box if one is shown.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Stopped so a late timeout cannot quit the loop that waits with the box.
    moment.stop();
    if (done)
        return answer;

    QMessageBox waiting(QMessageBox::Information, QStringLiteral("Pick from Screen"),
        QStringLiteral("Waiting for the desktop's colour picker."), QMessageBox::Cancel, owner);
    waiting.setInformativeText(QStringLiteral("Click the colour you want, or Cancel."));
    waiting.setWindowModality(Qt::ApplicationModal);
    // Any ending of the box (Cancel, Escape) cancels the request; cancel does nothing once the
    // request is done, so the box that OnDone hides ends nothing further.
    QObject::connect(&waiting, &QDialog::finished, &loop, [&] { request.cancel(); });
    box = &waiting;
    waiting.show();
    // The answer may already have arrived while the box was being shown; then OnDone has already
    // run its loop.quit, so the loop is not entered.
    if (!done)
        loop.exec();
    // Cleared before the box goes out of scope.
    box = nullptr;
    return answer;
}
