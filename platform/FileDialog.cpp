// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FileDialog.h"

#include "platform/Application.h"
#include "platform/QtProjectSettings.h"

#include <QFileDialog>
#include <QPointer>

TFileDialog::TFileDialog(QWidget* owner, Kind kind)
    : QObject(owner)
    , owner_(owner)
    , kind_(kind)
{}

bool TFileDialog::Execute()
{
    keepQtProjectSettingsPrivate();
    QPointer<QFileDialog> dialog = new QFileDialog(owner_);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setFileMode(QFileDialog::AnyFile);
    // A save over an existing file asks first (Qt's own question); No goes
    // back to the dialog.
    dialog->setAcceptMode(kind_ == Kind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    const qsizetype bar = filter_.indexOf(u'|');
    if (bar >= 0)
        dialog->setNameFilter(filter_.left(bar) + QStringLiteral(" (") + filter_.mid(bar + 1) + u')');
    dialog->setDefaultSuffix(defaultExt_);
    if (!fileName_.isEmpty())
        dialog->selectFile(fileName_);

    // Nothing is taken from a dialog the ending program took down.
    const bool accepted = dialog->exec() == QDialog::Accepted && dialog && !Application->terminated()
        && !dialog->selectedFiles().isEmpty();
    if (accepted)
        fileName_ = dialog->selectedFiles().constFirst();
    delete dialog;
    return accepted;
}
