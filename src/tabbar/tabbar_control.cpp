// The tab bar as a control: its canvas, the records kept per canvas, the runtime's services,
// the public calls by control number and the handler bound to the canvas.
#include "tabbar/tabbar.h"

#include "runtime/clipboard.h"
#include "runtime/controls.h"
#include "runtime/cursors.h"
#include "runtime/drawing.h"
#include "runtime/events.h"
#include "runtime/fonts.h"
#include "runtime/keys.h"
#include "tabbar/tabbar_input.h"
#include "tabbar/tabbar_operations.h"
#include "tabbar/tabbar_services.h"

#include <map>
#include <memory>

namespace {

// The bars alive, by canvas number. A record also sits in its canvas's control data.
std::map<int, std::unique_ptr<TabBarRecord>> bars;

// The integer form of a record's address, as control data holds it. In this code it serves only as
// an identity to compare, and is not turned back into a pointer.
std::int64_t RecordData(const TabBarRecord* record)
{
    return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(record));
}

// 1 while `record` still belongs to a live canvas of its number.
bool CanvasHoldsRecord(int control, const TabBarRecord* record)
{
    // The number alone proves nothing, since a freed canvas's number can be taken again. If canvas
    // 7 is replaced by a button 7, the kind test fails; if by another canvas 7, its data does not
    // match this record's address.
    return runtime::IsControl(control) && runtime::ControlKind(control) == runtime::KindCanvas &&
           runtime::GetControlData(control) == RecordData(record);
}

void ReleaseTabBarRecord(std::map<int, std::unique_ptr<TabBarRecord>>::iterator entry)
{
    // The images must go first, because erasing the entry destroys the record that names them. The
    // erase also invalidates `entry`, so a caller that is iterating must already have its next
    // iterator.
    FreeTabBarRecordImages(*entry->second);
    bars.erase(entry);
}

int RuntimeStartCanvasDrawing(int control)
{
    return runtime::StartDrawing(runtime::CanvasOutput(control));
}

void RuntimeStopCanvasDrawing()
{
    runtime::StopDrawing();
}

int RuntimeCanvasWidth(int control)
{
    return runtime::ControlWidth(control);
}

int RuntimeCanvasHeight(int control)
{
    return runtime::ControlHeight(control);
}

void RuntimeResizeCanvas(int control, int width, int height)
{
    // Only the size is passed on; the canvas keeps its position.
    runtime::ResizeControl(control, runtime::Unchanged, runtime::Unchanged, width, height);
}

int RuntimeTextWidth(int font, const std::string& text)
{
    return runtime::TextWidthInFont(font, text);
}

int RuntimeTextHeight(int font)
{
    // Measured on a fixed character, so the height depends on the font and not on any tab's text.
    return runtime::TextHeightInFont(font, "|");
}

void RuntimePostEvent(int window, int control, int type, std::int64_t data)
{
    // The event comes back later through HandleTabBarEvent, which passes `data` on to
    // ProcessTabBarCustomEvent.
    runtime::PostControlEvent(window, control, type, data);
}

void RuntimeSetCursor(int control, int shape)
{
    // Any shape other than the I-beam falls back to the default cursor. The cursor is set only
    // when it differs from the present one, so a run of mouse moves does not set it again and
    // again.
    const int cursor = shape == TabBarCursorIBeam ? runtime::CursorIBeam : runtime::CursorDefault;
    if (runtime::GetControlCursor(control) != cursor)
        runtime::SetControlCursor(control, cursor);
}

std::string RuntimeGetClipboardText()
{
    return runtime::GetClipboardText();
}

void RuntimeSetClipboardText(const std::string& text)
{
    runtime::SetClipboardText(text);
}

