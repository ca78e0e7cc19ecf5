// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Colr_frm/Colr_frm.h"

#include "core/ColorNotation.h"
#include "platform/BitBtn.h"
#include "platform/CheckBox.h"
#include "platform/Label.h"
#include "platform/Menu.h"
#include "platform/RadioButton.h"
#include "platform/Timer.h"
#include "windows/Contrast_frm/Contrast_frm.h"

namespace {

// Long enough to outlast the gap between a drag's notifications and the
// repeat of a held key, short enough to feel immediate once the hand stops.
constexpr int restingMilliseconds = 150;

} // namespace

void TColor_Scan::wireSuggestion()
{
    SuggestionTimer = new TTimer(this);
    SuggestionTimer->setEnabled(false);
    SuggestionTimer->setInterval(restingMilliseconds);
    SuggestionTimer->OnTimer = [this](QObject* sender) { SuggestionTimerTimer(sender); };
    ApplySuggested1->OnClick = [this](QObject* sender) { ApplySuggestedClick(sender); };
    // Worked out when someone looks: the menu greys the command only then.
    Edit1->OnPopup = [this](QObject*) { showSuggestion(); };
}

void TColor_Scan::wireRepairControls()
{
    ContrastForm->showRepairChoice(repairLocks_, repairGoal_);
    for (std::size_t i = 0; i < ContrastForm->keepBoxes().size(); ++i) {
        ContrastForm->keepBoxes()[i]->OnClick = [this, i](QObject*) {
            repair::Locks locks = repairLocks_;
            locks[i] = ContrastForm->keepBoxes()[i]->checked();
            setRepairChoice(locks, repairGoal_);
        };
    }
    ContrastForm->goalAA()->OnClick = [this](QObject*) { setRepairChoice(repairLocks_, repair::Goal::AA); };
    ContrastForm->goalEveryVision()->OnClick = [this](QObject*) {
        setRepairChoice(repairLocks_, repair::Goal::EveryVision);
    };
    ContrastForm->applyButton()->OnClick = [this](QObject* sender) { ApplySuggestedClick(sender); };
}

void TColor_Scan::setRepairChoice(const repair::Locks& locks, repair::Goal goal)
{
    repairLocks_ = locks;
    repairGoal_ = goal;
    if (ContrastForm)
        ContrastForm->showRepairChoice(locks, goal);
    suggestion_.reset();
    // A click, not a drag: the answer comes at once.
    showSuggestion();
}

void TColor_Scan::suggestionStale()
{
    suggestion_.reset();
    // Not known yet: the command works it out when chosen, or when the
    // Edit menu opens.
    ApplySuggested1->setEnabled(true);
    SuggestionTimer->setEnabled(false);
    // Only a window that shows it waits for the scheme to rest; no one else
    // needs the search to run.
    if (ContrastForm && ContrastForm->isVisible()) {
        SuggestionTimer->setEnabled(true);
        ContrastForm->showSuggestionPending();
    }
}

void TColor_Scan::SuggestionTimerTimer(QObject*)
{
    SuggestionTimer->setEnabled(false);
    showSuggestion();
}

const repair::Suggestion& TColor_Scan::suggestion()
{
    if (!suggestion_)
        suggestion_ = repair::suggestRepair(previewColors(), repairLocks_, repairGoal_);
    return *suggestion_;
}

void TColor_Scan::showSuggestion()
{
    SuggestionTimer->setEnabled(false);
    const repair::Suggestion& now = suggestion();
    ApplySuggested1->setEnabled(now.outcome == repair::Suggestion::Outcome::Repaired);
    if (ContrastForm && ContrastForm->isVisible())
        ContrastForm->showSuggestion(now, previewColors(), repairGoal_);
}

void TColor_Scan::ApplySuggestedClick(QObject*)
{
    const repair::Suggestion now = suggestion();
    if (now.outcome != repair::Suggestion::Outcome::Repaired) {
        // Nothing to apply after all: say so where it shows.
        showSuggestion();
        return;
    }
    applySchemeColors(now.colors);
}

void TColor_Scan::applySchemeColors(const SchemeColors& colors)
{
    for (const TSchemeAttribute& attribute : attributes_) {
        const TColor color = colors[slotIndex(attribute.slot)];
        attribute.summary->setCaption(notation::schemeValue(color));
        showAttributeColor(attribute, color);
    }
    schemeChanged();
    // The sliders and boxes show the attribute being edited in its new colour.
    for (const TSchemeAttribute& attribute : attributes_) {
        if (attribute.button->checked())
            loadAttribute(attribute.slot);
    }
}
