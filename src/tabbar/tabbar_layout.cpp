// Tab lengths, rows, scrolling, tab boxes and button places of a tab bar.
#include "tabbar/tabbar_layout.h"

#include "platform/text_utf8.h"
#include "tabbar/tabbar_services.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Turns a tab bar record into canvas geometry in two stages. UpdateTabBarLayout first has the
// single-row or multi-row routine give each tab a length, a row and a position measured along the
// bar, whatever its direction. The item and button routines then map those values to x and y for
// horizontal, vertical and mirrored bars. The stages share the record, so order matters: the arrow
// flags and the New Tab button's length feed the available row length, and a canvas resize has to
// come before boxes are computed from the canvas size. Neighbouring tabs overlap by one pixel,
// which is why sums use Length - 1.
constexpr int HiddenBefore = -65535;
constexpr int HiddenAfter = 65535;
constexpr int DragEaseDistance = 24;
// Tested before a code point is dropped, so a text of 4 can still lose one and the shortest result
// is 3 code points plus the mark.
constexpr int TextCutMinimumKept = 4;
// Room a check box takes along the bar; the box itself is 8 wide, which leaves 4 pixels of gap.
constexpr int CheckBoxRoom = 12;
constexpr int CheckBoxSide = 8;
constexpr int NewTabEmptyRoom = 16;
constexpr const char* TextCutMark = "..";

bool Vertical(const TabBarRecord& record) { return record.Attributes & TabBarFlagVertical; }
bool Mirrored(const TabBarRecord& record) { return record.Attributes & TabBarFlagMirrored; }
bool NewTabShown(const TabBarRecord& record) { return record.Attributes & TabBarFlagNewTabButton; }
bool PreviousArrow(const TabBarRecord& record) { return record.Attributes & TabBarFlagPreviousArrow; }
bool NextArrow(const TabBarRecord& record) { return record.Attributes & TabBarFlagNextArrow; }

// Several tabs can be active at once: the selected ones and the current one.
bool IsActive(const TabBarRecord& record, const TabBarItem& item)
{
    return item.Selected || record.CurrentItem == &item;
}

// Length of the canvas along the bar.
int AlongLength(const TabBarRecord& record)
{
    return Vertical(record) ? TabBarCanvasHeight(record) : TabBarCanvasWidth(record);
}

// 1 + the sum of (Length - 1) of the tabs from `first` to `last`: neighbours share one pixel.
int SpanOfTabs(const TabBarRecord& record, int first, int last)
{
    // Lengths 50, 60 and 40 give 1 + 49 + 59 + 39 = 148. An empty range gives 1.
    int span = 1;
    for (int i = first; i <= last; ++i)
        span += record.Items[static_cast<size_t>(i)]->Length - 1;
    return span;
}

// Number of faded ends at the present scroll position.
int FadedEnds(const TabBarRecord& record)
{
    return (record.ScrollPosition > 0 ? 1 : 0) + (record.ScrollPosition < record.MaxScrollPosition ? 1 : 0);
}