// Points the bar's services at the runtime.
void InstallTabBarRuntimeServices()
{
    // One table serves all bars. Each CreateTabBar fills it again with the same functions, so
    // repeating this changes nothing.
    TabBarServices.StartCanvasDrawing = RuntimeStartCanvasDrawing;
    TabBarServices.StopCanvasDrawing = RuntimeStopCanvasDrawing;
    TabBarServices.CanvasWidth = RuntimeCanvasWidth;
    TabBarServices.CanvasHeight = RuntimeCanvasHeight;
    TabBarServices.ResizeCanvas = RuntimeResizeCanvas;
    TabBarServices.TextWidth = RuntimeTextWidth;
    TabBarServices.TextHeight = RuntimeTextHeight;
    TabBarServices.PostEvent = RuntimePostEvent;
    TabBarServices.SetCursor = RuntimeSetCursor;
    TabBarServices.GetClipboardText = RuntimeGetClipboardText;
    TabBarServices.SetClipboardText = RuntimeSetClipboardText;
}

// The raw input of the current runtime event as the bar reads it.
TabBarInput CurrentTabBarInput()
{
    TabBarInput input;
    switch (runtime::EventType()) {
    case runtime::EventTypeMouseMove: input.Kind = TabBarInputMouseMove; break;
    case runtime::EventTypeMouseLeave: input.Kind = TabBarInputMouseLeave; break;
    case runtime::EventTypeLeftButtonDown: input.Kind = TabBarInputLeftDown; break;
    case runtime::EventTypeLeftButtonUp: input.Kind = TabBarInputLeftUp; break;
    case runtime::EventTypeMiddleButtonDown: input.Kind = TabBarInputMiddleDown; break;
    case runtime::EventTypeMiddleButtonUp: input.Kind = TabBarInputMiddleUp; break;
    case runtime::EventTypeLeftDoubleClick: input.Kind = TabBarInputDoubleClick; break;
    case runtime::EventTypeMouseWheel: input.Kind = TabBarInputWheel; break;
    case runtime::EventTypeKeyDown: input.Kind = TabBarInputKeyDown; break;
    case runtime::EventTypeInput: input.Kind = TabBarInputCharacter; break;
    case runtime::EventTypeLostFocus: input.Kind = TabBarInputFocusLost; break;
    // Unlisted events still reach the bar, marked as other, instead of being dropped here.
    default: input.Kind = TabBarInputOther; break;
    }
    // These fields are filled for every kind of event, so a reader must check Kind before relying
    // on, say, WheelDelta or Key.
    input.MouseX = runtime::EventMouseX();
    input.MouseY = runtime::EventMouseY();
    input.WheelDelta = runtime::EventWheelDelta();
    input.Key = runtime::EventKey();
    input.Modifiers = runtime::EventModifiers();
    input.Character = runtime::EventInput();
    input.LeftHeld = runtime::EventButtons() & runtime::ButtonLeftHeld;
    return input;
}

}  // namespace

void ReleaseFreedTabBars()
{
    for (auto entry = bars.begin(); entry != bars.end();) {
        // Taken before the possible release: erasing from a std::map invalidates only the erased
        // entry's iterator, so `next` stays usable.
        auto next = std::next(entry);
        if (!CanvasHoldsRecord(entry->first, entry->second.get()))
            ReleaseTabBarRecord(entry);
        entry = next;
    }
}

int CountTabBarRecords()
{
    // Counts the map as it stands, without releasing anything first, so a bar whose canvas was
    // freed since the last sweep is still included.
    return static_cast<int>(bars.size());
}

TabBarRecord* FindTabBarRecord(int control)
{
    // Sweeping before the lookup keeps a stale record from being returned under a reused number.
    // The map keeps ownership of the result, so callers must not delete it or hold it beyond the
    // canvas's life.
    ReleaseFreedTabBars();
    auto entry = bars.find(control);
    return entry == bars.end() ? nullptr : entry->second.get();
}

