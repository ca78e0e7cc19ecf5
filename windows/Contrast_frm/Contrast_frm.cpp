// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Contrast_frm/Contrast_frm.h"

#include "art/ProgramArt.h"
#include "core/ColorWords.h"
#include "core/Contrast.h"
#include "core/VisionChecks.h"
#include "platform/BitBtn.h"
#include "platform/CheckBox.h"
#include "platform/Design.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/RadioButton.h"

#include <QFontMetrics>

namespace {

// One row of the ratio table: the two scheme slots whose colours are compared and the levels the
// ratio is held against. A second level of 0 makes showScheme write one verdict and hide the row's
// second cell.
struct Pair {
    const char* caption;
    SchemeSlot foreground;
    SchemeSlot against;
    double first;
    double second; // 0: no second level
};

// Indexed like rows_, checkCaptions and the array from ratiosOf, so all four must keep this order.
// The three rows on the background take AA and AAA; the two link rows against text take only
// linkFromText.
const Pair pairs[TContrastForm::rowCount] = {
    {"Text on background", SchemeSlot::TEXT, SchemeSlot::BGCOLOR, contrast::normalTextAA, contrast::normalTextAAA},
    {"Links on background", SchemeSlot::LINK, SchemeSlot::BGCOLOR, contrast::normalTextAA, contrast::normalTextAAA},
    {"Visited links on background", SchemeSlot::VLINK, SchemeSlot::BGCOLOR, contrast::normalTextAA,
        contrast::normalTextAAA},
    {"Links against text", SchemeSlot::LINK, SchemeSlot::TEXT, contrast::linkFromText, 0},
    {"Visited links against text", SchemeSlot::VLINK, SchemeSlot::TEXT, contrast::linkFromText, 0},
};

// Row i's top is rowTop + i * rowHeight: row 0 at 30, row 4 at 118. So the previews start at 30 +
// 5 * 22 + 10 = 150.
constexpr int headingTop = 8;
constexpr int rowTop = 30;
constexpr int rowHeight = 22;
constexpr int lineHeight = 16;

// The previews under the ratios: a caption column, then one column per
// vision type holding its name, its tile and its checks.
constexpr int visionTop = rowTop + TContrastForm::rowCount * rowHeight + 10;
// The caption column sits left of the four tile columns. These start at visionLeft and step by
// visionStep: 140, 230, 320 and 410, each 86 wide, with 4 pixels between them.
constexpr int visionCaptionLeft = 8;
constexpr int visionCaptionWidth = 128;
constexpr int visionLeft = 140;
constexpr int visionStep = 90;
constexpr int visionWidth = 86;
// Under the 16-high vision name: 150 + 16 + 2 = 168.
constexpr int tileTop = visionTop + lineHeight + 2;
constexpr int tileHeight = 56;
// The check cells start under the tile: 168 + 56 + 6 = 230.
constexpr int checkTop = tileTop + tileHeight + 6;
constexpr int checkStep = 18;
// Below the five check cells: 230 + 5 * 18 + 6 = 326.
constexpr int blendTop = checkTop + TContrastForm::rowCount * checkStep + 6;
// The suggested scheme's tile stands beside the four, a column apart.
constexpr int suggestedLeft = visionLeft + 4 * visionStep;
// The suggested column starts at 140 + 4 * 90 = 500, so the window is 500 + 86 + 8 = 594 wide.
constexpr int windowWidth = suggestedLeft + visionWidth + 8;
// Under the blend line: what to keep and the goal on one row, then the
// suggestion in words beside Apply. Small enough to stand beside the main
// window on a screen 1024 pixels wide, or under it on one 800 high.
constexpr int repairTop = blendTop + lineHeight + 6;
constexpr int repairHeight = 18;
// The result lines start at 348 + 18 + 6 = 372, since repairTop is 326 + 16 + 6 = 348.
constexpr int resultTop = repairTop + repairHeight + 6;
constexpr int applyWidth = 96;
// Leaves 8-pixel margins left, between and right of Apply: 594 - 24 - 96 = 474.
constexpr int resultWidth = windowWidth - 3 * 8 - applyWidth;
// Room for the two result lines: 372 + 2 * 16 + 6 = 410.
constexpr int windowHeight = resultTop + TContrastForm::resultLineCount * lineHeight + 6;

// Indexed like previews_, which showScheme fills from visionTypes[i] and checks[i], so this order
// has to match theirs.
const char* const visionCaptions[] = {"Typical", "Protanopia", "Deuteranopia", "Tritanopia"};
// Indexed like keepBoxes_ and schemeSlots in createRepair. The & marks each box's mnemonic letter.
const char* const keepCaptions[] = {"&Background", "&Text", "&Link", "&Visited link"};
// "Keep:" and its four boxes, then "Goal:" and its two choices, on one row.
constexpr TBounds keepCaptionBounds = {8, repairTop + 1, 32, lineHeight};
// Four boxes left to right from x 40, each sized to its caption, all on the repair row.
constexpr TBounds keepBounds[] = {
    {40, repairTop, 82, 18}, {124, repairTop, 48, 18}, {174, repairTop, 46, 18}, {222, repairTop, 86, 18}};
constexpr TBounds goalCaptionBounds = {320, repairTop + 1, 32, lineHeight};
constexpr TBounds goalAABounds = {352, repairTop, 40, 18};
// Takes what is left up to the right margin: 594 - 8 - 394 = 192 pixels.
constexpr TBounds goalEveryVisionBounds = {394, repairTop, windowWidth - 8 - 394, 18};
// Captions of the check rows under the tiles, shorter than the table's so they fit 128 pixels;
// same order as pairs.
const char* const checkCaptions[TContrastForm::rowCount] = {
    "Text on background",
    "Links on background",
    "Visited on background",
    "Links against text",
    "Visited against text",
};

// The window's four columns, for the headings and every row alike.
struct Column {
    // Heading cells use the same left, width and alignment as the row cells; only the font
    // differs.
    int left, width;
    const char* heading;
    TAlignment alignment;
    int styles; // of the rows; headings are bold
};
// Indexes into columns, so it must follow that table's order.
enum { PairColumn, RatioColumn, FirstColumn, SecondColumn };
// Only the Ratio column is bold in the rows; the Ratio and Pair columns are the ones set right and
// left.
const Column columns[] = {
    {8, 170, "Pair", TAlignment::taLeftJustify, fsRegular},
    {182, 50, "Ratio", TAlignment::taRightJustify, fsBold},
    {240, 90, "Normal text", TAlignment::taLeftJustify, fsRegular},
    {334, 90, "Enhanced", TAlignment::taLeftJustify, fsRegular},
};

// A label at the column's x and width, the given top and one line high, aligned and styled for
// that column.
TLabel* addCell(QWidget* parent, int column, int top, int styles)
{
    auto* label = new TLabel(parent);
    const Column& c = columns[column];
    label->setBounds(c.left, top, c.width, lineHeight);
    label->setAlignment(c.alignment);
    label->setFont(makeFont(QStringLiteral("MS Sans Serif"), 11, styles));
    return label;
}

// A mark and a word, so the result does not rest on colour alone.
QString verdict(const char* level, bool met)
{
    // verdict("AA", true) gives the tick followed by "AA pass"; verdict("3:1", false) gives the
    // cross followed by "3:1 fail".
    return QString::fromUtf8(met ? "\u2713 %1 pass" : "\u2717 %1 fail").arg(QLatin1String(level));
}

// The check is inclusive: a ratio equal to the level passes. The ":1" is added here after
// ratioText's number, followed by a tick or cross.
QString ratioCell(double ratio, double level)
{
    return contrast::ratioText(ratio) + QString::fromUtf8(ratio >= level ? ":1 \u2713 pass" : ":1 \u2717 fail");
}

// Like addCell but at any position and width, and with the label's default alignment.
TLabel* addLabel(QWidget* parent, int left, int top, int width, int styles)
{
    auto* label = new TLabel(parent);
    label->setBounds(left, top, width, lineHeight);
    label->setFont(makeFont(QStringLiteral("MS Sans Serif"), 11, styles));
    return label;
}

} // namespace

