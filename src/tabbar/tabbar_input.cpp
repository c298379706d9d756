// Hover, clicks, wheel, arrows, dragging and renaming on a tab bar, and the events they post.
#include "tabbar/tabbar_input.h"

#include "platform/text_utf8.h"
#include "runtime/keys.h"
#include "tabbar/tabbar_drawing.h"
#include "tabbar/tabbar_layout.h"
#include "tabbar/tabbar_operations.h"
#include "tabbar/tabbar_services.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Turns mouse and keyboard input into changes of a TabBarRecord and into posted events.
// ProcessTabBarRawInput opens the canvas, lets ExamineTabBarInput interpret the input, then
// refreshes the layout and repaints. Within ExamineTabBarInput the order matters: hover is found
// afresh, buttons may take it away from a tab, the hovered item reacts, renaming sees the input
// next, and press state is cleared last, before a drag is carried on. Hover fields live for one
// input, while press, drag and rename fields carry over to later ones. ProcessTabBarCustomEvent
// handles scroll and update events and repaints through RedrawTabBar.
constexpr int DragThreshold = 4;
constexpr int CheckBoxHitSide = 9;
constexpr int CharacterFirstPrintable = 0x20;
constexpr int CharacterDelete = 0x7F;
// A second data value that ProcessTabBarCustomEvent takes as scrolling forward, beside
// TabBarButtonNext.
constexpr std::int64_t TabBarScrollNextData = 0x80000000LL;

void PostTabBarEvent(TabBarRecord& record, int type, std::int64_t data)
{
    // The callback is optional; without it the record still changes but no event goes out.
    if (TabBarServices.PostEvent)
        TabBarServices.PostEvent(record.Window, record.Control, type, data);
}

// False for null as well as for the new-tab item, so a true result also means the pointer can be
// used.
bool IsTab(const TabBarRecord& record, const TabBarItem* item)
{
    return item && item != &record.NewTabItem;
}

bool MouseInItemBox(const TabBarRecord& record, const TabBarItem& item)
{
    // The hit area is one pixel smaller than the box each way: x 10 and width 80 accept x 10 to
    // 88.
    return IsMouseInTabBarBox(record, item.BoxX, item.BoxY, item.BoxWidth - 1, item.BoxHeight - 1);
}

// 1 when the mouse lies in the button box centred on (x, y).
bool MouseOnButton(const TabBarRecord& record, int x, int y, int width, int height)
{
    // The same centre and halving as in DrawTabBarButton, so the hit area matches the box drawn
    // there.
    return IsMouseInTabBarBox(record, x - width / 2, y - height / 2, width, height);
}

// The arrow and popup buttons: hover, press and the scrolling on release.
void ExamineTabBarButtons(TabBarRecord& record, const TabBarInput& input)
{
    if (record.Attributes & TabBarFlagPreviousArrow) {
        // The wheel scrolls wherever the mouse is. From position 2 with direction -1, a delta of 1
        // gives 1 and a delta of 5 is held at 0. MaxScrollPosition must not be negative, as
        // std::clamp needs ordered bounds.
        if (input.Kind == TabBarInputWheel)
            record.ScrollPosition = std::clamp(
                record.ScrollPosition + TabBarDefaults.TabBarWheelDirection * input.WheelDelta, 0,
                record.MaxScrollPosition);
        if (MouseOnButton(record, record.PrevArrowX, record.PrevArrowY, record.ButtonWidth, record.ButtonHeight)) {
            record.HoverButton = TabBarButtonPrevious;
            // The button takes the hover from a tab lying beneath it, so ExamineTabBarInput does
            // not also treat the input as a click on that tab.
            record.HoverItem = nullptr;
            if (input.Kind == TabBarInputLeftDown)
                record.PressedButton = TabBarButtonPrevious;
            // A release scrolls by one step if the press began on the same button. PressedButton
            // is still set here, because ExamineTabBarInput clears it after this call.
            if (input.Kind == TabBarInputLeftUp && record.PressedButton == TabBarButtonPrevious &&
                record.ScrollPosition > 0)
                record.ScrollPosition -= 1;
        }
        if (MouseOnButton(record, record.NextArrowX, record.NextArrowY, record.ButtonWidth, record.ButtonHeight)) {
            record.HoverButton = TabBarButtonNext;
            record.HoverItem = nullptr;
            if (input.Kind == TabBarInputLeftDown)
                record.PressedButton = TabBarButtonNext;
            if (input.Kind == TabBarInputLeftUp && record.PressedButton == TabBarButtonNext &&
                record.ScrollPosition < record.MaxScrollPosition)
                record.ScrollPosition += 1;
        }
    }
    if ((record.Attributes & TabBarFlagPopupButton) &&
        MouseOnButton(record, record.PopupX, record.PopupY, record.PopupSize, record.PopupSize)) {
        record.HoverButton = TabBarButtonPopup;
        record.HoverItem = nullptr;
        if (input.Kind == TabBarInputLeftDown)
            record.PressedButton = TabBarButtonPopup;
        if (input.Kind == TabBarInputLeftUp && record.PressedButton == TabBarButtonPopup)
            PostTabBarEvent(record, EventTabBarPopupButton, -1);
    }
}

