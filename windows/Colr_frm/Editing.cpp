// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Colr_frm/Colr_frm.h"

#include "core/AsciiText.h"
#include "core/ColorNotation.h"
#include "core/CssColorReader.h"
#include "core/TypedValue.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/Panel.h"

using namespace notation;

TColor TColor_Scan::sliderColor() const
{
    return rgbColor(ScrollRed->position(), ScrollGreen->position(), ScrollBlue->position());
}

TColor TColor_Scan::attributeColor(const TSchemeAttribute& attribute) const
{
    // A sample line shows its attribute as its font colour; the attribute with no sample, the
    // background, is the preview panel's own colour.
    return attribute.sample ? attribute.sample->fontColor() : ColorPanel->color();
}

void TColor_Scan::showAttributeColor(const TSchemeAttribute& attribute, TColor color)
{
    if (attribute.sample) {
        attribute.sample->setFontColor(color);
        return;
    }
    ColorPanel->setColor(color);
    // The sample lines are painted on the page background.
    for (const TSchemeAttribute& other : attributes_) {
        if (other.sample)
            other.sample->setColor(ColorPanel->color());
    }
}

SchemeValues TColor_Scan::summaries() const
{
    SchemeValues values;
    // Values are placed by slot, not by their order in attributes_.
    for (const TSchemeAttribute& attribute : attributes_)
        values[slotIndex(attribute.slot)] = attribute.summary->caption();
    return values;
}

SchemeColors TColor_Scan::previewColors() const
{
    // The braces zero every slot no attribute fills.
    SchemeColors colors{};
    for (const TSchemeAttribute& attribute : attributes_)
        colors[slotIndex(attribute.slot)] = attributeColor(attribute);
    return colors;
}

void TColor_Scan::applyToActiveProperty()
{
    for (const TSchemeAttribute& attribute : attributes_) {
        // Only the attribute whose letter matches ActiveProperty takes the colour; if none
        // matches, nothing changes.
        if (ActiveProperty == attribute.letter) {
            applyWorkingColor(attribute.slot);
            return;
        }
    }
}

void TColor_Scan::applyWorkingColor(SchemeSlot slot)
{
    const TSchemeAttribute& target = attribute(slot);
    // The summary takes LblColor's text, built from the hex boxes, while the sample takes the bar
    // positions; scrollChannel sets both from the same bar, so they agree.
    target.summary->setCaption(LblColor->caption());
    showAttributeColor(target, sliderColor());
    schemeChanged();
}

void TColor_Scan::SetBGColor()
{
    // The four setters differ only in slot.
    applyWorkingColor(SchemeSlot::BGCOLOR);
}

void TColor_Scan::SetTextColor()
{
    applyWorkingColor(SchemeSlot::TEXT);
}

void TColor_Scan::SetLinkColor()
{
    applyWorkingColor(SchemeSlot::LINK);
}

void TColor_Scan::SetVLinkColor()
{
    applyWorkingColor(SchemeSlot::VLINK);
}

QString TColor_Scan::hexBoxesColor() const
{
    const auto& [red, green, blue] = channels_;
    // Built from the boxes' text rather than the bar positions, so it matches what the boxes show.
    return workingColor(red.hexBox->text(), green.hexBox->text(), blue.hexBox->text());
}

void TColor_Scan::scrollChannel(const TChannelRow& channel)
{
    channel.hexBox->setText(hexBoxText(channel.bar->position()));
    channel.decimalBox->setText(decimalBoxText(channel.bar->position()));
    // The boxes are set before LblColor is rebuilt from them, and LblColor before it is applied to
    // the active attribute.
    LblColor->setCaption(hexBoxesColor());
    applyToActiveProperty();
}

void TColor_Scan::ScrollRedScroll(QObject*, TScrollCode ScrollCode, int&)
{
    channelScrolled(channels_[0], ScrollCode);
}

void TColor_Scan::ScrollGreenScroll(QObject*, TScrollCode ScrollCode, int&)
{
    channelScrolled(channels_[1], ScrollCode);
}

void TColor_Scan::ScrollBlueScroll(QObject*, TScrollCode ScrollCode, int&)
{
    channelScrolled(channels_[2], ScrollCode);
}

