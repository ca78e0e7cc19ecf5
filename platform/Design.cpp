// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Design.h"

#include "platform/Application.h"
#include "platform/Fonts.h"

#include <QShortcut>

namespace {

// Turns a design's font into a QFont through makeFont, which picks the look-alike face for the
// family; the family name is read as Latin-1.
QFont fontOf(const TFontDesign& font)
{
    return makeFont(QLatin1String(font.name), font.height, font.styles);
}

} // namespace

// The form's font is set before any row is applied, so a row that gives no font of its own keeps
// the form's font through Qt's font inheritance.
void applyDesign(TForm& form, const TFormDesign& design, std::initializer_list<TControlDesign> controls)
{
    form.setCaption(design.caption);
    form.setWindowIcon(design.icon);
    form.setBorderStyle(design.borderStyle);
    form.setFormStyle(design.formStyle);
    form.setPosition(design.position);
    form.setVisibleAtCreation(design.visibleAtCreation);
    form.setClientWidth(design.clientWidth);
    form.setClientHeight(design.clientHeight);
    form.setFont(fontOf(design.font));
    // Optional settings left empty in the design leave the form's current value untouched.
    if (design.fontColor)
        form.setFontColor(*design.fontColor);
    if (!design.accessibleDescription.isNull())
        form.setAccessibleDescription(design.accessibleDescription);
    applyDesign(controls);
}

void applyDesign(std::initializer_list<TControlDesign> controls)
{
    for (const TControlDesign& row : controls) {
        TControl* control = row.control;
        const TBounds& b = row.bounds;
        // Bounds are the one setting every row applies, so every row must name a non-null control.
        control->setBounds(b.left, b.top, b.width, b.height);
        if (!row.caption.isNull())
            control->setCaption(row.caption);
        if (!row.hint.isNull())
            control->setHint(row.hint);
        const TAccessibleText& accessible = row.accessible;
        if (!accessible.name.isNull())
            control->setAccessibleNameTemplate(accessible.name);
        // A row's own accessible description wins; failing that the hint is used, and with neither
        // the widget keeps whatever it had.
        if (!accessible.description.isNull())
            control->widget().setAccessibleDescription(accessible.description);
        else if (!row.hint.isNull())
            control->widget().setAccessibleDescription(row.hint);
        if (accessible.role)
            control->setAccessibleRole(*accessible.role);
        if (row.font)
            control->widget().setFont(fontOf(*row.font));
        if (row.color)
            control->setColor(*row.color);
        if (row.fontColor)
            control->setFontColor(*row.fontColor);
    }
}

void closeOnEscape(TForm& form)
{
    // The shortcut is a child of the form, so it is deleted with the form.
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), &form);
    // The close is handed to Application->dispatch instead of being called from inside the
    // shortcut's activated signal.
    QObject::connect(
        shortcut, &QShortcut::activated, &form, [&form] { Application->dispatch([&form] { form.Close(); }); });
}
