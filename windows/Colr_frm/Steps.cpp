// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Colr_frm/Colr_frm.h"

#include "core/ColorNotation.h"
#include "platform/ColorDialog.h"
#include "platform/Edit.h"
#include "platform/FileDialog.h"
#include "platform/Label.h"
#include "platform/Menu.h"
#include "platform/Panel.h"
#include "platform/RadioButton.h"

#include <QUndoStack>

#include <chrono>

using namespace notation;

namespace {

using Clock = std::chrono::steady_clock;
// Keys on one bar closer together than this are one step, as typing is.
constexpr auto burstGap = std::chrono::seconds(1);
// Far more than a session makes; each step keeps two states of about a
// kilobyte, whose lists and texts are shared with their neighbours.
constexpr int stepLimit = 10000;

// A step keeps the state on either side of it; the change itself was made
// by the handler before the step was pushed.
class SchemeStep : public QUndoCommand {
public:
    SchemeStep(TColor_Scan& window, const QString& name, TSchemeState before, TSchemeState after, int burst)
        : QUndoCommand(name)
        , window_(window)
        , before_(std::move(before))
        , after_(std::move(after))
        , burst_(burst)
        , last_(Clock::now())
    {}

    void undo() override { window_.restoreSchemeState(before_); }
    void redo() override
    {
        // Pushing a step runs this once; the change is already made.
        if (done_)
            window_.restoreSchemeState(after_);
        done_ = true;
    }

    int id() const override { return burst_; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const SchemeStep*>(other);
        if (next->last_ - last_ >= burstGap)
            return false;
        after_ = next->after_;
        last_ = next->last_;
        // A burst that came back where it began changes nothing.
        setObsolete(before_ == after_);
        return true;
    }

private:
    TColor_Scan& window_;
    TSchemeState before_;
    TSchemeState after_;
    int burst_;
    Clock::time_point last_;
    bool done_ = false;
};

} // namespace

TSchemeState TColor_Scan::schemeState() const
{
    TSchemeState state;
    for (const TSchemeAttribute& attribute : attributes_) {
        state.summaries[slotIndex(attribute.slot)] = attribute.summary->caption();
        state.colors[slotIndex(attribute.slot)] = attributeColor(attribute);
    }
    state.active = ActiveProperty;
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        state.levels[i] = channels_[i].bar->position();
        state.hex[i] = channels_[i].hexBox->text();
        state.decimal[i] = channels_[i].decimalBox->text();
    }
    state.working = LblColor->caption();
    state.customColors = ColorDlg->customColors().lines();
    state.colorFile = OpenDialog->fileName();
    return state;
}

void TColor_Scan::restoreSchemeState(const TSchemeState& state)
{
    for (const TSchemeAttribute& attribute : attributes_) {
        attribute.summary->setCaption(state.summaries[slotIndex(attribute.slot)]);
        showAttributeColor(attribute, state.colors[slotIndex(attribute.slot)]);
        if (attribute.letter == state.active) {
            attribute.button->setChecked(true);
            describeChannels(attribute.slot);
        }
    }
    ActiveProperty = state.active;
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        channels_[i].bar->setPosition(state.levels[i]);
        channels_[i].hexBox->setText(state.hex[i]);
        channels_[i].decimalBox->setText(state.decimal[i]);
    }
    LblColor->setCaption(state.working);
    TStringList& custom = ColorDlg->customColors();
    custom.clear();
    for (const QString& line : state.customColors)
        custom.add(line);
    OpenDialog->setFileName(state.colorFile);
    schemeChanged();
}

void TColor_Scan::pushStep(const QString& name, const TSchemeState& before, const TSchemeState& after, int burst)
{
    if (before == after)
        return;
    undoStack_->push(new SchemeStep(*this, name, before, after, burst));
}

void TColor_Scan::asStep(const QString& name, const std::function<void()>& change)
{
    asStep(name, change, schemeState());
}

void TColor_Scan::asStep(const QString& name, const std::function<void()>& change, const TSchemeState& before)
{
    try {
        change();
    } catch (...) {
        pushStep(name, before, schemeState());
        throw;
    }
    pushStep(name, before, schemeState());
}

TSchemeState TColor_Scan::stateBeforeTyping(const TChannelRow& channel) const
{
    TSchemeState state = schemeState();
    const auto index = static_cast<std::size_t>(&channel - channels_.data());
    state.hex[index] = hexBoxText(channel.bar->position());
    state.decimal[index] = decimalBoxText(channel.bar->position());
    return state;
}

void TColor_Scan::channelScrolled(const TChannelRow& channel, TScrollCode code)
{
    // The bar has already moved when the first notification comes: the
    // state before it holds the level the bar rested at.
    const std::size_t index = static_cast<std::size_t>(&channel - channels_.data());
    if (!sliderBefore_) {
        sliderBefore_ = schemeState();
        sliderBefore_->levels[index] = channel.bar->restingPosition();
    }
    scrollChannel(channel);
    if (code != TScrollCode::scEndScroll)
        return;
    const TSchemeState before = *sliderBefore_;
    sliderBefore_.reset();
    // Keys on one bar in a burst are one step; each drag is one of its own.
    pushStep(levelStepName(channel), before, schemeState(), channel.bar->byKeys() ? static_cast<int>(index) : -1);
}

void TColor_Scan::showUndoItems()
{
    Undo1->setEnabled(undoStack_->canUndo());
    Undo1->setCaption(
        undoStack_->canUndo() ? QStringLiteral("U&ndo ") + undoStack_->undoText() : QStringLiteral("U&ndo"));
    Redo1->setEnabled(undoStack_->canRedo());
    Redo1->setCaption(
        undoStack_->canRedo() ? QStringLiteral("&Redo ") + undoStack_->redoText() : QStringLiteral("&Redo"));
}

void TColor_Scan::UndoClick(QObject*)
{
    undoStack_->undo();
}

void TColor_Scan::RedoClick(QObject*)
{
    undoStack_->redo();
}

void TColor_Scan::createUndoStack()
{
    undoStack_ = new QUndoStack(this);
    undoStack_->setUndoLimit(stepLimit);
    for (auto changed : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
        QObject::connect(undoStack_, changed, this, [this] { showUndoItems(); });
    for (auto changed : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
        QObject::connect(undoStack_, changed, this, [this] { showUndoItems(); });
    showUndoItems();
}
