// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Colr_frm/Colr_frm.h"

#include "core/ColorNotation.h"
#include "platform/BackgroundJob.h"
#include "platform/BitBtn.h"
#include "platform/CheckBox.h"
#include "platform/Label.h"
#include "platform/Menu.h"
#include "platform/RadioButton.h"
#include "platform/Timer.h"
#include "windows/Contrast_frm/Contrast_frm.h"

#include <memory>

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
    SuggestionJob = new TBackgroundJob(this);
    ApplySuggested1->OnClick = [this](QObject* sender) { ApplySuggestedClick(sender); };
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
    ++suggestionRound_;
    // A click, not a drag: the answer comes at once.
    suggestion();
    showSuggestion();
}

void TColor_Scan::suggestionStale()
{
    suggestion_.reset();
    ++suggestionRound_;
    // Not known yet: the command works it out when chosen.
    ApplySuggested1->setEnabled(true);
    SuggestionTimer->setEnabled(false);
    SuggestionTimer->setEnabled(true);
    if (ContrastForm && ContrastForm->isVisible())
        ContrastForm->showSuggestionPending();
}

void TColor_Scan::SuggestionTimerTimer(QObject*)
{
    SuggestionTimer->setEnabled(false);
    workOutSuggestion();
}

void TColor_Scan::workOutSuggestion()
{
    if (suggestion_) {
        showSuggestion();
        return;
    }
    // Off the windows' thread: a search that takes a while never holds up
    // a key or a menu. What it gets are copies; what it finds is kept only
    // if the scheme has not changed since.
    const SchemeColors scheme = previewColors();
    const repair::Locks locks = repairLocks_;
    const repair::Goal goal = repairGoal_;
    const int round = suggestionRound_;
    const auto found = std::make_shared<repair::Suggestion>();
    SuggestionJob->start([=] { *found = repair::suggestRepair(scheme, locks, goal); },
        [this, found, round](QObject*) {
            if (round == suggestionRound_) {
                suggestion_ = *found;
                showSuggestion();
            } else if (!SuggestionTimer->enabled()) {
                // Changed while it ran, and at rest since: once more.
                workOutSuggestion();
            }
        });
}

const repair::Suggestion& TColor_Scan::suggestion()
{
    if (!suggestion_)
        suggestion_ = repair::suggestRepair(previewColors(), repairLocks_, repairGoal_);
    return *suggestion_;
}

void TColor_Scan::showSuggestion()
{
    if (!suggestion_)
        return;
    ApplySuggested1->setEnabled(suggestion_->outcome == repair::Suggestion::Outcome::Repaired);
    if (ContrastForm && ContrastForm->isVisible())
        ContrastForm->showSuggestion(*suggestion_, previewColors(), repairGoal_);
}

void TColor_Scan::ApplySuggestedClick(QObject*)
{
    const repair::Suggestion now = suggestion();
    if (now.outcome != repair::Suggestion::Outcome::Repaired) {
        // Nothing to apply after all: say so where it shows.
        showSuggestion();
        return;
    }
    asStep(QStringLiteral("Suggested Colors"), [&] { applySchemeColors(now.colors); });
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