// A press, release or click on the hovered tab or new-tab item.
void ExamineHoveredItem(TabBarRecord& record, const TabBarInput& input)
{
    TabBarItem* item = record.HoverItem;
    const bool tab = IsTab(record, item);
    // The close cross and check box of a tab do not react while it is being renamed.
    const bool renamed = record.RenameState.Item == item;
    const int index = TabBarItemIndex(record, item);
    if (tab && !renamed && (record.Attributes & TabBarFlagCloseButtons) &&
        IsMouseInTabBarBox(record, item->CloseX, item->CloseY, TabBarDefaults.TabBarCloseButtonSize,
                           TabBarDefaults.TabBarCloseButtonSize)) {
        record.HoverCloseItem = item;
        if (input.Kind == TabBarInputLeftDown)
            record.PressCloseItem = item;
        // Both press and release must fall on the same cross. The tab is not removed here; the
        // event merely reports its index.
        if (input.Kind == TabBarInputLeftUp && record.PressCloseItem == item) {
            record.EventItem = index;
            PostTabBarEvent(record, EventTabBarCloseItem, index);
        }
    }
    if (tab && !renamed && (record.Attributes & TabBarFlagCheckBoxes) &&
        IsMouseInTabBarBox(record, item->CheckX, item->CheckY, CheckBoxHitSide, CheckBoxHitSide)) {
        record.HoverCheckItem = item;
        if (input.Kind == TabBarInputLeftDown)
            record.PressCheckItem = item;
        // As with the cross, a release elsewhere leaves the check box unchanged.
        if (input.Kind == TabBarInputLeftUp && record.PressCheckItem == item) {
            record.EventItem = index;
            PostTabBarEvent(record, EventTabBarCheckBox, index);
            item->Checked = item->Checked ? 0 : 1;
        }
    }
    record.EventItem = tab ? index : TabBarPosNewTab;

    switch (input.Kind) {
    case TabBarInputDoubleClick:
        // OldText serves Escape and the comparison in EndTabBarRename. HandleTabBarTextEdit
        // receives this same double-click afterwards, finds Item set and selects the whole text.
        if (tab && (record.Attributes & TabBarFlagRename)) {
            record.RenameState.Item = item;
            record.RenameState.OldText = item->Text;
        }
        break;
    case TabBarInputMouseMove:
        // A press becomes a drag once the mouse is more than 4 pixels away on either axis: pressed
        // at x 100, x 104 is still a click and x 105 a drag.
        if (record.PressItem && (std::abs(record.MouseX - record.PressX) > DragThreshold ||
                                 std::abs(record.MouseY - record.PressY) > DragThreshold))
            record.MovingItem = record.PressItem;
        break;
    case TabBarInputLeftDown:
        record.PressTarget = item;
        // The new-tab item reacts to the press itself, and it is neither selected nor dragged.
        if (!tab) {
            PostTabBarEvent(record, EventTabBarNewItem, TabBarPosNewTab);
            break;
        }
        // A press on the cross or check box, noted above during this same call, must not select
        // the tab or prepare a drag.
        if (record.PressCloseItem || record.PressCheckItem)
            break;
        // Control toggles this tab and leaves the others as they are. A plain press clears all
        // selections first and posts a change if the tab was not already current.
        if ((record.Attributes & TabBarFlagMultiSelect) && (input.Modifiers & runtime::ModifierControl)) {
            if (item->Selected)
                DeselectTabBarItem(record, item);
            else
                SelectTabBarItem(record, item);
            PostTabBarEvent(record, EventTabBarChange, index);
        } else {
            for (auto& other : record.Items)
                other->Selected = 0;
            if (record.CurrentItem != item)
                PostTabBarEvent(record, EventTabBarChange, index);
            SelectTabBarItem(record, item);
        }
        // Remembers where a possible drag starts. Renaming blocks this even when the press lands
        // on another tab, since HandleTabBarTextEdit ends the renaming after this method.
        if (!(record.Attributes & TabBarFlagFixedOrder) && !record.RenameState.Item) {
            record.PressItem = item;
            record.PressX = record.MouseX;
            record.PressY = record.MouseY;
        }
        break;
    case TabBarInputMiddleDown:
        record.PressTarget = item;
        break;
    case TabBarInputMiddleUp:
        // Closing by middle click needs press and release on the same tab. Dropping the drag
        // pointers stops a move of a tab that is about to be closed.
        if (TabBarDefaults.TabBarMiddleClickClose == 1 && record.PressTarget == item && tab && !renamed) {
            PostTabBarEvent(record, EventTabBarCloseItem, record.EventItem);
            record.MovingItem = nullptr;
            record.PressItem = nullptr;
        }
        break;
    default:
        break;
    }
}

