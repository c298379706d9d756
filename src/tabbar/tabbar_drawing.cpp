// Painting a laid-out tab bar: tab faces by state, buttons, arrows, crosses, check boxes, caret.
#include "tabbar/tabbar_drawing.h"

#include "platform/text_utf8.h"
#include "runtime/drawing.h"
#include "tabbar/tabbar_layout.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Turns the positions and states already held in a TabBarRecord into pixels. DrawTabBar clears the
// canvas, walks the rows from the last down to row 0 and hands the tabs to DrawTabBarItem in an
// order that decides what overlaps what; edge fades, arrows and the popup button then go over the
// tabs. Tab faces and button boxes share the same gradient and outline helpers, with shades
// derived from one base colour by clamped steps. The helpers also share the current drawing mode:
// those that switch it put BlendMode back before they return, so a caller can go on drawing.
constexpr std::uint32_t StepLight = 0xFF202020;
constexpr std::uint32_t StepSmall = 0xFF101010;
constexpr std::uint32_t StepDark = 0xFF303030;
constexpr std::uint32_t StepButton = 0x404040;
constexpr std::uint32_t AlphaMask = 0xFF000000;
constexpr int InvertMask = 0xFFFFFF;
constexpr std::uint32_t DraggedAlpha = 0xC0;
constexpr std::uint32_t FadeMiddleAlpha = 0xA0;
constexpr std::uint32_t ButtonOutlineAlpha = 0x80;
constexpr std::uint32_t GlyphAlphaShown = 0x80;
constexpr std::uint32_t GlyphAlphaFaded = 0x20;
constexpr int ButtonCornerRadius = 3;
constexpr int CheckBoxSide = 9;
constexpr int CheckBoxRadius = 2;
constexpr int CheckMarkSide = 5;

int Colour(std::uint32_t colour)
{
    return static_cast<int>(colour);
}

// Replaces the alpha and does not scale it: 0xFF336699 with alpha 0x80 becomes 0x80336699.
std::uint32_t WithAlpha(std::uint32_t colour, std::uint32_t alpha)
{
    return (colour & ~AlphaMask) | ((alpha & 0xFF) << 24);
}

std::uint32_t AlphaOf(std::uint32_t colour)
{
    return colour >> 24;
}

// The mode in force between drawing steps. Code that needs another mode adds to it or replaces it,
// then restores it.
constexpr int BlendMode = runtime::DrawingModeAlphaBlend | runtime::DrawingModeTransparent;

// Fills the rounded box with a gradient from (x1, y1) to (x2, y2) through `stops`.
void FillGradientRoundBox(int x, int y, int width, int height, int radius, int x1, int y1, int x2, int y2,
                          const std::vector<std::pair<double, std::uint32_t>>& stops)
{
    runtime::DrawingMode(BlendMode | runtime::DrawingModeGradient);
    runtime::LinearGradient(x1, y1, x2, y2);
    // Clears the stops of the previous gradient, which would otherwise mix with the ones added
    // below.
    runtime::ResetGradientColors();
    for (const auto& [position, colour] : stops)
        runtime::GradientColor(position, Colour(colour));
    runtime::RoundBox(x, y, width, height, radius, radius, 0);
    runtime::DrawingMode(BlendMode);
}

void OutlineRoundBox(int x, int y, int width, int height, int radius, std::uint32_t colour)
{
    runtime::DrawingMode(BlendMode | runtime::DrawingModeOutlined);
    runtime::RoundBox(x, y, width, height, radius, radius, Colour(colour));
    runtime::DrawingMode(BlendMode);
}

// Direction of an arrow glyph.
enum class ArrowDirection { Left, Right, Up, Down };

// Previous and next point along the bar, the popup arrow across it. A vertical bar runs from
// bottom to top unless mirrored, so its previous arrow points down and its next arrow up;
// mirroring swaps them. A value of `which` that is neither previous nor next is treated as the
// popup button.
ArrowDirection DirectionOf(int which, std::uint64_t attributes)
{
    const bool vertical = attributes & TabBarFlagVertical;
    const bool mirrored = attributes & TabBarFlagMirrored;
    if (which == TabBarButtonPrevious)
        return !vertical ? ArrowDirection::Left : mirrored ? ArrowDirection::Up : ArrowDirection::Down;
    if (which == TabBarButtonNext)
        return !vertical ? ArrowDirection::Right : mirrored ? ArrowDirection::Down : ArrowDirection::Up;
    return !vertical ? ArrowDirection::Down : mirrored ? ArrowDirection::Left : ArrowDirection::Right;
}

