// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Application.h"

#include "core/Exceptions.h"
#include "platform/Fonts.h"
#include "platform/Form.h"
#include "platform/QtProjectSettings.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

TApplication* Application = nullptr;

namespace {

int signalPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe work here; the loop picks the byte up.
    [[maybe_unused]] auto written = ::write(signalPipe[0], &byte, 1);
}

constexpr int terminationSignals[] = {SIGTERM, SIGHUP, SIGINT};

class ProgramQApplication : public QApplication {
public:
    ProgramQApplication(int& argc, char** argv, TApplication& program)
        : QApplication(argc, argv)
        , program_(program)
    {}

protected:
    bool event(QEvent* event) override
    {
        // The session manager's "die" and QCoreApplication::quit() arrive
        // here. Qt would close the windows in its own order, the splash
        // first, and that ends the program without the close handler.
        if (event->type() == QEvent::Quit) {
            program_.EndSession();
            return true;
        }
        return QApplication::event(event);
    }

private:
    TApplication& program_;
};

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : qt_(std::make_unique<ProgramQApplication>(argc, argv, *this))
{
    Application = this;
    // Ending is decided by the main form alone, never by Qt's window count.
    QApplication::setQuitOnLastWindowClosed(false);
#ifndef QT_NO_SESSIONMANAGER
    // The desktop asks before it ends the session, and the person may still
    // cancel the logout: the scheme is kept then and the program goes on.
    // The session's real end comes as a quit or a signal.
    QObject::connect(
        qt_.get(), &QGuiApplication::commitDataRequest, qt_.get(), [this](QSessionManager&) { SaveSession(); });
#endif
    loadApplicationFonts();
    removeAbandonedQtProjectSettings();
}

TApplication::~TApplication()
{
    destroyForms();
    signalNotifier_.reset();
    if (signalPipe[0] >= 0) {
        for (int signal : terminationSignals)
            std::signal(signal, SIG_DFL);
        ::close(signalPipe[0]);
        ::close(signalPipe[1]);
        signalPipe[0] = signalPipe[1] = -1;
    }
    qt_.reset();
    removePrivateQtProjectSettings();
    if (Application == this)
        Application = nullptr;
}

void TApplication::adoptForm(TForm* form)
{
    if (!mainForm_)
        mainForm_ = form;
    forms_.push_back(form);
    form->DoCreate();
}

int TApplication::Run()
{
    running_ = true;
    if (!terminated_)
        QApplication::exec();
    running_ = false;
    destroyForms();
    return 0;
}

void TApplication::Terminate()
{
    terminated_ = true;
    // Outside the loop Qt would make every later modal loop return at once.
    if (running_)
        QApplication::exit(0);
}

void TApplication::Reset()
{
    destroyForms();
    terminated_ = false;
    endingSession_ = false;
}

void TApplication::EndSession()
{
    if (endingSession_)
        return;
    endingSession_ = true;
    // Each dismissed box's exec() returns when its loop runs again, after
    // the close below; the code after it finds the program terminated.
    // Boxes nest a few deep at most; one that would not go must not hold
    // up the end.
    for (int left = 16; left > 0; --left) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->hide();
    }
    if (OnEndSession)
        dispatch(OnEndSession);
    Terminate();
}

void TApplication::SaveSession()
{
    // Nobody may be there to answer a box while the session asks.
    savingSession_ = true;
    if (OnSaveSession)
        dispatch(OnSaveSession);
    savingSession_ = false;
}

void TApplication::destroyForms()
{
    while (!forms_.empty()) {
        TForm* form = forms_.back();
        forms_.pop_back();
        delete form;
    }
    mainForm_ = nullptr;
}

void TApplication::dispatch(const std::function<void()>& handler) noexcept
{
    try {
        handler();
    } catch (const Exception& error) {
        ShowException(error.message());
    } catch (const std::exception& error) {
        ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowException(QStringLiteral("Unexpected error"));
    }
}

void TApplication::ShowException(const QString& message)
{
    QString text = message;
    if (!text.endsWith(u'.'))
        text += u'.';
    if (unattended()) {
        std::fprintf(stderr, "huewise: %s\n", text.toLocal8Bit().constData());
        return;
    }
    QMessageBox box(QMessageBox::Critical, title_, text, QMessageBox::Ok);
    box.exec();
}

void TApplication::installTerminationSignals()
{
    if (signalPipe[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    signalNotifier_ = std::make_unique<QSocketNotifier>(signalPipe[1], QSocketNotifier::Read);
    QObject::connect(signalNotifier_.get(), &QSocketNotifier::activated, qt_.get(), [this] {
        char byte;
        [[maybe_unused]] auto got = ::read(signalPipe[1], &byte, 1);
        EndSession();
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : terminationSignals)
        sigaction(signal, &action, nullptr);
}