// Moves the dragged tab past the neighbours the mouse has passed; posts the move.
void DragTabBarItem(TabBarRecord& record)
{
    TabBarItem* dragged = record.MovingItem;
    record.EventItem = dragged->Handle;
    const bool vertical = record.Attributes & TabBarFlagVertical;
    const bool mirrored = record.Attributes & TabBarFlagMirrored;
    // The mouse position measured along the bar from its start. An unmirrored vertical bar starts
    // at the bottom, so y is counted from the canvas height upwards.
    int along = record.MouseX;
    if (vertical)
        along = mirrored ? record.MouseY : TabBarCanvasHeight(record) - record.MouseY;
    // Rows are laid end to end on one long line. With 3 rows of height 24, margin 4 and mouse y
    // 16, rows is 0.5: unmirrored floor(3 - 0.5) is row 2, mirrored it is row 0. With RowLength
    // 300 and x 50, row 2 gives along = 650. The height test also prevents a division by zero.
    if ((record.Attributes & TabBarFlagMultiRow) && record.RowHeight > 0 && record.RowCount > 0) {
        const double across = (vertical ? record.MouseX : record.MouseY) - TabBarDefaults.TabBarMargin;
        const double rows = across / record.RowHeight;
        int row = static_cast<int>(std::floor(mirrored ? rows : record.RowCount - rows));
        // A mouse above or below the bar counts as being in the nearest row.
        row = std::clamp(row, 0, record.RowCount - 1);
        along += record.RowLength * row;
    }
    // Tab starts on the same long line as `along`, so tabs in different rows can be compared
    // directly.
    auto startOf = [&](const TabBarItem& tab) { return tab.Position + record.RowLength * tab.Row; };

    int index = TabBarItemIndex(record, dragged);
    if (index < 0)
        return;
    // One fast movement may pass several tabs, hence the loop. With the dragged tab at 0 and 80
    // long, the next at 80 and 50 long, and along = 90, they swap: next moves to 0 and the dragged
    // tab to 50.
    while (index + 1 < static_cast<int>(record.Items.size())) {
        TabBarItem& next = *record.Items[static_cast<size_t>(index + 1)];
        if (startOf(next) >= along)
            break;
        // Swaps the list entries, not the tabs themselves, so `next` and `dragged` still refer to
        // the same tabs below.
        std::swap(record.Items[static_cast<size_t>(index)], record.Items[static_cast<size_t>(index + 1)]);
        next.Position = dragged->Position;
        dragged->Position = next.Position + next.Length;
        index += 1;
        record.SwapFlag = EventTabBarItemMoved;
        record.EventItem = index;
    }
    // One input moves the tab in one direction only; going back after a forward move could undo
    // it.
    if (record.SwapFlag == 0) {
        // Stops one tab before the scroll position, so a drag does not run on through the tabs
        // scrolled out of view.
        while (index - 1 >= 0 && index - 1 >= record.ScrollPosition - 1) {
            TabBarItem& previous = *record.Items[static_cast<size_t>(index - 1)];
            // The shorter length keeps the swap stable. With the previous tab at 0 and 100 long
            // and a dragged tab 60 long, the swap waits until along is below 60. The other tab
            // then starts at 60, which the forward loop does not count as passed. A limit of 100
            // would swap at 80 and swap back on the next input.
            if (along >= startOf(previous) + std::min(previous.Length, dragged->Length))
                break;
            std::swap(record.Items[static_cast<size_t>(index)], record.Items[static_cast<size_t>(index - 1)]);
            dragged->Position = previous.Position;
            previous.Position = dragged->Position + dragged->Length;
            index -= 1;
            record.SwapFlag = EventTabBarItemMoved;
            record.EventItem = index;
        }
    }
    // One event with the final index, however many neighbours were passed.
    if (record.SwapFlag == EventTabBarItemMoved)
        PostTabBarEvent(record, EventTabBarItemMoved, record.EventItem);
}