// Builds every control once. The table cells, tiles and result lines stay empty until showScheme
// and showSuggestion fill them.
TContrastForm::TContrastForm()
{
    ::applyDesign(*this,
        {
            .caption = QStringLiteral("Contrast"),
            .icon = programIcon(),
            .borderStyle = TBorderStyle::bsDialog,
            .position = TPosition::poScreenCenter,
            .clientWidth = windowWidth,
            .clientHeight = windowHeight,
            .font = {"MS Sans Serif", 11},
            .accessibleDescription = QStringLiteral(
                "The scheme's contrast ratios, then the scheme as people with each colour-vision type see it, "
                "then the nearest scheme that passes."),
        },
        {});

    // Fills the client area and is the parent of every control built below.
    auto* panel = new TPanel(client());
    panel->setAlign(TAlign::alClient);
    panel->setBevelOuter(TBevelCut::bvNone);

    // Headings are always bold, whatever styles the column gives its rows.
    for (int column = 0; column < int(std::size(columns)); ++column)
        addCell(panel, column, headingTop, fsBold)->setCaption(QLatin1String(columns[column].heading));
    // One row per pair. Only the pair caption is fixed here; ratio and verdict cells are written
    // by showScheme.
    for (int i = 0; i < rowCount; ++i) {
        Row& row = rows_[i];
        const int top = rowTop + i * rowHeight;
        row.pair = addCell(panel, PairColumn, top, columns[PairColumn].styles);
        row.pair->setCaption(QLatin1String(pairs[i].caption));
        row.ratio = addCell(panel, RatioColumn, top, columns[RatioColumn].styles);
        row.first = addCell(panel, FirstColumn, top, columns[FirstColumn].styles);
        row.second = addCell(panel, SecondColumn, top, columns[SecondColumn].styles);
    }
    createPreviews(panel);
    createRepair(panel);
}