// Breaks the tabs into rows, stretches the full rows to the row length and reports the number of
// rows, including one the New Tab button may need for itself. Multi-row bars do not scroll, so the
// scroll position is reset.
void LayoutMultiRow(TabBarRecord& record, int& rows)
{
    const int margin = TabBarDefaults.TabBarMargin;
    record.RowLength = record.LayoutLength = GetTabBarAvailableLength(record, true);
    record.ScrollPosition = 0;
    record.MaxScrollPosition = 0;
    int total = 1;
    for (auto& tab : record.Items) {
        tab->Row = 0;
        tab->Length = MeasureTabBarItem(record, *tab);
        tab->Visible = 1;
        total += tab->Length - 1;
    }
    // Row length without room for the New Tab button, which needs space only in the row where the
    // last tab ends.
    const int full = GetTabBarAvailableLength(record, false);
    std::vector<int> used{1};
    std::vector<int> counts{0};
    const size_t count = record.Items.size();
    if (record.RowLength < total) {
        for (size_t i = 0; i < count; ++i) {
            TabBarItem& tab = *record.Items[i];
            // The last tab is tested against the shorter length so that the New Tab button can
            // still follow it in the same row.
            const int available = i + 1 == count ? GetTabBarAvailableLength(record, true) : full;
            // A row must already hold a tab before a new one is opened; otherwise a tab longer
            // than the row would leave an empty row behind it.
            if (available < used.back() + tab.Length - 1 && counts.back() > 0) {
                used.push_back(1);
                counts.push_back(0);
            }
            used.back() += tab.Length - 1;
            counts.back() += 1;
            tab.Row = static_cast<int>(used.size()) - 1;
        }
    } else {
        used[0] = total;
        counts[0] = static_cast<int>(count);
    }
    const int lastRow = static_cast<int>(used.size()) - 1;
    if (used.size() > 1) {
        std::vector<int> unserved = counts;
        for (auto& tab : record.Items) {
            const size_t row = static_cast<size_t>(tab->Row);
            if (unserved[row] <= 0)
                continue;
            // Dividing what is left by the tabs still to be served spreads the rounding remainder.
            // With 10 pixels over 3 tabs the shares are 10/3 = 3, 7/2 = 3 and 4/1 = 4. The value
            // is negative for a lone tab longer than the row, which shrinks it to fit.
            const int extra = (full - used[row]) / unserved[row];
            // The last row keeps its natural lengths instead of being stretched, but may still be
            // shrunk.
            if (tab->Row == lastRow && extra >= 0)
                continue;
            tab->Length += extra;
            used[row] += extra;
            unserved[row] -= 1;
        }
    }
    std::vector<int> starts(used.size(), margin);
    for (auto& tab : record.Items) {
        const size_t row = static_cast<size_t>(tab->Row);
        tab->Position = starts[row];
        starts[row] += tab->Length - 1;
    }
    rows = static_cast<int>(used.size());
    if (NewTabShown(record)) {
        TabBarItem& newTab = record.NewTabItem;
        newTab.Visible = 1;
        // The button does not fit behind the last tab, so it moves to a row of its own and the
        // last tab is stretched to fill the row it ends. No other position changes, because no tab
        // follows that one.
        if (GetTabBarAvailableLength(record, true) < used.back()) {
            if (!record.Items.empty()) {
                TabBarItem& last = *record.Items.back();
                if (last.Row == lastRow) {
                    last.Length += full - used.back();
                    used.back() = full;
                }
            }
            // Rows are counted from 0, so the old row count is the index of the added row.
            newTab.Row = rows;
            newTab.Position = margin;
            used.push_back(newTab.Length);
            rows += 1;
        } else {
            newTab.Row = lastRow;
            newTab.Position = margin + used.back() - 1;
        }
    }
    // PlaceDraggedTab reads these lengths to find where a dragged tab has to stop.
    record.RowUsedLengths = used;
}