void TColor_Scan::showLevel(const TChannelRow& channel, int level)
{
    channel.hexBox->setText(hexBoxText(level));
    // The decimal box reads back the bar's position, so a level the bar limits shows as the bar
    // holds it.
    channel.bar->setPosition(level);
    // Both read-outs show the level the bar took.
    channel.decimalBox->setText(decimalBoxText(channel.bar->position()));
}

void TColor_Scan::moveChannelsTo(TColor color)
{
    // All bars first, so the working colour each scroll builds holds every
    // new level; each bar's own scroll step then ends where it rests.
    for (const TChannelRow& channel : channels_)
        channel.bar->setPosition(channel.levelOf(color));
    for (const TChannelRow& channel : channels_)
        scrollChannel(channel);
}

void TColor_Scan::moveChannelTo(const TChannelRow& channel, int level)
{
    channel.bar->setPosition(level);
    scrollChannel(channel);
}

QString TColor_Scan::levelStepName(const TChannelRow& channel) const
{
    // "Red Level": the bar's own name, as the Edit menu words it.
    return channel.bar->accessibleName().replace(QLatin1String(" level"), QLatin1String(" Level"));
}

void TColor_Scan::hexTyped(const TChannelRow& channel)
{
    const QString text = channel.hexBox->text();
    QString compact = text;
    // Blanks are removed only for the level and whole-colour tries; the CSS reader gets the text
    // as typed, since a value like "rgb(58 110 165)" needs its spaces.
    compact.removeIf([](QChar c) { return isAsciiBlank(c.unicode()); });
    // A single level is tried first, then a whole colour, then a CSS colour; text none of them
    // reads changes nothing and makes no step.
    if (const auto level = typed::hexLevel(compact)) {
        asStep(
            levelStepName(channel), [&] { moveChannelTo(channel, *level); }, stateBeforeTyping(channel));
    } else if (const auto color = typed::wholeColor(compact)) {
        asStep(
            QStringLiteral("Typed Color"), [&] { moveChannelsTo(colorValue(*color)); }, stateBeforeTyping(channel));
    } else {
        // A colour with alpha shows over what lies below it: the white of
        // the page under the background, the background under the rest.
        const TColor under = ActiveProperty == attribute(SchemeSlot::BGCOLOR).letter ? clWhite : ColorPanel->color();
        if (const auto css = typedCssColor(text, under))
            asStep(
                QStringLiteral("Typed Color"), [&] { moveChannelsTo(*css); }, stateBeforeTyping(channel));
    }
}

void TColor_Scan::decimalTyped(const TChannelRow& channel)
{
    // Text decimalLevel does not read leaves the bar as it was.
    if (const auto level = typed::decimalLevel(channel.decimalBox->text()))
        asStep(
            levelStepName(channel), [&] { moveChannelTo(channel, *level); }, stateBeforeTyping(channel));
}

void TColor_Scan::loadAttribute(SchemeSlot slot)
{
    const TSchemeAttribute& loaded = attribute(slot);
    // The colour is read from the sample or panel before anything else changes.
    const TColor value = attributeColor(loaded);
    ActiveProperty = loaded.letter;
    // The summary takes the colour's own scheme value, in upper case,
    // whatever text it held before.
    loaded.summary->setCaption(schemeValue(value));
    LblColor->setCaption(loaded.summary->caption());
    // showLevel sets bars and boxes directly, not through scrollChannel, so loading an attribute
    // never writes its colour back or calls schemeChanged.
    for (const TChannelRow& channel : channels_)
        showLevel(channel, channel.levelOf(value));
    // The bars' descriptions now name the loaded attribute.
    describeChannels(slot);
}

void TColor_Scan::RBBGColorClick(QObject*)
{
    // The four attribute buttons differ only in slot.
    loadAttribute(SchemeSlot::BGCOLOR);
}

void TColor_Scan::RBTextClick(QObject*)
{
    loadAttribute(SchemeSlot::TEXT);
}

void TColor_Scan::RBLinkClick(QObject*)
{
    loadAttribute(SchemeSlot::LINK);
}

void TColor_Scan::RBVlinkClick(QObject*)
{
    loadAttribute(SchemeSlot::VLINK);
}
