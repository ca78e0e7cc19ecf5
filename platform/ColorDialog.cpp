// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ColorDialog.h"

#include "platform/Application.h"
#include "platform/QtProjectSettings.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <optional>

namespace {

QColor boxColor(TColor value)
{
    return QColor(redOf(value), greenOf(value), blueOf(value));
}

TColor fromQColor(const QColor& color)
{
    return rgbColor(color.red(), color.green(), color.blue());
}

// Which custom boxes the user set while the dialog is open. A box set to the
// colour it already showed (white, in an empty box) looks untouched, so just
// before Qt puts a colour in a box, every box showing that colour is moved
// one step of blue away from it: afterwards the box showing the colour is the
// one set, and the others go back. The step lasts while the Add button is
// held at most, and cannot be told by eye.
class CustomBoxWatch : public QObject {
public:
    explicit CustomBoxWatch(QColorDialog* dialog)
        : QObject(dialog)
    {
        for (int box = 0; box < customColorCount; ++box)
            shown_[box] = QColorDialog::customColor(box).rgb();
        for (QWidget* child : dialog->findChildren<QWidget*>()) {
            // The custom colours' well is the one that takes a dropped colour.
            if (child->inherits("QWellArray") && child->acceptDrops()) {
                wells_ << child;
                child->installEventFilter(this);
            }
        }
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (!button->text().remove(u'&').startsWith(QStringLiteral("Add to Custom")))
                continue;
            // Qt's own handler was connected first, so it has set the box
            // when clicked reaches this one. A press let go off the button
            // brings no click.
            connect(button, &QPushButton::pressed, this, [this, dialog] { expect(dialog->currentColor().rgb()); });
            connect(button, &QPushButton::clicked, this, [this] { settle(); });
            connect(
                button, &QPushButton::released, this, [this] { QTimer::singleShot(0, this, [this] { settle(); }); });
        }
    }

    bool set(int box) const { return set_[box]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Drop || dropping_)
            return false;
        const QColor dropped = qvariant_cast<QColor>(static_cast<QDropEvent*>(event)->mimeData()->colorData());
        if (!dropped.isValid())
            return false;
        expect(dropped.rgb());
        dropping_ = true;
        QCoreApplication::sendEvent(watched, event);
        dropping_ = false;
        settle();
        return true;
    }

private:
    void expect(QRgb incoming)
    {
        incoming_ = incoming;
        for (int box = 0; box < customColorCount; ++box) {
            if (shown_[box] == incoming)
                QColorDialog::setCustomColor(box, QColor::fromRgb(incoming ^ 1));
        }
    }

    void settle()
    {
        if (!incoming_)
            return;
        for (int box = 0; box < customColorCount; ++box) {
            const QRgb now = QColorDialog::customColor(box).rgb();
            if (now == *incoming_) {
                set_[box] = true;
                shown_[box] = now;
            } else if (now != shown_[box]) {
                QColorDialog::setCustomColor(box, QColor::fromRgb(shown_[box]));
            }
        }
        incoming_.reset();
        for (QWidget* well : wells_)
            well->update();
    }

    std::array<QRgb, customColorCount> shown_{};
    std::array<bool, customColorCount> set_{};
    std::optional<QRgb> incoming_;
    QList<QWidget*> wells_;
    bool dropping_ = false;
};

} // namespace

TColorDialog::TColorDialog(QWidget* owner)
    : QObject(owner)
    , owner_(owner)
{}

TColorDialog::~TColorDialog()
{
    restoreQtCustomColors();
}

bool TColorDialog::Execute()
{
    const CustomColorBoxes boxes = boxesFromList(customColors_);
    keepQtProjectSettingsPrivate();
    rememberQtCustomColors();
    std::array<QRgb, customColorCount> shown{};
    for (int box = 0; box < customColorCount; ++box) {
        QColorDialog::setCustomColor(box, boxColor(boxes[box]));
        shown[box] = QColorDialog::customColor(box).rgb();
    }

    QPointer<QColorDialog> dialog = new QColorDialog(boxColor(color_), owner_);
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    dialog->setWindowModality(Qt::ApplicationModal);
    const auto* watch = new CustomBoxWatch(dialog);
    // Nothing is taken from a dialog the ending program took down.
    const bool accepted = dialog->exec() == QDialog::Accepted && !Application->terminated();
    if (accepted && dialog) {
        color_ = fromQColor(dialog->selectedColor());
        // A box the user left keeps its original value (-1 stays FFFFFFFF).
        CustomColorBoxes chosen = boxes;
        for (int box = 0; box < customColorCount; ++box) {
            const QColor now = QColorDialog::customColor(box);
            if (watch->set(box) || now.rgb() != shown[box])
                chosen[box] = fromQColor(now);
        }
        rewriteList(customColors_, chosen);
    }
    delete dialog;
    restoreQtCustomColors();
    return accepted;
}

void TColorDialog::rememberQtCustomColors()
{
    if (remembered_)
        return;
    for (int box = 0; box < customColorCount; ++box)
        qtCustomColors_[box] = QColorDialog::customColor(box).rgba();
    remembered_ = true;
}

void TColorDialog::restoreQtCustomColors()
{
    // Qt shares custom colours between its programs through QtProject.conf;
    // ours live only in our list and must not leak into theirs.
    if (!remembered_)
        return;
    for (int box = 0; box < customColorCount; ++box)
        QColorDialog::setCustomColor(box, QColor::fromRgba(qtCustomColors_[box]));
}