// Lays the tabs in one row: shortens texts if asked to, turns on the arrows when the tabs still do
// not fit, settles the scroll position and then places the tabs around it. RowLength is reduced on
// the way, first by the arrows and then by the faded ends.
void LayoutSingleRow(TabBarRecord& record)
{
    const int margin = TabBarDefaults.TabBarMargin;
    const int fade = TabBarDefaults.TabBarFadeLength;
    const int arrowLength = TabBarDefaults.TabBarArrowLength;
    record.RowLength = GetTabBarAvailableLength(record, true);
    if (record.Attributes & TabBarFlagCutTexts) {
        // FitTabBarTexts compares against RowLength, so that has to be set before this call.
        record.LayoutLength = FitTabBarTexts(record);
        if (record.LayoutLength <= record.RowLength)
            record.ScrollPosition = 0;
    }
    const int count = static_cast<int>(record.Items.size());
    for (auto& tab : record.Items) {
        tab->Length = MeasureTabBarItem(record, *tab);
        tab->Row = 0;
    }
    record.LayoutLength = SpanOfTabs(record, 0, count - 1);
    if (record.RowLength < record.LayoutLength) {
        // Both arrows appear together. They take room themselves, so the row length must be
        // computed again after the flags are set.
        record.Attributes |= TabBarFlagPreviousArrow | TabBarFlagNextArrow;
        record.RowLength = GetTabBarAvailableLength(record, true);
    }

    // The largest scroll position that still fills the row; a bar whose tabs fit never scrolls.
    record.MaxScrollPosition = 0;
    // Walks back from the last tab while the tabs still fit, keeping room for a fade unless the
    // first tab is reached. With a row of 200, a fade of 10 and four tabs of 80, two tabs span 159
    // and fit in 190, three span 238 and do not, so the maximum is 2.
    if (count > 0 && PreviousArrow(record)) {
        record.MaxScrollPosition = count - 1;
        int h = record.Items.back()->Length;
        for (int i = count - 2; i >= 0; --i) {
            const int length = record.Items[static_cast<size_t>(i)]->Length;
            if (record.RowLength - (i > 0 ? fade : 0) < h + length - 1)
                break;
            h += length - 1;
            record.MaxScrollPosition -= 1;
        }
    }

    const int current = TabBarItemIndex(record, record.CurrentItem);
    // Brings the current tab into view with the least scrolling: forward one tab at a time until
    // it fits, or straight back to it when it lies before the first shown tab. The faded ends are
    // counted anew on each turn because they depend on the scroll position.
    if (record.ShowCurrentPending && current >= 0) {
        if (record.ScrollPosition < current) {
            while (SpanOfTabs(record, record.ScrollPosition, current) > record.RowLength - FadedEnds(record) * fade &&
                   record.ScrollPosition < record.MaxScrollPosition)
                record.ScrollPosition += 1;
        } else {
            record.ScrollPosition = current;
        }
    }
    // The request is used up here even when there is no current tab, so later layouts leave the
    // user's scrolling alone.
    record.ShowCurrentPending = 0;
    // A position kept from an earlier layout may exceed the new maximum, for instance when fewer
    // tabs need scrolling.
    record.ScrollPosition = std::clamp(record.ScrollPosition, 0, record.MaxScrollPosition);
    // Must follow the clamp, since the number of faded ends depends on the final scroll position.
    record.RowLength -= FadedEnds(record) * fade;

    int start = margin;
    if (PreviousArrow(record))
        start = arrowLength + margin + (record.ScrollPosition > 0 ? fade : 0);
    for (int i = 0; i < record.ScrollPosition && i < count; ++i) {
        TabBarItem& tab = *record.Items[static_cast<size_t>(i)];
        // The tab just before the first shown one stays visible so that the fade has something to
        // cover. It ends on the start pixel: with start 40 and length 60 it gets position -19, and
        // -19 + 60 - 1 = 40.
        if (i + 1 == record.ScrollPosition) {
            tab.Visible = 1;
            tab.Position = start - tab.Length + 1;
        } else {
            tab.Visible = 0;
            tab.Position = HiddenBefore;
        }
    }
    int offset = 0;
    int next = record.ScrollPosition;
    // The tab that crosses the end of the row is still placed and visible; the loop stops after
    // it.
    while (next < count) {
        TabBarItem& tab = *record.Items[static_cast<size_t>(next)];
        tab.Position = start + offset;
        tab.Visible = 1;
        offset += tab.Length - 1;
        ++next;
        if (offset >= record.RowLength)
            break;
    }
    // One further tab is shown beyond the row end, the counterpart of the one kept before the
    // start.
    if (NextArrow(record) && next < count) {
        TabBarItem& tab = *record.Items[static_cast<size_t>(next)];
        tab.Position = start + offset;
        tab.Visible = 1;
        ++next;
    }
    for (int i = next; i < count; ++i) {
        TabBarItem& tab = *record.Items[static_cast<size_t>(i)];
        tab.Visible = 0;
        tab.Position = HiddenAfter;
    }
    if (NewTabShown(record)) {
        TabBarItem& newTab = record.NewTabItem;
        newTab.Visible = 1;
        newTab.Row = 0;
        // With arrows the button is pinned to the end of the canvas, before the popup button if
        // there is one. Without them it follows the last tab and shares a pixel with it.
        if (NextArrow(record)) {
            newTab.Position = AlongLength(record) - margin / 2 - newTab.Length;
            if (record.Attributes & TabBarFlagPopupButton)
                newTab.Position -= TabBarDefaults.TabBarArrowBreadth;
        } else {
            newTab.Position = start + offset;
        }
    }
    // Measured from the margin, so it includes the room of the previous arrow and the fade. Two
    // tabs of 50 without arrows give an offset of 98 and a used length of 99.
    record.RowUsedLengths = {start + offset - margin + 1};
}