// Removes the selected characters of the renamed text and clears the selection.
void DeleteRenameSelection(TabBarRenameState& rename)
{
    if (rename.SelectionLength == 0)
        return;
    // A selection to the left is turned round first: caret 5 with length -3 becomes caret 2 with
    // length 3. The caret so ends up where the removed text began.
    if (rename.SelectionLength < 0) {
        rename.Caret += rename.SelectionLength;
        rename.SelectionLength = -rename.SelectionLength;
    }
    std::string& text = rename.Item->Text;
    // Caret and length count characters while erase works on bytes, so both ends are converted
    // before the text changes.
    const size_t from = platform::CodePointOffset(text, rename.Caret);
    const size_t to = platform::CodePointOffset(text, rename.Caret + rename.SelectionLength);
    text.erase(from, to - from);
    rename.SelectionLength = 0;
}

// Callers delete the selection first and copy Text to DisplayText afterwards. The caret advances
// by characters, not bytes, and ends behind the inserted text.
void InsertRenameText(TabBarRenameState& rename, const std::string& inserted)
{
    std::string& text = rename.Item->Text;
    text.insert(platform::CodePointOffset(text, rename.Caret), inserted);
    rename.Caret += platform::CountCodePoints(inserted);
}

// The character boundary of the renamed text nearest to the mouse; on a tie the later one.
int NearestTextBoundary(const TabBarRecord& record)
{
    const TabBarItem& item = *record.RenameState.Item;
    const int n = platform::CountCodePoints(item.Text);
    int best = n;
    long bestDistance = -1;
    // Going down from the end with a strict comparison lets the later boundary win a tie: with
    // boundaries at 0, 10 and 20 and the mouse at 15, the answer is 2. A bestDistance of -1 means
    // that nothing has been measured yet.
    for (int k = n; k >= 0; --k) {
        const int x = item.TextX + TabBarTextWidth(record, platform::LeftCodePoints(item.Text, k));
        const long distance = std::lround(std::fabs(static_cast<double>(record.MouseX - x)));
        if (bestDistance < 0 || distance < bestDistance) {
            best = k;
            bestDistance = distance;
        }
    }
    return best;
}

