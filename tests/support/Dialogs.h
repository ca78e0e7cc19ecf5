// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QString>

class QWidget;

// Answers Qt's colour dialog as a person would: the colour typed into its
// HTML field, optionally added to the custom colours, then OK.
void chooseInColourDialog(QWidget* modal, const QColor& colour, bool addToCustomColours = false);

// Answers a file dialog with the name typed in full and its accept button.
void chooseInFileDialog(QWidget* modal, const QString& name);