// Eases the dragged tab from its slot towards the mouse and keeps it within the row.
void PlaceDraggedTab(TabBarRecord& record)
{
    // The row layout has just reset Position to the tab's slot, so the easing starts from the slot
    // on every layout and does not build up.
    TabBarItem& tab = *record.MovingItem;
    const int margin = TabBarDefaults.TabBarMargin;
    int along = record.MouseX;
    // An unmirrored vertical bar runs from the bottom up, so the mouse is measured from the lower
    // edge.
    if (Vertical(record))
        along = Mirrored(record) ? record.MouseY : TabBarCanvasHeight(record) - record.MouseY - 1;
    // Centres the tab on the mouse.
    const int wanted = along - tab.Length / 2;
    const int distance = std::abs(wanted - tab.Position);
    if (distance > DragEaseDistance) {
        tab.Position = wanted;
    } else {
        // The square makes the tab cling to its slot for small moves. At distance 12 the factor is
        // 0.25, so a tab at 100 wanted at 112 goes to 103; at 24 the factor reaches 1 and joins
        // the direct branch without a jump.
        const double f = std::pow(static_cast<double>(distance) / DragEaseDistance, 2.0);
        tab.Position = static_cast<int>(std::lround((1.0 - f) * tab.Position + f * wanted));
    }
    // The start limit is dropped while the row is scrolled, because there are tabs before the
    // visible ones to drag towards.
    if (PreviousArrow(record)) {
        if (record.ScrollPosition == 0)
            tab.Position = std::max(tab.Position, margin + TabBarDefaults.TabBarArrowLength);
    } else {
        tab.Position = std::max(tab.Position, margin);
    }
    // Likewise there is no end limit while more tabs follow.
    if (NextArrow(record) && record.ScrollPosition < record.MaxScrollPosition)
        return;
    const size_t row = static_cast<size_t>(std::max(0, tab.Row));
    if (row >= record.RowUsedLengths.size())
        return;
    const int used = record.RowUsedLengths[row];
    // Stops the tab where the used part of its row ends. With 200 used, a margin of 4 and a length
    // of 60, positions from 143 on become 144.
    if (used - 1 < tab.Position + tab.Length - margin + 1)
        tab.Position = used + margin - tab.Length;
}

}  // namespace

// Gives 0 while the service is not set, as the three functions after it do, so callers need no
// check of their own.
int TabBarTextWidth(const TabBarRecord& record, const std::string& text)
{
    return TabBarServices.TextWidth ? TabBarServices.TextWidth(record.Font, text) : 0;
}

int TabBarTextHeight(const TabBarRecord& record)
{
    return TabBarServices.TextHeight ? TabBarServices.TextHeight(record.Font) : 0;
}

int TabBarCanvasWidth(const TabBarRecord& record)
{
    return TabBarServices.CanvasWidth ? TabBarServices.CanvasWidth(record.Control) : 0;
}

