// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Accessible.h"

#include "platform/Control.h"
#include "platform/ScrollBar.h"

#include <QAccessibleWidget>
#include <QMessageBox>
#include <QScrollBar>

namespace {

// The role is looked up on each call, not when the interface is made: Qt
// may make it while the widget is still being built, before it is one of
// our controls.
std::optional<QAccessible::Role> designedRole(QWidget* widget)
{
    if (auto* control = dynamic_cast<TControl*>(widget))
        return control->accessibleRole();
    return std::nullopt;
}

class AccessibleControl : public QAccessibleWidget {
public:
    explicit AccessibleControl(QWidget* widget)
        : QAccessibleWidget(widget)
    {}
    QAccessible::Role role() const override { return designedRole(widget()).value_or(QAccessibleWidget::role()); }
};

class AccessibleBar : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleBar(QScrollBar* bar)
        : QAccessibleWidget(bar, QAccessible::ScrollBar)
    {}

    QAccessible::Role role() const override { return designedRole(widget()).value_or(QAccessible::ScrollBar); }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(bar()->value());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant& value) override
    {
        // A channel bar set by a screen reader moves as if dragged there,
        // so the read-outs and the preview follow.
        if (auto* channel = dynamic_cast<TScrollBar*>(bar()))
            channel->scrollTo(value.toInt());
        else
            bar()->setValue(value.toInt());
    }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

private:
    QScrollBar* bar() const { return static_cast<QScrollBar*>(widget()); }
};

class AccessibleMessageBox : public QAccessibleWidget {
public:
    explicit AccessibleMessageBox(QMessageBox* box)
        : QAccessibleWidget(box, QAccessible::AlertMessage)
    {}

    QString text(QAccessible::Text t) const override
    {
        // An alert is announced with its description: the message itself,
        // not only the title.
        auto* box = static_cast<QMessageBox*>(widget());
        if (t == QAccessible::Description && box->accessibleDescription().isEmpty())
            return box->text();
        return QAccessibleWidget::text(t);
    }
};

// A notice balloon is an alert whose name is its message.
class AccessibleNotice : public QAccessibleWidget {
public:
    explicit AccessibleNotice(QWidget* notice)
        : QAccessibleWidget(notice, QAccessible::AlertMessage)
    {}
};

QAccessibleInterface* controlInterface(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("QScrollBar"))
        return new AccessibleBar(static_cast<QScrollBar*>(widget));
    if (className == QLatin1String("QMessageBox"))
        return new AccessibleMessageBox(static_cast<QMessageBox*>(widget));
    if (className == QLatin1String("QLabel") && widget->property("huewiseNotice").toBool())
        return new AccessibleNotice(widget);
    // Plain widgets only: every other class has a better interface of Qt's,
    // and windows keep theirs.
    if (className == QLatin1String("QWidget") && !widget->isWindow())
        return new AccessibleControl(widget);
    return nullptr;
}

} // namespace

void installAccessibleControls()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(controlInterface);
        return true;
    }();
}