// Indexes outside the list count as not selected, so a caller may ask for index - 1 and index + 1
// at either end.
bool IsSelectedAt(const TabBarRecord& record, int index)
{
    return index >= 0 && index < static_cast<int>(record.Items.size()) &&
           record.Items[static_cast<size_t>(index)]->Selected;
}

// The gradient stops of a tab face by its drawing state.
std::vector<std::pair<double, std::uint32_t>> FaceStops(std::uint32_t face, int state)
{
    if (state == TabBarStateNormal || state == TabBarStateHovered) {
        // Hovering lightens the base colour first, so the whole gradient shifts with it. For a
        // normal face of 0xFFD0D0D0 the channels run F0, D0, C0, A0; the close stops at 0.5 and
        // 0.6 make the visible edge across the middle.
        const std::uint32_t g =
            state == TabBarStateHovered ? AddColourClamped(face, TabBarDefaults.TabBarHoverIncrement) : face;
        return {{0.0, AddColourClamped(g, StepLight)},
                {0.5, g},
                {0.6, SubtractColourClamped(g, StepSmall)},
                {1.0, SubtractColourClamped(g, StepDark)}};
    }
    // Active and dragged tabs, and other states not matched above, get a lighter base and a
    // flatter gradient of one small step either way.
    const std::uint32_t g = AddColourClamped(face, TabBarDefaults.TabBarActiveIncrement);
    std::vector<std::pair<double, std::uint32_t>> stops = {
        {0.0, AddColourClamped(g, StepSmall)}, {0.5, g}, {1.0, SubtractColourClamped(g, StepSmall)}};
    // The dragged tab is made partly transparent so that the tabs beneath it show through.
    if (state == TabBarStateDragged)
        for (auto& stop : stops)
            stop.second = WithAlpha(stop.second, DraggedAlpha);
    return stops;
}

// The caret or selection of a renamed tab: its pixels inverted over the text (red, green and
// blue; the alpha stays), so drawing it twice restores them.
void DrawTabBarRenameCaret(TabBarRecord& record, const TabBarItem& item)
{
    // SelectionLength is signed: the selection runs from c to c + s and lies left of the caret
    // when s is negative. The min and max below put its ends in order.
    const int c = record.RenameState.Caret;
    const int s = record.RenameState.SelectionLength;
    const int x1 = TabBarTextWidth(record, platform::LeftCodePoints(item.Text, std::min(c, c + s)));
    const int x2 = TabBarTextWidth(record, platform::LeftCodePoints(item.Text, std::max(c, c + s)));
    // Starting one pixel early and adding one to the width keeps the caret visible without a
    // selection. With x1 = x2 = 20 the result is one column at TextX + 19; with 20 and 50 it is 31
    // columns.
    const int left = item.TextX + x1 - 1;
    const int width = x2 - x1 + 1;
    const int height = TabBarTextHeight(record);
    // Plot has to store the inverted pixel as it is. Under BlendMode it would be mixed with the
    // old one, and a second pass would not restore it.
    runtime::DrawingMode(runtime::DrawingModeAllChannels);
    for (int y = item.TextY; y < item.TextY + height; ++y)
        for (int x = left; x < left + width; ++x)
            runtime::Plot(x, y, runtime::Point(x, y) ^ InvertMask);
    runtime::DrawingMode(BlendMode);
}

// An arrow or popup button: its box when hovered, then its glyph.
void DrawTabBarButton(TabBarRecord& record, int which, int centreX, int centreY, int width, int height,
                      std::uint32_t glyphAlpha)
{
    const std::uint32_t text = TabBarDefaults.TabBarTextColour;
    // ExamineTabBarInput clears HoverButton for an arrow that cannot scroll further, so such an
    // arrow takes the second branch and gets no box.
    if (record.HoverButton == which) {
        DrawTabBarButtonBox(centreX - width / 2, centreY - height / 2, width, height,
                            record.PressedButton == which ? -1 : 1, TabBarDefaults.TabBarFaceColour,
                            record.Attributes & TabBarFlagVertical);
        DrawTabBarArrow(centreX, centreY, which, text, record.Attributes);
    } else {
        DrawTabBarArrow(centreX, centreY, which, WithAlpha(text, glyphAlpha), record.Attributes);
    }
}