int TabBarCanvasHeight(const TabBarRecord& record)
{
    return TabBarServices.CanvasHeight ? TabBarServices.CanvasHeight(record.Control) : 0;
}

// Depends on the arrow flags as they are now, so the result changes once LayoutSingleRow sets
// them. The New Tab button must have been measured before.
int GetTabBarAvailableLength(TabBarRecord& record, bool reserveNewTab)
{
    const int margin = TabBarDefaults.TabBarMargin;
    int length = AlongLength(record) - 2 * margin;
    // The button shares a pixel with the last tab and so costs Length - 1: 392 pixels and a button
    // of 30 leave 363.
    if (NewTabShown(record) && reserveNewTab)
        length = length + 1 - record.NewTabItem.Length;
    if (PreviousArrow(record))
        length -= TabBarDefaults.TabBarArrowLength;
    if (NextArrow(record)) {
        length -= TabBarDefaults.TabBarArrowLength;
        if (NewTabShown(record))
            length -= margin;
    }
    if (record.Attributes & TabBarFlagPopupButton)
        length -= TabBarDefaults.TabBarArrowBreadth;
    return length;
}

// Returns the length needed by the display text and its extras, held between the minimum and
// maximum. It also has a side effect: a text that is too long is cut and stored in DisplayText.
int MeasureTabBarItem(TabBarRecord& record, TabBarItem& item)
{
    const bool newTab = &item == &record.NewTabItem;
    int w = TabBarTextWidth(record, item.DisplayText);
    if (Vertical(record))
        w = static_cast<int>(std::lround(w * 1.05));
    int p = 2 * TabBarDefaults.TabBarTextPadding;
    if (!newTab) {
        if (record.Attributes & TabBarFlagCloseButtons)
            p += TabBarDefaults.TabBarCloseButtonSize + TabBarDefaults.TabBarImageSpacing - 4;
        if (record.Attributes & TabBarFlagCheckBoxes)
            p += CheckBoxRoom;
    }
    if (item.Image != TabBarNoImage) {
        p += TabBarImageSize;
        if (!item.DisplayText.empty())
            p += TabBarDefaults.TabBarImageSpacing;
    } else if (newTab && item.Text.empty()) {
        p += NewTabEmptyRoom;
    }
    // The minimum and maximum lengths do not apply to the New Tab button.
    if (newTab)
        return w + p;
    // Short tabs are widened through the padding, so the sum becomes exactly the minimum.
    if (w + p < record.MinTabLength)
        p = record.MinTabLength - w;
    if (w + p <= record.MaxTabLength)
        return w + p;
    // Cuts start from the full text, not from one already shortened. A text of fewer than 2 code
    // points is left whole, even if the tab then exceeds the maximum.
    int n = platform::CountCodePoints(item.Text);
    if (n < 2)
        return w + p;
    // At 10 pixels per character, padding 20 and a maximum of 100, a text of 10 ends at 6 code
    // points: 6 plus the two dots is 80, and 80 + 20 fits. At least one code point stays, so the
    // result can still be too long.
    do {
        n -= 1;
        w = TabBarTextWidth(record, platform::LeftCodePoints(item.Text, n) + TextCutMark);
    } while (w + p > record.MaxTabLength && n > 1);
    item.DisplayText = platform::LeftCodePoints(item.Text, n) + TextCutMark;
    return w + p;
}

