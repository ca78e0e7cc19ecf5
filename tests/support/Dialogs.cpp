// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

void chooseInColourDialog(QWidget* modal, const QColor& colour, bool addToCustomColours)
{
    auto* dialog = qobject_cast<QColorDialog*>(modal);
    if (!dialog) {
        modal->close();
        return;
    }
    // The HTML field is the one line edit that is not inside a spin box.
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
        if (qobject_cast<QSpinBox*>(edit->parentWidget()))
            continue;
        edit->selectAll();
        QTest::keyClicks(edit, colour.name());
    }
    if (addToCustomColours) {
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->text().remove(u'&').startsWith(QStringLiteral("Add to Custom")))
                button->click();
        }
    }
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

void chooseInFileDialog(QWidget* modal, const QString& name)
{
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog) {
        modal->close();
        return;
    }
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    // Typed in full, with the focus in the field, so the name offered before
    // stops being the chosen one; the completer's popup would take a Return.
    QApplication::setActiveWindow(dialog);
    edit->setFocus(Qt::OtherFocusReason);
    edit->setText(name);
    for (QAbstractButton* button : buttons->buttons()) {
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            button->click();
    }
}