// Ends renaming; a changed text is reported with the tab's index.
void EndTabBarRename(TabBarRecord& record)
{
    TabBarItem* item = record.RenameState.Item;
    // Makes a call harmless when no tab is being renamed.
    if (!item)
        return;
    item->DisplayText = item->Text;
    if (item->Text != record.RenameState.OldText)
        PostTabBarEvent(record, EventTabBarItemRenamed, TabBarItemIndex(record, item));
    // Cleared after the event, which still needs the tab to look up its index.
    record.RenameState.Item = nullptr;
    record.RenameState.MouseSelecting = 0;
}

// Keeps caret and selection within the text of `n` characters.
void HoldRenameWithinText(TabBarRenameState& rename, int n)
{
    // The caret is held first because the limits of the selection depend on it. For n = 4, caret 6
    // and length -5 become caret 4 and length -4.
    rename.Caret = std::clamp(rename.Caret, 0, n);
    rename.SelectionLength = std::clamp(rename.SelectionLength, -rename.Caret, n - rename.Caret);
}

// The key presses of renaming. Returns 0 when the key ended renaming.
int HandleTabBarRenameKey(TabBarRecord& record, const TabBarInput& input)
{
    TabBarRenameState& rename = record.RenameState;
    std::string& text = rename.Item->Text;
    const int n = platform::CountCodePoints(text);
    const bool shift = input.Modifiers & runtime::ModifierShift;
    const bool control = input.Modifiers & runtime::ModifierControl;
    switch (input.Key) {
    case runtime::KeyBack:
        if (rename.SelectionLength != 0) {
            DeleteRenameSelection(rename);
        } else if (rename.Caret > 0) {
            // Backspace becomes the deletion of a one-character selection: caret 3 moves to 2 and
            // the character behind it is removed. Delete does the same without moving the caret.
            rename.Caret -= 1;
            rename.SelectionLength = 1;
            DeleteRenameSelection(rename);
        }
        break;
    case runtime::KeyDelete:
        if (rename.SelectionLength != 0) {
            DeleteRenameSelection(rename);
        } else if (rename.Caret < n) {
            rename.SelectionLength = 1;
            DeleteRenameSelection(rename);
        }
        break;
    // Without Shift the selection is dropped and the caret moves. With Shift the caret stays as
    // the fixed end and SelectionLength moves the other end, which may cross to the caret's other
    // side.
    case runtime::KeyLeft:
        if (!shift) {
            rename.SelectionLength = 0;
            rename.Caret = std::max(0, rename.Caret - 1);
        } else if (rename.Caret + rename.SelectionLength > 0) {
            rename.SelectionLength -= 1;
        }
        break;
    case runtime::KeyRight:
        if (!shift) {
            rename.SelectionLength = 0;
            rename.Caret = std::min(n, rename.Caret + 1);
        } else if (rename.Caret + rename.SelectionLength < n) {
            rename.SelectionLength += 1;
        }
        break;
    case runtime::KeyHome:
        rename.Caret = 0;
        break;
    case runtime::KeyEnd:
        rename.Caret = n;
        break;
    case runtime::KeyReturn:
        EndTabBarRename(record);
        // Returns at once because RenameState.Item is now null and the steps after the switch use
        // it.
        return 0;
    case runtime::KeyEscape:
        // `text` refers to the tab's own Text, so this assignment restores it. It must come before
        // Item is cleared, and no event is posted.
        text = rename.OldText;
        rename.Item->DisplayText = text;
        rename.Item = nullptr;
        rename.MouseSelecting = 0;
        return 0;
    default:
        // Relies on letter keys having consecutive codes, like the characters they stand for.
        if (control && input.Key == runtime::KeyA + ('C' - 'A')) {
            // The selection may lie on either side of the caret, so copying starts at the smaller
            // end. An empty selection leaves the clipboard alone.
            const int from = std::min(rename.Caret, rename.Caret + rename.SelectionLength);
            const int count = std::abs(rename.SelectionLength);
            if (count > 0 && TabBarServices.SetClipboardText)
                TabBarServices.SetClipboardText(platform::MidCodePoints(text, from, count));
        } else if (control && input.Key == runtime::KeyA + ('V' - 'A')) {
            std::string pasted = TabBarServices.GetClipboardText ? TabBarServices.GetClipboardText() : "";
            // A tab shows a single line, so line ends are taken out of pasted text.
            std::erase_if(pasted, [](char c) { return c == '\r' || c == '\n'; });
            DeleteRenameSelection(rename);
            InsertRenameText(rename, pasted);
        }
        break;
    }
    // The length is counted again, since n dates from before the edit.
    HoldRenameWithinText(rename, platform::CountCodePoints(text));
    rename.Item->DisplayText = text;
    return 1;
}

}  // namespace