void DrawTabBarFades(TabBarRecord& record, int W, int H)
{
    const auto& d = TabBarDefaults;
    const bool vertical = record.Attributes & TabBarFlagVertical;
    const bool mirrored = record.Attributes & TabBarFlagMirrored;
    const int fade = d.TabBarFadeLength;
    // The background colour from clear to solid. Each gradient below starts on the side of the
    // tabs and ends solid towards the arrow, so tabs seem to slide under it.
    const std::vector<std::pair<double, std::uint32_t>> stops = {
        {0.0, WithAlpha(d.TabBarBackColour, 0)},
        {0.5, WithAlpha(d.TabBarBackColour, FadeMiddleAlpha)},
        {1.0, WithAlpha(d.TabBarBackColour, 0xFF)}};
    auto fill = [&](int x, int y, int w, int h, int x1, int y1, int x2, int y2) {
        FillGradientRoundBox(x, y, w, h, 0, x1, y1, x2, y2, stops);
    };
    // The covered length from the edge of the bar. With margin 4, arrow length 12 and fade 20, e
    // is 36: the previous side of a horizontal bar is clear at x 36 and solid at x 16.
    int e = d.TabBarMargin + d.TabBarArrowLength + fade;
    if ((record.Attributes & TabBarFlagPreviousArrow) && record.ScrollPosition > 0) {
        if (!vertical)
            fill(0, 0, e, H, e, 0, e - fade, 0);
        else if (mirrored)
            fill(0, 0, W, e, 0, e, 0, e - fade);
        else
            fill(0, H - e, W, e, 0, H - e, 0, H - e + fade);
    }
    // Drawn while there is something left to scroll to. The new-tab item and popup button lie on
    // this side too, so e grows to cover them; the previous side is already painted and is not
    // affected. With the numbers above and a new-tab length of 24, e becomes 36 + 24 + 4 = 64.
    if ((record.Attributes & TabBarFlagNextArrow) && record.ScrollPosition < record.MaxScrollPosition) {
        if (record.Attributes & TabBarFlagNewTabButton)
            e += record.NewTabItem.Length + d.TabBarMargin;
        if (record.Attributes & TabBarFlagPopupButton)
            e += d.TabBarArrowBreadth;
        if (!vertical)
            fill(W - e, 0, e, H, W - e, 0, W - e + fade, 0);
        else if (mirrored)
            fill(0, H - e, W, e, 0, H - e, 0, H - e + fade);
        else
            fill(0, 0, W, e, 0, e, 0, e - fade);
    }
}

}  // namespace

std::uint32_t AddColourClamped(std::uint32_t colour, std::uint32_t step)
{
    std::uint32_t result = colour & AlphaMask;
    // Channels are added one at a time so that an overflow cannot carry into the next one.
    // 0xFFF01020 plus 0x202020 gives 0xFFFF3040: F0 + 20 is held at FF.
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t sum = ((colour >> shift) & 0xFF) + ((step >> shift) & 0xFF);
        result |= std::min<std::uint32_t>(sum, 0xFF) << shift;
    }
    return result;
}

std::uint32_t SubtractColourClamped(std::uint32_t colour, std::uint32_t step)
{
    std::uint32_t result = colour & AlphaMask;
    for (int shift = 0; shift < 24; shift += 8) {
        // The difference is signed on purpose: 0x10 - 0x30 must come out negative to be held at 0,
        // whereas an unsigned result would wrap to a huge value.
        const int difference = static_cast<int>((colour >> shift) & 0xFF) - static_cast<int>((step >> shift) & 0xFF);
        result |= static_cast<std::uint32_t>(std::max(difference, 0)) << shift;
    }
    return result;
}