namespace {

// A tile column: its name, a miniature of the preview tile and the checks.
TContrastForm::VisionPreview addPreview(QWidget* parent, int left, const QString& caption)
{
    // Value-initialised, so every pointer is null until set below.
    TContrastForm::VisionPreview preview{};
    preview.name = addLabel(parent, left, visionTop, visionWidth, fsBold);
    preview.name->setCaption(caption);
    preview.name->setAlignment(TAlignment::taCenter);

    preview.tile = new TPanel(parent);
    preview.tile->setBounds(left, tileTop, visionWidth, tileHeight);
    preview.tile->setBevelOuter(TBevelCut::bvRaised);
    preview.tile->setAccessibleRole(QAccessible::Graphic);
    preview.tile->setAccessibleName(QStringLiteral("%1 preview").arg(caption));
    // Member pointers let one loop create the three samples and store each in its own field.
    const struct {
        TLabel* TContrastForm::VisionPreview::*sample;
        const char* caption;
        int styles;
    } samples[] = {
        {&TContrastForm::VisionPreview::text, "Text", fsBold},
        {&TContrastForm::VisionPreview::link, "Link", fsBold | fsUnderline},
        {&TContrastForm::VisionPreview::visited, "Visited", fsBold | fsUnderline},
    };
    // Samples at tops 3, 20 and 37, each 16 high, so the last ends at 53 inside the 56-high tile.
    int top = 3;
    for (const auto& sample : samples) {
        TLabel* label = new TLabel(preview.tile);
        label->setBounds(8, top, visionWidth - 16, lineHeight);
        label->setCaption(QLatin1String(sample.caption));
        label->setFont(makeFont(QStringLiteral("System"), 13, sample.styles));
        preview.*sample.sample = label;
        top += 17;
    }
    // One cell per pair under the tile, at checkTop + check * 18, in pairs order.
    for (int check = 0; check < TContrastForm::rowCount; ++check)
        preview.checks[check] = addLabel(parent, left, checkTop + check * checkStep, visionWidth, fsRegular);
    return preview;
}

// The tile in the colours `seen`, and the checks' cells with their ratios.
void showPreview(const TContrastForm::VisionPreview& preview, const SchemeColors& seen,
    const std::array<double, TContrastForm::rowCount>& ratios)
{
    // The background colour as this vision sees it; it fills the tile and the back of each sample.
    const TColor page = seen[slotIndex(SchemeSlot::BGCOLOR)];
    preview.tile->setColor(page);
    preview.tile->setAccessibleDescription(words::schemeInWords(seen));
    const struct {
        TLabel* sample;
        SchemeSlot slot;
    } samples[] = {
        {preview.text, SchemeSlot::TEXT}, {preview.link, SchemeSlot::LINK}, {preview.visited, SchemeSlot::VLINK}};
    // Made visible again because showSuggestion hides the suggested tile's samples when no scheme
    // can pass.
    for (const auto& sample : samples) {
        sample.sample->setVisible(true);
        sample.sample->setColor(page);
        sample.sample->setFontColor(seen[slotIndex(sample.slot)]);
    }
    // Each cell is checked only against the pair's first level: AA for the background rows, 3:1
    // for the link rows.
    for (int row = 0; row < TContrastForm::rowCount; ++row)
        preview.checks[row]->setCaption(ratioCell(ratios[row], pairs[row].first));
}

// Lines broken between words to fit `width`; a word wider than that stands alone.
QStringList wrapped(const QStringList& lines, const QFont& font, int width)
{
    // Measured with the font the lines will be shown in, so the breaks match what is drawn.
    const QFontMetrics metrics(font);
    QStringList out;
    for (const QString& line : lines) {
        QString current;
        // With width for "a b" but not "a b c", the words a, b and c give "a b" and then "c".
        for (const QString& word : line.split(u' ')) {
            const QString longer = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            // The !current.isEmpty() test keeps a word wider than width alone on its own line
            // instead of producing an empty one.
            if (!current.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                out += current;
                current = word;
            } else {
                current = longer;
            }
        }
        // The last piece is always added, so an empty input line gives one empty output line.
        out += current;
    }
    return out;
}

// Same order as pairs and checkCaptions, so ratios[row] belongs to pairs[row].
std::array<double, TContrastForm::rowCount> ratiosOf(const VisionCheck& check)
{
    return {check.textOnBackground, check.linkOnBackground, check.visitedOnBackground, check.linkAgainstText,
        check.visitedAgainstText};
}

} // namespace

