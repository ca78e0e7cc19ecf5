// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Colr_frm/Colr_frm.h"

#include "core/Placement.h"
#include "platform/Design.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "windows/Contrast_frm/Contrast_frm.h"

#include <QUndoStack>

#include <QScreen>

#include <algorithm>

namespace {

// Between the main window's frame and the Contrast window's.
constexpr int contrastGap = 8;
// Small enough for the sliver a centred main window leaves on a small
// screen, large enough to scroll through.
constexpr QSize smallestContrastView(120, 120);

} // namespace

TColor_Scan::~TColor_Scan()
{
    delete ContrastForm;
    // Its clearing would tell a window that is already half gone.
    undoStack_->disconnect(this);
}

void TColor_Scan::schemeChanged()
{
    describePreview();
    suggestionStale();
    if (!ContrastForm || !ContrastForm->isVisible())
        return;
    // The colour values, not the summary texts: what the preview shows.
    ContrastForm->showScheme(previewColors());
}

void TColor_Scan::placeContrastForm()
{
    // Once the person has moved it, it stays where they put it.
    if (contrastPlacedAt_ && ContrastForm->pos() != *contrastPlacedAt_)
        contrastMoved_ = true;
    if (contrastMoved_)
        return;
    QScreen* screen = this->screen();
    if (!screen)
        return;
    // Its frame is not known before it is first shown: take ours as its like.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize whole(ContrastForm->clientWidth(), ContrastForm->clientHeight());
    // On a small screen it is shown smaller, scrolled, rather than over the
    // sliders, the menu or the value strip.
    const QRect placed = placement::besideWindowFitted(
        frameGeometry(), whole + frame, screen->availableGeometry(), contrastGap, smallestContrastView + frame);
    const QRect area = screen->availableGeometry();
    // Cut one way, it may take a scroll bar's room more the other way.
    QSize limit = placed.size() - frame;
    const bool shorter = limit.height() < whole.height();
    const bool narrower = limit.width() < whole.width();
    if (shorter && !narrower)
        limit.setWidth(area.width() - frame.width());
    if (narrower && !shorter)
        limit.setHeight(area.height() - frame.height());
    ContrastForm->setViewLimit(limit);
    // Its scroll bars may have made it a little larger than the room asked for.
    const QSize size = ContrastForm->size() + frame;
    ContrastForm->move(std::clamp(placed.left(), area.left(), std::max(area.left(), area.right() + 1 - size.width())),
        std::clamp(placed.top(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
    contrastPlacedAt_ = ContrastForm->pos();
}

void TColor_Scan::ContrastCheckClick(QObject*)
{
    if (!ContrastForm) {
        ContrastForm = new TContrastForm();
        ContrastForm->DoCreate();
        // Beside this window, not in the middle of the screen over it.
        ContrastForm->setPosition(TPosition::poDesigned);
        closeOnEscape(*ContrastForm);
        wireRepairControls();
    }
    placeContrastForm();
    ContrastForm->Show();
    schemeChanged();
    // Opening the window is no drag: the suggestion comes with it.
    SuggestionTimer->setEnabled(false);
    suggestion();
    showSuggestion();
}