int DrawTabBar(TabBarRecord& record)
{
    const auto& d = TabBarDefaults;
    const int W = TabBarCanvasWidth(record);
    const int H = TabBarCanvasHeight(record);
    const bool vertical = record.Attributes & TabBarFlagVertical;
    const bool mirrored = record.Attributes & TabBarFlagMirrored;
    const bool nextArrow = record.Attributes & TabBarFlagNextArrow;
    const bool newTab = record.Attributes & TabBarFlagNewTabButton;
    runtime::DrawingFont(record.Font);
    // The background replaces the old pixels, alpha included. Blending a partly transparent colour
    // would let the previous picture show through.
    runtime::DrawingMode(runtime::DrawingModeAllChannels);
    runtime::Box(0, 0, W, H, Colour(d.TabBarBackColour));
    runtime::DrawingMode(BlendMode);

    const int count = static_cast<int>(record.Items.size());
    // Row 0 lies next to the base line and is painted last, over the lower ends of the rows behind
    // it. The max gives one pass even when RowCount is 0, so the base line and new-tab item are
    // still drawn.
    for (int row = std::max(record.RowCount, 1) - 1; row >= 0; --row) {
        // Backwards through the list, so where neighbours overlap the earlier tab lies on top.
        // Active and dragged tabs are left for later in the same row.
        for (int i = count - 1; i >= 0; --i) {
            TabBarItem& tab = *record.Items[static_cast<size_t>(i)];
            if (tab.Visible && tab.Row == row && tab.State != TabBarStateActive && tab.State != TabBarStateDragged)
                DrawTabBarItem(record, tab);
        }
        // Without a next arrow the new-tab item belongs to its row. With one it has to wait until
        // after the fades, which would cover it.
        if (newTab && record.NewTabItem.Row == row && !nextArrow)
            DrawTabBarItem(record, record.NewTabItem);
        // The line goes between the inactive and the active tabs of row 0: it crosses the former,
        // while the latter cover it and look joined to the area beyond.
        if (row == 0 && (record.Attributes & TabBarFlagBaseLine)) {
            const int border = Colour(d.TabBarBorderColour);
            if (!vertical)
                runtime::Line(0, mirrored ? 0 : H - 1, W, 1, border);
            else
                runtime::Line(mirrored ? 0 : W - 1, 0, 1, H, border);
        }
        for (int i = count - 1; i >= 0; --i) {
            TabBarItem& tab = *record.Items[static_cast<size_t>(i)];
            if (tab.Visible && tab.Row == row && tab.State == TabBarStateActive)
                DrawTabBarItem(record, tab);
        }
        // The dragged tab comes last in its row, above its neighbours and the active tab. The
        // new-tab item is excluded because it is drawn elsewhere.
        if (record.MovingItem && record.MovingItem != &record.NewTabItem && record.MovingItem->Row == row)
            DrawTabBarItem(record, *record.MovingItem);
    }

    // The fades must follow all tabs and precede the arrows, or they would dim the glyphs.
    DrawTabBarFades(record, W, H);
    if (record.Attributes & TabBarFlagPreviousArrow)
        DrawTabBarButton(record, TabBarButtonPrevious, record.PrevArrowX, record.PrevArrowY, record.ButtonWidth,
                         record.ButtonHeight, record.ScrollPosition < 1 ? GlyphAlphaFaded : GlyphAlphaShown);
    if (nextArrow)
        DrawTabBarButton(record, TabBarButtonNext, record.NextArrowX, record.NextArrowY, record.ButtonWidth,
                         record.ButtonHeight,
                         record.ScrollPosition < record.MaxScrollPosition ? GlyphAlphaShown : GlyphAlphaFaded);
    if (newTab && nextArrow)
        DrawTabBarItem(record, record.NewTabItem);
    if (record.Attributes & TabBarFlagPopupButton)
        DrawTabBarButton(record, TabBarButtonPopup, record.PopupX, record.PopupY, record.PopupSize, record.PopupSize,
                         GlyphAlphaShown);
    return 0;
}

