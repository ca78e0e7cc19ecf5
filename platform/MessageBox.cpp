// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/MessageBox.h"

#include "platform/Application.h"

#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

TModalResult MessageDlg(const QString& message, TMsgDlgType)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), message);
    // Action roles keep the buttons in the order they are added, whatever
    // order the desktop's button layout would give Yes and No.
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::ActionRole);
    QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::ActionRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    // A box dismissed because the program is ending was never answered Yes.
    if (Application->terminated())
        return TModalResult::mrNo;
    return box.clickedButton() == yes ? TModalResult::mrYes : TModalResult::mrNo;
}

void ShowMessage(const QString& message, const QString& details)
{
    if (Application->unattended()) {
        std::fprintf(stderr, "huewise: %s\n", message.toLocal8Bit().constData());
        return;
    }
    QMessageBox box(QMessageBox::Information, Application->title(), message, QMessageBox::Ok);
    box.setInformativeText(details);
    box.exec();
}