int CreateTabBar(int control, int x, int y, int width, int height, std::uint64_t attributes, int window)
{
    InstallTabBarRuntimeServices();
    const runtime::ControlList previous = runtime::GetControlList();
    // Stays 0 when the window's control list cannot be selected, which then counts as a failed
    // creation.
    int result = 0;
    // A container or scroll area of `window` that is open for creation takes the bar (the main
    // tab bar lies in the work area); otherwise the bar goes into the window's own area.
    if (previous.window == window || runtime::UseWindowControls(window))
        result = runtime::CreateCanvas(control, x, y, width, height, runtime::CanvasKeyboard);
    // Done before the result is tested, so the caller's control list is restored on failure too.
    runtime::SetControlList(previous);
    // Must run before the new record is stored. If `number` still has a record from an earlier
    // canvas, the sweep frees its images; the assignment to `bars[number]` below would destroy
    // that record without doing so.
    ReleaseFreedTabBars();
    if (!result)
        return 0;
    // The result is the canvas number only with FreeNumber. For a requested control 12 the record
    // is filed under 12, whatever non-zero value came back.
    const int number = control == runtime::FreeNumber ? result : control;
    auto record = MakeTabBarRecord(number, window, attributes);
    record->Font = runtime::DefaultControlFont();
    // Has to be set before RedrawTabBar, whose lookup sweeps first and would release a record that
    // its canvas does not hold.
    runtime::SetControlData(number, RecordData(record.get()));
    runtime::BindControlEvents(number, HandleTabBarEvent);
    // Moving the unique_ptr leaves the record at the same address, so the value stored in the
    // control data stays right. RedrawTabBar finds the bar through this entry.
    bars[number] = std::move(record);
    RedrawTabBar(number);
    return result;
}

std::int64_t AddTabBarItem(int control, std::int64_t position, const std::string& text, int image,
                           std::int64_t data)
{
    TabBarRecord* record = FindTabBarRecord(control);
    // The record argument selects the overload that works on a bar directly; the other public
    // calls here forward in the same way.
    return record ? AddTabBarItem(*record, position, text, image, data) : -1;
}

std::int64_t GetTabBarItem(int control, std::int64_t position)
{
    TabBarRecord* record = FindTabBarRecord(control);
    return record ? TabBarItemHandle(FindTabBarItem(*record, position)) : TabBarPosNone;
}

std::int64_t GetTabBarItemData(int control, std::int64_t position)
{
    TabBarRecord* record = FindTabBarRecord(control);
    // A missing bar and a missing item both end as nullptr and give 0, which a caller cannot tell
    // from a stored 0.
    const TabBarItem* item = record ? FindTabBarItem(*record, position) : nullptr;
    return item ? item->Data : 0;
}

int SetTabBarCurrentItem(int control, std::int64_t position)
{
    if (TabBarRecord* record = FindTabBarRecord(control))
        SetTabBarCurrentItem(*record, position);
    // Also 0 when there is no bar, so the result says nothing about success.
    return 0;
}

int SetTabBarAttribute(int control, std::uint64_t attribute, std::int64_t value)
{
    if (TabBarRecord* record = FindTabBarRecord(control))
        SetTabBarAttribute(*record, attribute, value);
    return 0;
}

int CountTabBarItems(int control)
{
    TabBarRecord* record = FindTabBarRecord(control);
    // -1 sets a missing bar apart from an empty one, which gives 0.
    return record ? CountTabBarItems(*record) : -1;
}

int RemoveTabBarItem(int control, std::int64_t position)
{
    if (TabBarRecord* record = FindTabBarRecord(control))
        RemoveTabBarItem(*record, position);
    return 0;
}

int RedrawTabBar(int control)
{
    if (TabBarRecord* record = FindTabBarRecord(control))
        RedrawTabBar(*record);
    return 0;
}

std::int64_t ResolveTabBarIndex(int control, std::int64_t position)
{
    TabBarRecord* record = FindTabBarRecord(control);
    return record ? ResolveTabBarIndex(*record, position) : -1;
}

// Raw input is examined, laid out and drawn; the bar's own events record their data and, for
// scroll and update, lay out and draw. An event of a bar that no longer exists does nothing.
void HandleTabBarEvent()
{
    // The lookup sweeps too, so an event still queued for a freed canvas finds no record and is
    // ignored.
    TabBarRecord* record = FindTabBarRecord(runtime::EventControl());
    if (!record)
        return;
    const int type = runtime::EventType();
    // The split relies on the bar's own event numbers starting at EventTabBarFirst and all raw
    // input types lying below it.
    if (type >= EventTabBarFirst) {
        ProcessTabBarCustomEvent(*record, type, runtime::EventData());
        return;
    }
    ProcessTabBarRawInput(*record, CurrentTabBarInput());
}