void DrawTabBarItem(TabBarRecord& record, TabBarItem& item)
{
    const auto& d = TabBarDefaults;
    const int r = record.CornerRadius;
    const bool vertical = record.Attributes & TabBarFlagVertical;
    const bool mirrored = record.Attributes & TabBarFlagMirrored;
    const bool isNewTab = &item == &record.NewTabItem;
    // Local copies, enlarged below for the face alone. Image, text, check box and cross keep using
    // the item's own stored positions.
    int x = item.BoxX, y = item.BoxY, w = item.BoxWidth, h = item.BoxHeight;
    if (!vertical) {
        // The face is longer than the box by the corner radius, which pushes the rounded corners
        // on the base line side out of the tab. With BoxY 2, BoxHeight 24 and r 4, the face is 28
        // high and starts at y 2, or at y -3 when mirrored.
        h += r;
        if (mirrored)
            y = item.BoxY - r - 1;
    } else {
        w += r;
        if (mirrored)
            x = item.BoxX - r - 1;
    }
    if (item.Selected && !isNewTab) {
        // Selected neighbours each give up half a margin where they meet, which keeps them apart.
        // In a horizontal bar with margin 4, a face at x 50 and width 80 between two selected tabs
        // becomes x 52, width 76.
        const int index = TabBarItemIndex(record, &item);
        if (IsSelectedAt(record, index + 1))
            w -= d.TabBarMargin / 2;
        if (IsSelectedAt(record, index - 1)) {
            x += d.TabBarMargin / 2;
            w -= d.TabBarMargin / 2;
        }
    }
    // The gradient runs from top to bottom in a horizontal bar, mirrored or not. In a vertical bar
    // it runs across, starting at the side away from the base line.
    int x1 = x, y1 = y, x2 = x, y2 = y + h;
    if (vertical) {
        y2 = y;
        x1 = mirrored ? x + w : x;
        x2 = mirrored ? x : x + w;
    }
    FillGradientRoundBox(x, y, w, h, r, x1, y1, x2, y2, FaceStops(item.FaceColour, item.State));
    OutlineRoundBox(x, y, w, h, r, d.TabBarBorderColour);

    const int text = Colour(item.TextColour);
    if (!vertical) {
        if (item.DrawImage != TabBarNoImage)
            runtime::DrawImage(item.DrawImage, item.BoxX + item.PaddingX, item.BoxY + (item.BoxHeight - TabBarImageSize) / 2);
        runtime::DrawText(item.TextX, item.TextY, item.DisplayText, text, 0);
        // Must follow the text, since the caret inverts pixels that are already drawn.
        if (record.RenameState.Item == &item)
            DrawTabBarRenameCaret(record, item);
    } else {
        if (item.DrawImage != TabBarNoImage) {
            // The image stands where the rotated text begins: at the top when mirrored, otherwise
            // at the bottom. With BoxY 10, BoxHeight 100, PaddingY 4 and an image size of 16, the
            // latter is y 90.
            const int imageY = mirrored ? item.BoxY + item.PaddingY
                                        : item.BoxY + item.BoxHeight - item.PaddingY - TabBarImageSize;
            runtime::DrawImage(item.DrawImage, item.BoxX + (item.BoxWidth - TabBarImageSize) / 2, imageY);
        }
        runtime::DrawRotatedText(item.TextX, item.TextY, item.DisplayText, mirrored ? 270.0 : 90.0, text);
    }
    if (isNewTab)
        return;
    if (record.Attributes & TabBarFlagCheckBoxes) {
        const bool hovered = record.HoverItem == &item && record.HoverCheckItem;
        OutlineRoundBox(item.CheckX, item.CheckY, CheckBoxSide, CheckBoxSide, CheckBoxRadius,
                        hovered ? item.TextColour : d.TabBarBorderColour);
        // The mark is inset by 2 in a box of 9, so a side of 5 leaves 2 pixels free all round. Its
        // gradient runs along the diagonal and is strongest in the middle.
        if (item.Checked)
            FillGradientRoundBox(item.CheckX + 2, item.CheckY + 2, CheckMarkSide, CheckMarkSide, 0, item.CheckX + 2,
                                 item.CheckY + 2, item.CheckX + 7, item.CheckY + 7,
                                 {{0.0, WithAlpha(item.TextColour, 0x80)},
                                  {0.5, WithAlpha(item.TextColour, 0xC0)},
                                  {1.0, WithAlpha(item.TextColour, 0x80)}});
    }
    if (record.Attributes & TabBarFlagCloseButtons) {
        const int size = d.TabBarCloseButtonSize;
        // The box looks pressed while the mouse is over the cross on which the press began;
        // elsewhere a hovered cross looks raised.
        if (record.HoverItem == &item && record.HoverCloseItem)
            DrawTabBarButtonBox(item.CloseX, item.CloseY, size, size,
                                record.PressCloseItem && record.PressTarget == &item ? -1 : 1, item.FaceColour,
                                vertical);
        // An inset of 3 on each side: a button size of 14 gives a cross of 8.
        DrawTabBarCloseCross(item.CloseX + 3, item.CloseY + 3, size - 6, item.TextColour);
    }
}