// Shortens the longest tab by one code point at a time until the total fits, so long texts give
// way before short ones. The total returned can still exceed the row when no tab can be shortened
// further; LayoutSingleRow then turns on the arrows.
int FitTabBarTexts(TabBarRecord& record)
{
    struct Entry {
        TabBarItem* tab;
        int kept;
    };
    std::vector<Entry> work;
    int total = 1;
    for (auto& tab : record.Items) {
        // Starting from the full text lets cut texts grow back when there is more room.
        tab->DisplayText = tab->Text;
        tab->Length = MeasureTabBarItem(record, *tab);
        total += tab->Length - 1;
        // The tab being renamed counts towards the total but is not put up for shortening.
        if (record.RenameState.Item == tab.get())
            continue;
        work.push_back({tab.get(), platform::CountCodePoints(tab->Text)});
        // Keeps the list sorted with the longest tab in front, which the loop below relies on.
        for (size_t i = work.size() - 1; i > 0 && work[i - 1].tab->Length < work[i].tab->Length; --i)
            std::swap(work[i - 1], work[i]);
    }
    while (total > record.RowLength && !work.empty()) {
        Entry& entry = work.front();
        TabBarItem& tab = *entry.tab;
        if (entry.kept < TextCutMinimumKept || tab.Length <= record.MinTabLength) {
            work.erase(work.begin());
            continue;
        }
        entry.kept -= 1;
        tab.DisplayText = platform::LeftCodePoints(tab.Text, entry.kept) + TextCutMark;
        const int before = tab.Length;
        tab.Length = MeasureTabBarItem(record, tab);
        // The difference can be negative after a first cut, when the mark is wider than the code
        // point it replaced; the total stays right either way.
        total -= before - tab.Length;
        // Only the front tab changed, so moving it back past longer ones restores the order.
        for (size_t i = 0; i + 1 < work.size() && work[i + 1].tab->Length > work[i].tab->Length; ++i)
            std::swap(work[i], work[i + 1]);
    }
    return total;
}

int UpdateTabBarLayout(TabBarRecord& record, bool leftButtonHeld)
{
    const int margin = TabBarDefaults.TabBarMargin;
    // Arrows are decided afresh on each layout; flags left set would shorten the row in the first
    // fitting test.
    record.Attributes &= ~(TabBarFlagPreviousArrow | TabBarFlagNextArrow);
    // Derived once and then kept. A canvas 30 across with a margin of 4 gives 26, and one row of
    // 26 plus the margin gives 30 again, so a single row keeps its size.
    if (record.RowHeight == 0) {
        const int across = Vertical(record) ? TabBarCanvasWidth(record) : TabBarCanvasHeight(record);
        if (across < 2)
            record.RowHeight = TabBarTextHeight(record) + 2 * TabBarDefaults.TabBarTextPaddingAcross;
        else
            record.RowHeight = across - margin;
    }
    // Has to precede the row layout, which subtracts this length from the row.
    if (NewTabShown(record)) {
        record.NewTabItem.Length = MeasureTabBarItem(record, record.NewTabItem);
        record.NewTabItem.Row = 0;
    }
    int rows = 1;
    if (record.Attributes & TabBarFlagMultiRow)
        LayoutMultiRow(record, rows);
    else
        LayoutSingleRow(record);

    // No resize happens while the left button is held, as in a drag. RowCount keeps its old value
    // then, so a later layout with the button up catches up.
    if (rows != record.RowCount && !leftButtonHeld) {
        if (TabBarServices.StopCanvasDrawing)
            TabBarServices.StopCanvasDrawing();
        // Two rows of 26 and a margin of 4 need 56. The margin is the room into which an active
        // tab grows.
        const int across = rows * record.RowHeight + margin;
        if (TabBarServices.ResizeCanvas) {
            if (Vertical(record))
                TabBarServices.ResizeCanvas(record.Control, across, TabBarCanvasHeight(record));
            else
                TabBarServices.ResizeCanvas(record.Control, TabBarCanvasWidth(record), across);
        }
        if (TabBarServices.PostEvent)
            TabBarServices.PostEvent(record.Window, record.Control, EventTabBarResize, -1);
        if (TabBarServices.StartCanvasDrawing)
            TabBarServices.StartCanvasDrawing(record.Control);
        record.RowCount = rows;
    }

    // Runs after the slots are known and before the boxes are derived from Position.
    if (record.MovingItem && record.MovingItem != &record.NewTabItem)
        PlaceDraggedTab(record);

    for (auto& tab : record.Items) {
        // The order sets the precedence: dragged hides active, and active hides hovered.
        if (tab.get() == record.MovingItem)
            tab->State = TabBarStateDragged;
        else if (IsActive(record, *tab))
            tab->State = TabBarStateActive;
        else if (tab.get() == record.HoverItem)
            tab->State = TabBarStateHovered;
        else
            tab->State = TabBarStateNormal;
        LayoutTabBarItem(record, *tab);
    }
    record.NewTabItem.State = record.HoverItem == &record.NewTabItem ? TabBarStateHovered : TabBarStateNormal;
    LayoutTabBarItem(record, record.NewTabItem);
    LayoutTabBarButtons(record);
    record.UpdatePosted = 0;
    return 0;
}

