// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Control.h"

#include "platform/Accessible.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/QtColor.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QToolTip>

TControl::TControl(QWidget& widget)
    : widget_(widget)
{
    // Every control's constructor calls this; it does its setup only once per program.
    installAccessibleControls();
}

void TControl::setBounds(int left, int top, int width, int height)
{
    widget_.setGeometry(left, top, width, height);
}

void TControl::setAlign(TAlign align)
{
    align_ = align;
    // Takes the parent's rect as it is at this call; a control with no parent yet keeps its
    // bounds.
    if (align_ == TAlign::alClient && widget_.parentWidget())
        widget_.setGeometry(widget_.parentWidget()->rect());
}

bool TControl::showHint() const
{
    // While ParentShowHint is on, the nearest ancestor that is a TControl decides, through its own
    // chain in turn; with none, the control's own value stands.
    if (!parentShowHint_)
        return showHint_;
    for (QWidget* up = widget_.parentWidget(); up; up = up->parentWidget()) {
        if (auto* control = dynamic_cast<TControl*>(up))
            return control->showHint();
    }
    return showHint_;
}

void TControl::setShowHint(bool show)
{
    showHint_ = show;
    parentShowHint_ = false;
}

void TControl::setColor(TColor color)
{
    // The Set operations rewrite every colour on each slider notification;
    // an unchanged one must not cost a palette change and a repaint.
    if (colorApplied_ && color == color_)
        return;
    // colorApplied_ makes the first call always write the palette, even when the colour equals the
    // clBtnFace default already held in color_.
    colorApplied_ = true;
    color_ = color;
    QPalette palette = widget_.palette();
    palette.setColor(colorRole(), toQColor(color, palette));
    widget_.setPalette(palette);
}

void TControl::setFontColor(TColor color)
{
    if (fontColorApplied_ && color == fontColor_)
        return;
    fontColorApplied_ = true;
    fontColor_ = color;
    QPalette palette = widget_.palette();
    palette.setColor(fontColorRole(), toQColor(color, palette));
    widget_.setPalette(palette);
}

void TControl::setTabStop(TTabStop stop)
{
    // ClickFocus leaves a control that is no Tab stop focusable by mouse while Tab skips it.
    widget_.setFocusPolicy(stop == TTabStop::Yes ? Qt::StrongFocus : Qt::ClickFocus);
}

void TControl::setAccessibleNameTemplate(const QString& name)
{
    accessibleName_ = name;
    captionChanged();
}

void TControl::captionChanged()
{
    // A null template means no name was ever set, so Qt's own accessible name is left alone; an
    // empty but non-null template is still applied.
    if (accessibleName_.isNull())
        return;
    // For example "Background #%1" with caption "3" gives "Background #3"; a template without "%1"
    // is used as it stands.
    const QString name =
        accessibleName_.contains(QLatin1String("%1")) ? accessibleName_.arg(caption()) : accessibleName_;
    // Qt tells assistive tools of every name it is given, even the same
    // one again: say it only when it changes.
    if (name != widget_.accessibleName())
        widget_.setAccessibleName(name);
}

bool TControl::hintEvent(QEvent* event)
{
    auto* help = static_cast<QHelpEvent*>(event);
    if (!hint_.isEmpty() && showHint())
        QToolTip::showText(help->globalPos(), hint_, &widget_);
    else
        QToolTip::hideText();
    // Accepting and returning true stops the ToolTip event here, so no parent shows a tooltip of
    // its own.
    event->accept();
    return true;
}

bool TControl::mouseClickEvent(QEvent* event)
{
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    event->accept();
    // Other buttons are still consumed, so a right or middle click neither reaches the Qt widget
    // nor fires anything.
    if (mouse->button() != Qt::LeftButton)
        return true;
    if (type == QEvent::MouseButtonPress) {
        pressed_ = true;
    } else if (type == QEvent::MouseButtonDblClick) {
        // The release that follows a double press is not another click.
        pressed_ = false;
        fire(OnDblClick);
    } else if (pressed_) {
        pressed_ = false;
        // A release outside the control's rect drops the click, as when a press is dragged off a
        // button.
        if (widget_.rect().contains(mouse->position().toPoint()))
            fire(OnClick);
    }
    return true;
}

void TControl::fire(const TNotifyEvent& handler)
{
    if (!handler)
        return;
    QObject* sender = &widget_;
    // dispatch calls the lambda before it returns, so capturing handler and sender by reference
    // holds.
    Application->dispatch([&] { handler(sender); });
}
