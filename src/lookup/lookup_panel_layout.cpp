// The layout of the lookup maintenance panel (see lookup_panel_layout.h).
#include "lookup/lookup_panel_layout.h"

#include <algorithm>

#include "lookup/lookup_numbers.h"
#include "lookup/lookup_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "runtime/numbers.h"

namespace {

constexpr int U = runtime::Unchanged;
constexpr int SmallestWidth = 190;
constexpr int BaseWidth = 194;
constexpr int BaseHeight = 410;
constexpr int TableButtonsBottom = 45;  // y 15 + height 30 of the table buttons
constexpr int StampHeight = 50;
constexpr int CaptionHeight = 16;

}  // namespace

// The controls down to the extra fields are placed from the top, each position derived from the
// one above, while the stamp hangs from the bottom edge. The comment field is computed last and
// takes the height left between them.
std::vector<LookupPanelPlace> PlanLookupPanelLayout(int width, int height, int kind)
{
    std::vector<LookupPanelPlace> places;
    if (width < SmallestWidth)
        return places;
    const int W = width;
    const int H = height;
    // Side margin: 0 at width 194, 10 at 254. For widths 190 to 193 the division truncates toward
    // zero, so the margin stays 0 instead of turning negative.
    const int f = (W - BaseWidth) / 6;
    // One step of vertical spacing per 20 pixels above the base height, clamped because a lower
    // panel would otherwise pull the controls over each other.
    const int c = std::max(0, (H - BaseHeight) / 20);
    const int l = f + 5;

    const int closeX = W - 16;
    const int addX = W - f - 80;
    const int addY = TableButtonsBottom + c;
    const int listCaptionWidth = addX - 2 * f - 15;
    const int listY = addY + CaptionHeight;
    // The list takes half of the extra height: at height 510, c is 5 and the list grows from 140
    // to 190.
    const int listHeight = 10 * c + 140;
    const int listBottom = listY + listHeight;
    const int nameCaptionY = listBottom + c + 5;
    const int nameWidth = W - 2 * f - 10;
    const int stampY = H - StampHeight;

    places = {
        {ControlMaintPanel, U, U, W, H},
        {ControlMaintPanelClose, closeX, U, U, U},
        {ControlMaintHeading, U, U, closeX, U},
        {ControlMaintAdd, addX, addY, U, U},
        {ControlMaintEdit, addX, addY + 30, U, U},
        {ControlMaintSave, addX, addY + 60, U, U},
        {ControlMaintDelete, addX, addY + 90, U, U},
        {ControlMaintListLabel, l, addY, listCaptionWidth, U},
        {ControlMaintList, l, listY, listCaptionWidth, listHeight},
        {ControlMaintNameLabel, l, nameCaptionY, W - f - l - 15, U},
        {ControlMaintName, l, nameCaptionY + CaptionHeight, nameWidth, U},
        {ControlMaintStamp, l, stampY, nameWidth, U},
    };

    // These two values bound the comment field; the colour and origin branches replace them to
    // make room for their own fields.
    int commentCaptionY = nameCaptionY + c + 41;
    int commentBottom = stampY;
    if (kind == LookupColours) {
        const int codeCaptionY = nameCaptionY + c / 2 + 41;
        // Placed upwards from the stamp, so the comment field has to end above the sample.
        const int sampleY = stampY - c - 60 - 10;
        const int orderX = listCaptionWidth + f + 10;
        places.push_back({ControlMaintByCode, orderX, listBottom - 32, U, U});
        places.push_back({ControlMaintAlphabetic, orderX, listBottom - 16, U, U});
        places.push_back({ControlMaintColourCodeLabel, l, codeCaptionY, U, U});
        places.push_back({ControlMaintColourCode, f + 75, codeCaptionY - 2, U, U});
        places.push_back({ControlMaintColourSample, f + 95, sampleY, U, U});
        places.push_back({ControlMaintSampleLabel, l, sampleY, U, U});
        commentCaptionY = codeCaptionY + c + 10;
        commentBottom = sampleY;
    } else if (kind == LookupOrigins) {
        const int in1CaptionY = nameCaptionY + c / 2 + 43;
        const int in2CaptionY = in1CaptionY + c / 4 + 23;
        // Narrower by the 75 pixels that the field starts further right, so its right edge lines
        // up with the name field's.
        const int fieldWidth = nameWidth - 75;
        places.push_back({ControlMaintIncludedIn1Label, l, in1CaptionY, U, U});
        places.push_back({ControlMaintIncludedIn1, f + 80, in1CaptionY - 4, fieldWidth, U});
        // Same rectangle as the text field before it; keep the two equal.
        places.push_back({ControlMaintIncludedIn1Combo, f + 80, in1CaptionY - 4, fieldWidth, U});
        places.push_back({ControlMaintIncludedIn2Label, l, in2CaptionY, U, U});
        places.push_back({ControlMaintIncludedIn2, f + 80, in2CaptionY, fieldWidth, U});
        places.push_back({ControlMaintIncludedIn2Combo, f + 80, in2CaptionY, fieldWidth, U});
        commentCaptionY = in2CaptionY + c + 25;
    }
    places.push_back({ControlMaintCommentLabel, l, commentCaptionY, W - f - l - 15, U});
    // The field ends c + 10 above its lower bound. At height 410 without extra fields the caption
    // is at 247 and the stamp at 360, giving a field from 263 to 350.
    places.push_back({ControlMaintComment, l, commentCaptionY + CaptionHeight, nameWidth,
                      commentBottom - c - commentCaptionY - 26});
    return places;
}