// Maps Position, Length and Row to the box and to the places of text, close button and check box.
// Rows are stacked from the bottom or right edge, or from the top or left edge when mirrored.
void LayoutTabBarItem(TabBarRecord& record, TabBarItem& item)
{
    const auto& d = TabBarDefaults;
    const int m = d.TabBarMargin;
    const int W = TabBarCanvasWidth(record);
    const int H = TabBarCanvasHeight(record);
    const int h = TabBarTextHeight(record);
    const bool newTab = &item == &record.NewTabItem;
    const bool active = !newTab && IsActive(record, item);
    const bool mirrored = Mirrored(record);
    const int imageRoom = item.Image != TabBarNoImage ? TabBarImageSize + d.TabBarImageSpacing : 0;
    const int checkRoom = !newTab && (record.Attributes & TabBarFlagCheckBoxes) ? CheckBoxRoom : 0;
    const int close = d.TabBarCloseButtonSize;
    if (!Vertical(record)) {
        item.BoxWidth = item.Length;
        item.BoxHeight = record.RowHeight + 1;
        item.BoxX = item.Position;
        // Boxes are one pixel larger than the row height, so rows overlap by one. With a canvas of
        // 56 and rows of 26, row 0 starts at 30 and row 1 at 4.
        item.BoxY = mirrored ? record.RowHeight * item.Row - 1 : H - record.RowHeight * (item.Row + 1);
        item.PaddingX = d.TabBarTextPadding;
        item.PaddingY = d.TabBarTextPaddingAcross;
        // An active tab grows by half the margin at each end, and across the bar away from the
        // edge its row is stacked from. The larger padding cancels the shift, so the text does not
        // move along the bar.
        if (active) {
            item.BoxWidth += m;
            item.BoxHeight += m;
            item.BoxX -= m / 2;
            if (!mirrored)
                item.BoxY -= m;
            item.PaddingX += m / 2;
            item.PaddingY += m / 2;
        }
        item.CloseX = item.BoxX + item.BoxWidth - close - item.PaddingX + 3;
        item.CloseY = item.BoxY + (item.BoxHeight - close) / 2;
        // The order along the tab is image, check box, text, so the check box is found by stepping
        // back from the text.
        item.TextX = item.BoxX + item.PaddingX + imageRoom + checkRoom;
        item.TextY = item.BoxY + (item.BoxHeight - h) / 2;
        item.CheckX = item.TextX - CheckBoxRoom;
        item.CheckY = item.BoxY + (item.BoxHeight - CheckBoxSide) / 2;
        return;
    }
    item.BoxWidth = record.RowHeight + 1;
    item.BoxHeight = item.Length;
    if (mirrored) {
        item.BoxX = record.RowHeight * item.Row - 1;
        item.BoxY = item.Position;
    } else {
        item.BoxX = W - record.RowHeight * (item.Row + 1);
        // Position counts from the bottom here: on a canvas 400 high, position 4 and length 80
        // give y = 316.
        item.BoxY = H - item.Position - item.BoxHeight;
    }
    item.PaddingX = d.TabBarTextPaddingAcross;
    item.PaddingY = d.TabBarTextPadding;
    if (active) {
        item.BoxWidth += m;
        item.BoxHeight += m;
        item.BoxY -= m / 2;
        if (!mirrored)
            item.BoxX -= m;
        item.PaddingX += m / 2;
        item.PaddingY += m / 2;
    }
    item.CloseX = item.BoxX + (item.BoxWidth - close) / 2;
    if (mirrored) {
        item.CloseY = item.BoxY + item.BoxHeight - close - item.PaddingY + 3;
        // The text runs downwards, so its origin is the right side of the centred strip. For a box
        // 27 wide and text 15 high that is offset 21, against 6 in the unmirrored case.
        item.TextX = item.BoxX + (item.BoxWidth + h) / 2;
        item.TextY = item.BoxY + item.PaddingY + imageRoom + checkRoom;
        item.CheckX = item.TextX - CheckBoxRoom;
        item.CheckY = item.TextY - CheckBoxRoom;
    } else {
        item.CloseY = item.BoxY + item.PaddingY - 3;
        item.TextX = item.BoxX + (item.BoxWidth - h) / 2;
        // The text starts at the lower end and runs upwards, so the rooms are subtracted and the
        // close button sits at the top.
        item.TextY = item.BoxY + item.BoxHeight - item.PaddingY - imageRoom - checkRoom;
        item.CheckX = item.BoxX + (item.BoxWidth - CheckBoxSide) / 2;
        item.CheckY = item.TextY + 3;
    }
}

