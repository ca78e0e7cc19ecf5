// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QApplication;
class QSocketNotifier;
class TForm;

// The program's application object: title, the forms it created, the message
// loop, and the one place every handler runs through.
class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    QString title() const { return title_; }
    void setTitle(const QString& title) { title_ = title; }

    // The first form created; closing it ends the program.
    TForm* mainForm() const { return mainForm_; }

    // Stores the new form in `reference` before its creation handler runs,
    // as the windows reach each other through these variables.
    template <class T> void CreateForm(T*& reference)
    {
        auto* form = new T();
        reference = form;
        adoptForm(form);
    }

    // Runs the message loop until Terminate(), then frees every form.
    int Run();
    void Terminate();
    bool terminated() const { return terminated_; }
    // While the session ends or saves, no one is there to answer a box.
    bool unattended() const { return endingSession_ || savingSession_; }

    // Runs one of the program's handlers. An exception leaving it ends the
    // handler there and is shown in the default error box; it never reaches Qt.
    void dispatch(const std::function<void()>& handler) noexcept;
    void ShowException(const QString& message);

    // SIGTERM, SIGHUP and SIGINT end the program through EndSession().
    void installTerminationSignals();

    // Ending from outside (a signal, the desktop session ending): any modal
    // box or dialog is dismissed unanswered, OnEndSession runs the close
    // path a close box would, with errors going to stderr instead of a box,
    // and the program ends whatever that handler did.
    void EndSession();
    std::function<void()> OnEndSession;

    // The desktop session asks the program to keep its state, as before a
    // logout the person may still cancel: OnSaveSession runs, with errors
    // going to stderr instead of a box, and the program goes on.
    void SaveSession();
    std::function<void()> OnSaveSession;

    // Frees the forms, last first, and forgets a Terminate() and an ended
    // session, so tests can start the program's windows more than once in
    // one process.
    void Reset();

private:
    void adoptForm(TForm* form);
    void destroyForms();

    std::unique_ptr<QApplication> qt_;
    QString title_;
    TForm* mainForm_ = nullptr;
    std::vector<TForm*> forms_;
    bool terminated_ = false;
    bool running_ = false;
    std::unique_ptr<QSocketNotifier> signalNotifier_;
    bool endingSession_ = false;
    bool savingSession_ = false;
};

extern TApplication* Application;
