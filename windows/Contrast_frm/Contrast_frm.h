// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Scheme.h"
#include "core/SchemeRepair.h"
#include "platform/Form.h"

#include <array>

class TBitBtn;
class TCheckBox;
class TLabel;
class TPanel;
class TRadioButton;

// A live check of the whole scheme: each pair of colours a page puts side
// by side, its contrast ratio and the levels it meets; then the scheme as
// people with each full dichromacy see it, with the same checks; then the
// nearest scheme that passes, with what to keep, the goal and Apply. The
// main window computes the suggestion and wires the repair controls.
class TContrastForm : public TForm {
public:
    TContrastForm();

    void showScheme(const SchemeColors& colors);

    struct Row {
        TLabel* pair;
        TLabel* ratio;
        TLabel* first; // AA, or 3:1 for a link against the text
        TLabel* second; // AAA; empty for a link against the text
    };
    static constexpr int rowCount = 5;
    const std::array<Row, rowCount>& rows() const { return rows_; }

    // One per vision type, typical first: a miniature of the preview tile
    // in the colours that vision sees, and its checks.
    struct VisionPreview {
        TLabel* name;
        TPanel* tile;
        TLabel* text;
        TLabel* link;
        TLabel* visited;
        // Text, links and visited links on the background (AA), then links
        // and visited links against the text (3:1).
        std::array<TLabel*, rowCount> checks;
    };
    const std::array<VisionPreview, 4>& previews() const { return previews_; }
    // Which vision types lose the links in the text, in words.
    TLabel* blendLine() const { return blendLine_; }

    // The suggested scheme, a fifth tile beside the four, with its typical checks.
    const VisionPreview& suggested() const { return suggested_; }
    // "Keep" for each attribute, in slot order.
    const std::array<TCheckBox*, 4>& keepBoxes() const { return keepBoxes_; }
    TRadioButton* goalAA() const { return goalAA_; }
    TRadioButton* goalEveryVision() const { return goalEveryVision_; }
    TBitBtn* applyButton() const { return applyButton_; }
    // What the suggestion changes; or that the scheme passes; or why no
    // scheme can: in words, broken over as many of these lines as it takes.
    static constexpr int resultLineCount = 2;
    const std::array<TLabel*, resultLineCount>& resultLines() const { return resultLines_; }

    // The choices as they stand, set without running a handler.
    void showRepairChoice(const repair::Locks& locks, repair::Goal goal);
    // The scheme changed and its suggestion is not known yet: Apply waits.
    void showSuggestionPending();
    void showSuggestion(const repair::Suggestion& suggestion, const SchemeColors& scheme, repair::Goal goal);

private:
    void createPreviews(QWidget* parent);
    void createRepair(QWidget* parent);

    std::array<Row, rowCount> rows_{};
    std::array<VisionPreview, 4> previews_{};
    TLabel* blendLine_ = nullptr;
    VisionPreview suggested_{};
    std::array<TCheckBox*, 4> keepBoxes_{};
    TRadioButton* goalAA_ = nullptr;
    TRadioButton* goalEveryVision_ = nullptr;
    TBitBtn* applyButton_ = nullptr;
    std::array<TLabel*, resultLineCount> resultLines_{};
};