void TContrastForm::createPreviews(QWidget* parent)
{
    // Captions down the left, level with the check cells of every tile column.
    for (int check = 0; check < rowCount; ++check)
        addLabel(parent, visionCaptionLeft, checkTop + check * checkStep, visionCaptionWidth, fsRegular)
            ->setCaption(QLatin1String(checkCaptions[check]));
    for (std::size_t i = 0; i < previews_.size(); ++i)
        previews_[i] = addPreview(parent, visionLeft + int(i) * visionStep, QLatin1String(visionCaptions[i]));
    // A fifth column at x 500, beside the four vision columns.
    suggested_ = addPreview(parent, suggestedLeft, QStringLiteral("Suggested"));
    // Replaces the "Suggested preview" name that addPreview gave it.
    suggested_.tile->setAccessibleName(QStringLiteral("Suggested scheme"));
    // Spans the window between the 8-pixel margins: 594 - 16 = 578 wide.
    blendLine_ = addLabel(parent, visionCaptionLeft, blendTop, windowWidth - 2 * visionCaptionLeft, fsBold);
}

void TContrastForm::createRepair(QWidget* parent)
{
    const auto place = [](TControl* control, const TBounds& b) {
        control->setBounds(b.left, b.top, b.width, b.height);
    };
    // Created with no size only to get addLabel's font; place then gives it its real bounds.
    TLabel* keepCaption = addLabel(parent, 0, 0, 0, fsRegular);
    place(keepCaption, keepCaptionBounds);
    keepCaption->setCaption(QStringLiteral("Keep:"));
    // Box i keeps schemeSlots[i], with caption keepCaptions[i] and bounds keepBounds[i].
    for (std::size_t i = 0; i < keepBoxes_.size(); ++i) {
        TCheckBox* box = new TCheckBox(parent);
        place(box, keepBounds[i]);
        box->setCaption(QLatin1String(keepCaptions[i]));
        // Said as "Keep background", so the box is understood on its own.
        box->setAccessibleName(QStringLiteral("Keep %1").arg(words::attributeInWords(schemeSlots[i])));
        box->setAccessibleDescription(QStringLiteral("The suggestion leaves this colour as it is."));
        keepBoxes_[i] = box;
    }

    TLabel* goalCaption = addLabel(parent, 0, 0, 0, fsRegular);
    place(goalCaption, goalCaptionBounds);
    goalCaption->setCaption(QStringLiteral("Goal:"));
    goalAA_ = new TRadioButton(parent);
    place(goalAA_, goalAABounds);
    goalAA_->setCaption(QStringLiteral("AA"));
    goalAA_->setAccessibleName(QStringLiteral("Goal AA"));
    goalAA_->setAccessibleDescription(QStringLiteral("The suggestion passes the five checks for typical vision."));
    goalEveryVision_ = new TRadioButton(parent);
    place(goalEveryVision_, goalEveryVisionBounds);
    goalEveryVision_->setCaption(QStringLiteral("AA for every vision type"));
    goalEveryVision_->setAccessibleName(QStringLiteral("Goal AA for every vision type"));
    goalEveryVision_->setAccessibleDescription(QStringLiteral(
        "The suggestion passes the five checks for typical vision, protanopia, deuteranopia and tritanopia."));

    // Both lines are 474 wide at x 8, 16 apart; showSuggestion wraps its words to that width.
    for (int i = 0; i < resultLineCount; ++i)
        resultLines_[i] = addLabel(parent, 8, resultTop + i * lineHeight, resultWidth, fsRegular);

    applyButton_ = new TBitBtn(parent);
    // At the right margin, x 594 - 8 - 96 = 490, level with the first result line.
    applyButton_->setBounds(windowWidth - 8 - applyWidth, resultTop, applyWidth, 25);
    applyButton_->setCaption(QStringLiteral("&Apply"));
    applyButton_->setAccessibleDescription(QStringLiteral("Gives the scheme the suggested colours."));
}