int IsMouseInTabBarBox(const TabBarRecord& record, int x, int y, int width, int height)
{
    // A negative size extends to the left or upwards: x 50 with width -20 covers 30 to 49. The
    // right and lower edges are outside, so a size of 0 contains nothing.
    if (width < 0) {
        x += width;
        width = -width;
    }
    if (height < 0) {
        y += height;
        height = -height;
    }
    return record.MouseX >= x && record.MouseX < x + width && record.MouseY >= y && record.MouseY < y + height
               ? 1
               : 0;
}

void ExamineTabBarInput(TabBarRecord& record, const TabBarInput& input)
{
    record.MouseX = input.MouseX;
    record.MouseY = input.MouseY;
    // DragTabBarItem uses this flag to tell whether it has already swapped during the current
    // input.
    record.SwapFlag = 0;
    record.EventItem = TabBarPosNone;
    record.HoverItem = nullptr;
    record.HoverCloseItem = nullptr;
    record.HoverCheckItem = nullptr;
    record.HoverButton = TabBarButtonNone;

    // No item is hovered during a drag. Otherwise the last visible tab under the mouse wins, and
    // the new-tab item wins over the tabs.
    if (!record.MovingItem) {
        for (auto& tab : record.Items)
            if (tab->Visible && MouseInItemBox(record, *tab))
                record.HoverItem = tab.get();
        if ((record.Attributes & TabBarFlagNewTabButton) && MouseInItemBox(record, record.NewTabItem))
            record.HoverItem = &record.NewTabItem;
    }
    ExamineTabBarButtons(record, input);
    // HoverItem may have been cleared by ExamineTabBarButtons, so this test has to come after it.
    if (record.HoverItem)
        ExamineHoveredItem(record, input);
    HandleTabBarTextEdit(record, input);

    switch (input.Kind) {
    // Press state ends here, after the handlers have compared it with the place of release.
    // Clearing it earlier would lose clicks; clearing MovingItem also keeps the drag below from
    // running on release.
    case TabBarInputLeftUp:
        record.PressCloseItem = nullptr;
        record.PressCheckItem = nullptr;
        record.MovingItem = nullptr;
        record.PressItem = nullptr;
        record.PressedButton = TabBarButtonNone;
        break;
    case TabBarInputMiddleUp:
        record.PressTarget = nullptr;
        break;
    case TabBarInputMouseLeave:
        record.HoverItem = nullptr;
        break;
    case TabBarInputDoubleClick:
        // A double-click on the empty part of the bar. TabBarPosNone distinguishes it from a press
        // on the new-tab item, which posts TabBarPosNewTab.
        if (TabBarDefaults.TabBarDoubleClickNewItem == 1 && record.HoverButton == TabBarButtonNone &&
            !record.HoverItem)
            PostTabBarEvent(record, EventTabBarNewItem, TabBarPosNone);
        break;
    default:
        break;
    }
    // Checked after scrolling: a click that takes the position from 1 to 0 removes the hover from
    // the previous arrow at once, so it is painted without its box.
    if (record.HoverButton == TabBarButtonPrevious && record.ScrollPosition < 1)
        record.HoverButton = TabBarButtonNone;
    if (record.HoverButton == TabBarButtonNext && record.ScrollPosition >= record.MaxScrollPosition)
        record.HoverButton = TabBarButtonNone;
    if (record.MovingItem && record.MovingItem != &record.NewTabItem)
        DragTabBarItem(record);
}