void DrawTabBarButtonBox(int x, int y, int width, int height, int look, std::uint32_t colour, bool vertical)
{
    if (look == 0)
        return;
    const std::uint32_t light = AddColourClamped(colour, StepButton);
    const std::uint32_t dark = SubtractColourClamped(colour, StepButton);
    // Raised and pressed differ in the direction of the shading alone. For 0xFFD0D0D0 the light
    // end is FF, held from 110, and the dark end 90.
    const std::vector<std::pair<double, std::uint32_t>> stops =
        look > 0 ? std::vector<std::pair<double, std::uint32_t>>{{0.0, light}, {0.5, colour}, {1.0, dark}}
                 : std::vector<std::pair<double, std::uint32_t>>{{0.0, dark}, {0.5, colour}, {1.0, light}};
    if (vertical)
        FillGradientRoundBox(x, y, width, height, ButtonCornerRadius, x, y, x + width, y, stops);
    else
        FillGradientRoundBox(x, y, width, height, ButtonCornerRadius, x, y, x, y + height, stops);
    OutlineRoundBox(x, y, width, height, ButtonCornerRadius,
                    WithAlpha(TabBarDefaults.TabBarBorderColour, ButtonOutlineAlpha));
}

void DrawTabBarArrow(int cx, int cy, int which, std::uint32_t colour, std::uint64_t attributes)
{
    const int full = Colour(colour);
    // A quarter of the alpha, 0x80 giving 0x20, for lines beside the solid shape that soften its
    // stepped edges.
    const int soft = Colour(WithAlpha(colour, AlphaOf(colour) / 4));
    const int rows = TabBarDefaults.TabBarArrowSize;
    runtime::DrawingMode(BlendMode);
    switch (DirectionOf(which, attributes)) {
    case ArrowDirection::Left:
        // Column d is 2 * d high, so the triangle grows from its tip: 2 pixels at cx - 2 up to 10
        // at cx + 2 for 5 columns. The other directions are the same shape turned.
        for (int d = 1; d <= rows; ++d)
            runtime::Line(cx - 3 + d, cy - d, 1, 2 * d, full);
        // The soft lines run one pixel outside the slanted edges. Their ends are fixed and fit a
        // TabBarArrowSize of 5, so a change of that size needs these offsets changed in all four
        // cases.
        runtime::LineXY(cx - 3, cy - 1, cx + 2, cy - 6, soft);
        runtime::LineXY(cx - 3, cy, cx + 2, cy + 5, soft);
        break;
    case ArrowDirection::Right:
        for (int d = 1; d <= rows; ++d)
            runtime::Line(cx + 2 - d, cy - d, 1, 2 * d, full);
        runtime::LineXY(cx + 2, cy - 1, cx - 3, cy - 6, soft);
        runtime::LineXY(cx + 2, cy, cx - 3, cy + 5, soft);
        break;
    case ArrowDirection::Down:
        for (int d = 1; d <= rows; ++d)
            runtime::Line(cx - d, cy + 2 - d, 2 * d, 1, full);
        runtime::LineXY(cx - 1, cy + 2, cx - 6, cy - 3, soft);
        runtime::LineXY(cx, cy + 2, cx + 5, cy - 3, soft);
        break;
    case ArrowDirection::Up:
        for (int d = 1; d <= rows; ++d)
            runtime::Line(cx - d, cy - 3 + d, 2 * d, 1, full);
        runtime::LineXY(cx - 1, cy - 3, cx - 6, cy + 2, soft);
        runtime::LineXY(cx, cy - 3, cx + 5, cy + 2, soft);
        break;
    }
}

void DrawTabBarCloseCross(int x, int y, int n, std::uint32_t colour)
{
    const int soft = Colour(WithAlpha(colour, AlphaOf(colour) / 4));
    runtime::DrawingMode(BlendMode);
    // Each diagonal has a soft line one pixel to either side. For n = 8 the falling stroke goes
    // from (x, y) to (x + 7, y + 7), its soft lines from (x, y + 1) to (x + 6, y + 7) and from (x
    // + 1, y) to (x + 7, y + 6).
    runtime::LineXY(x, y + 1, x + n - 2, y + n - 1, soft);
    runtime::LineXY(x + 1, y, x + n - 1, y + n - 2, soft);
    runtime::LineXY(x, y + n - 2, x + n - 2, y, soft);
    runtime::LineXY(x + 1, y + n - 1, x + n - 1, y + 1, soft);
    // The full strokes come last so that the soft lines do not tint them where they cross.
    runtime::LineXY(x, y, x + n - 1, y + n - 1, Colour(colour));
    runtime::LineXY(x, y + n - 1, x + n - 1, y, Colour(colour));
}