void TContrastForm::showRepairChoice(const repair::Locks& locks, repair::Goal goal)
{
    // locks[i] goes to box i, in slot order.
    for (std::size_t i = 0; i < keepBoxes_.size(); ++i)
        keepBoxes_[i]->setChecked(locks[i]);
    (goal == repair::Goal::AA ? goalAA_ : goalEveryVision_)->setChecked(true);
}

void TContrastForm::showSuggestionPending()
{
    // Apply stays disabled until a showSuggestion call whose outcome is Repaired.
    applyButton_->setEnabled(false);
}

void TContrastForm::showSuggestion(const repair::Suggestion& suggestion, const SchemeColors& scheme, repair::Goal goal)
{
    using Outcome = repair::Suggestion::Outcome;
    QStringList lines;
    switch (suggestion.outcome) {
    case Outcome::Passes:
        // The message depends on the goal, since the suggestion was computed for it.
        lines += goal == repair::Goal::AA ? QStringLiteral("The scheme passes every check.")
                                          : QStringLiteral("The scheme passes every check for every vision type.");
        break;
    case Outcome::Repaired:
        // Every change becomes one line joined by commas; the wrapping below splits it over the
        // result lines.
        lines += repair::changesInWords(scheme, suggestion.colors).join(QStringLiteral(", "));
        break;
    case Outcome::Impossible: lines += suggestion.reason + QLatin1Char('.'); break;
    }
    // Wrapped to the first result label's font and width; both labels share them.
    lines = wrapped(lines, resultLines_[0]->font(), resultLines_[0]->width());
    // Lines past resultLineCount are not shown: with three wrapped lines, only two appear.
    for (int i = 0; i < resultLineCount; ++i) {
        resultLines_[i]->setCaption(i < lines.size() ? lines[i] : QString());
        // An empty line is hidden, so a screen reader does not stop at it.
        resultLines_[i]->setVisible(i < lines.size());
    }
    applyButton_->setEnabled(suggestion.outcome == Outcome::Repaired);

    // With no scheme to suggest, the tile takes the button face colour, its samples are hidden and
    // its checks are blanked. The return skips showPreview.
    if (suggestion.outcome == Outcome::Impossible) {
        suggested_.tile->setColor(clBtnFace);
        suggested_.tile->setAccessibleDescription(QStringLiteral("No scheme to suggest."));
        for (TLabel* sample : {suggested_.text, suggested_.link, suggested_.visited})
            sample->setVisible(false);
        for (TLabel* cell : suggested_.checks)
            cell->setCaption(QString());
        return;
    }
    // The suggestion's cells show typical-vision ratios only, even when the goal covers every
    // vision type.
    showPreview(suggested_, suggestion.colors, ratiosOf(checkVision(Vision::Typical, suggestion.colors)));
}

void TContrastForm::showScheme(const SchemeColors& colors)
{
    for (int i = 0; i < rowCount; ++i) {
        const Pair& pair = pairs[i];
        // Contrast between the pair's two colours, looked up by slot in the scheme.
        const double value = contrast::ratio(colors[slotIndex(pair.foreground)], colors[slotIndex(pair.against)]);
        const Row& row = rows_[i];
        row.ratio->setCaption(contrast::ratioText(value) + QStringLiteral(":1"));
        // Rows with a second level show AA and AAA; the link rows against text show one 3:1
        // verdict and a blank second cell.
        if (pair.second > 0) {
            row.first->setCaption(verdict("AA", value >= pair.first));
            row.second->setCaption(verdict("AAA", value >= pair.second));
        } else {
            row.first->setCaption(verdict("3:1", value >= pair.first));
            row.second->setCaption(QString());
        }
        // An empty cell is hidden, so a screen reader does not stop at it.
        row.second->setVisible(pair.second > 0);
    }

    // Computed once; checks[i] belongs to visionTypes[i] and previews_[i].
    const VisionChecks checks = checkVisions(colors);
    for (std::size_t i = 0; i < previews_.size(); ++i)
        showPreview(previews_[i], simulateScheme(visionTypes[i], colors), ratiosOf(checks[i]));
    // Built from the same checks, so the sentence agrees with the tiles above it.
    blendLine_->setCaption(linkBlendSentence(checks));
}
