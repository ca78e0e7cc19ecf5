// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Form.h"

#include <QIcon>
#include <QString>

#include <initializer_list>
#include <optional>

// A font as the designs name it: family, character height in pixels and
// TFontStyle flags (see makeFont).
struct TFontDesign {
    const char* name;
    int height;
    int styles = fsRegular;
};

// A window's own settings.
struct TFormDesign {
    QString caption;
    QIcon icon;
    TBorderStyle borderStyle;
    TPosition position;
    int clientWidth;
    int clientHeight;
    TFontDesign font;
    std::optional<TColor> fontColor = {};
    TFormStyle formStyle = TFormStyle::fsNormal;
    bool visibleAtCreation = false;
    // Said of the window beside its title, as a screen reader opens it.
    QString accessibleDescription = {};
};

struct TBounds {
    int left, top, width, height;
};

// What assistive tools say of a control: its name where the control shows
// no text of its own (or its text says too little), a description where
// there is a better one than the hint, and a role where Qt's would mislead.
struct TAccessibleText {
    QString name = {};
    QString description = {};
    std::optional<QAccessible::Role> role = {};
};

// One control's row of a design. Whatever a row leaves out (a null caption
// or hint, no font, no colour) the control keeps: its own default, or its
// parent's font. The hint is also the control's accessible description
// unless the row gives one.
struct TControlDesign {
    TControl* control;
    TBounds bounds;
    QString caption = {};
    QString hint = {};
    TAccessibleText accessible = {};
    std::optional<TFontDesign> font = {};
    std::optional<TColor> color = {};
    std::optional<TColor> fontColor = {};
};

// Every window is set up through this: its own settings, then its controls
// row by row.
void applyDesign(TForm& form, const TFormDesign& design, std::initializer_list<TControlDesign> controls);
void applyDesign(std::initializer_list<TControlDesign> controls);

// Escape closes the window, as the close box does (the information windows).
void closeOnEscape(TForm& form);