void HandleTabBarTextEdit(TabBarRecord& record, const TabBarInput& input)
{
    TabBarRenameState& rename = record.RenameState;
    if (!rename.Item) {
        if (TabBarServices.SetCursor)
            TabBarServices.SetCursor(record.Control, TabBarCursorDefault);
        return;
    }
    const bool overTab = MouseInItemBox(record, *rename.Item);
    if (TabBarServices.SetCursor)
        TabBarServices.SetCursor(record.Control, overTab ? TabBarCursorIBeam : TabBarCursorDefault);
    const int n = platform::CountCodePoints(rename.Item->Text);
    switch (input.Kind) {
    case TabBarInputDoubleClick:
        if (overTab) {
            rename.Caret = 0;
            rename.SelectionLength = n;
            rename.MouseSelecting = 0;
        }
        break;
    case TabBarInputLeftDown:
        if (overTab) {
            // The caret is the fixed end of a selection that may follow by dragging.
            rename.Caret = NearestTextBoundary(record);
            rename.SelectionLength = 0;
            rename.MouseSelecting = 1;
        } else {
            // A press outside the tab accepts the text as typed, unlike Escape.
            EndTabBarRename(record);
        }
        break;
    case TabBarInputMouseMove:
        // The length is signed: with the caret at 5 and the mouse nearest boundary 2 it is -3.
        if (rename.MouseSelecting && overTab)
            rename.SelectionLength = NearestTextBoundary(record) - rename.Caret;
        break;
    case TabBarInputLeftUp:
        rename.MouseSelecting = 0;
        break;
    case TabBarInputCharacter:
        // Control characters are left out; Backspace, Return and Escape are handled as key presses
        // instead. A typed character replaces the selection.
        if (input.Character >= CharacterFirstPrintable && input.Character != CharacterDelete) {
            DeleteRenameSelection(rename);
            InsertRenameText(rename, platform::CodePointToUtf8(input.Character));
            rename.Item->DisplayText = rename.Item->Text;
        }
        break;
    case TabBarInputKeyDown:
        // The key may have ended renaming, so rename.Item must not be used after this call.
        HandleTabBarRenameKey(record, input);
        break;
    case TabBarInputFocusLost:
        EndTabBarRename(record);
        break;
    default:
        break;
    }
}

int RedrawTabBar(TabBarRecord& record)
{
    // A canvas that cannot be opened leaves everything untouched. Whoever sets StartCanvasDrawing
    // must also set StopCanvasDrawing, which is called below without a test.
    if (!TabBarServices.StartCanvasDrawing || !TabBarServices.StartCanvasDrawing(record.Control))
        return 0;
    UpdateTabBarLayout(record);
    DrawTabBar(record);
    TabBarServices.StopCanvasDrawing();
    return 0;
}

int ProcessTabBarRawInput(TabBarRecord& record, const TabBarInput& input)
{
    if (!TabBarServices.StartCanvasDrawing || !TabBarServices.StartCanvasDrawing(record.Control))
        return 0;
    // The mouse is tested against positions from an earlier layout, the ones on screen. The new
    // layout follows, so that scrolling, moves and edits show in this painting. The result is 1
    // when the input was handled and 0 when the canvas could not be opened.
    ExamineTabBarInput(record, input);
    UpdateTabBarLayout(record, input.LeftHeld);
    DrawTabBar(record);
    TabBarServices.StopCanvasDrawing();
    return 1;
}

void ProcessTabBarCustomEvent(TabBarRecord& record, int type, std::int64_t data)
{
    record.EventItem = data;
    if (type == EventTabBarScroll) {
        // The limits are tested again here, because the position may have changed since the event
        // was posted.
        if (data == TabBarButtonPrevious && record.ScrollPosition > 0)
            record.ScrollPosition -= 1;
        else if ((data == TabBarScrollNextData || data == TabBarButtonNext) &&
                 record.ScrollPosition < record.MaxScrollPosition)
            record.ScrollPosition += 1;
    }
    if (type == EventTabBarUpdate)
        record.UpdatePosted = 0;  // taken off the queue: a later change posts again
    // Other event types just leave their data in EventItem and cause no painting.
    if (type == EventTabBarScroll || type == EventTabBarUpdate)
        RedrawTabBar(record);
}