// Computes the midpoints of the buttons, not their corners. Places of arrows or a popup button
// that are not shown keep old values, so their flags must be checked before use.
void LayoutTabBarButtons(TabBarRecord& record)
{
    const auto& d = TabBarDefaults;
    const int W = TabBarCanvasWidth(record);
    const int H = TabBarCanvasHeight(record);
    const bool vertical = Vertical(record);
    const bool mirrored = Mirrored(record);
    // Shifts the midpoint onto the rows, past the margin on their free side: with height 56 and
    // margin 4 it is 30, or 26 when mirrored.
    const int a = mirrored ? -d.TabBarMargin : d.TabBarMargin;
    record.ButtonWidth = vertical ? d.TabBarArrowBreadth : d.TabBarArrowLength;
    record.ButtonHeight = vertical ? d.TabBarArrowLength : d.TabBarArrowBreadth;
    record.PopupSize = d.TabBarArrowBreadth;
    const bool popup = record.Attributes & TabBarFlagPopupButton;
    // Room taken at the end by the popup button and the New Tab button, which lie outside the next
    // arrow. With a width of 400, room 54 and an arrow 16 long, the arrow's midpoint is 400 - 8 -
    // 54 = 338.
    int endRoom = 0;
    if (NewTabShown(record))
        endRoom += record.NewTabItem.Length + d.TabBarMargin;
    if (popup)
        endRoom += record.PopupSize;
    if (!vertical) {
        const int y = (a + H) / 2;
        if (popup) {
            record.PopupX = W - record.PopupSize / 2;
            record.PopupY = y;
        }
        if (PreviousArrow(record)) {
            record.PrevArrowX = record.ButtonWidth / 2;
            record.PrevArrowY = y;
        }
        if (NextArrow(record)) {
            record.NextArrowX = W - record.ButtonWidth / 2 - endRoom;
            record.NextArrowY = y;
        }
        return;
    }
    const int x = (a + W) / 2;
    if (popup) {
        record.PopupX = x;
        record.PopupY = mirrored ? H - record.PopupSize / 2 : record.PopupSize / 2;
    }
    // An unmirrored vertical bar starts at the bottom, so the previous arrow is there and the next
    // arrow and popup button are at the top.
    if (PreviousArrow(record)) {
        record.PrevArrowX = x;
        record.PrevArrowY = mirrored ? record.ButtonHeight / 2 : H - record.ButtonHeight / 2;
    }
    if (NextArrow(record)) {
        record.NextArrowX = x;
        record.NextArrowY = mirrored ? H - record.ButtonHeight / 2 - endRoom : record.ButtonHeight / 2 + endRoom;
    }
}
