// The rules of the event queue, shown with real widgets and simulated input: callbacks before the
// loop, posting order, freed objects, program changes, shortcuts, disabled windows, timers, size
// and close events.
#include "runtime_fixture.h"

#include "runtime/control_items.h"
#include "runtime/keys.h"
#include "runtime/menus.h"
#include "runtime/shortcuts.h"
#include "runtime/text_fields.h"
#include "runtime/timers.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>

#include <string>

namespace runtime_test {
namespace {

using namespace runtime;

// Several tests share these control numbers, and the literal control numbers used further down
// stay clear of them. Menu item numbers are counted separately: the shortcut test raises menu item
// 11 while control 11 exists.
constexpr int ControlButton = 10;
constexpr int ControlField = 11;
constexpr int ControlCanvas = 12;
// Serves as the type argument of PostControlEvent, and the posting-order test expects EventType()
// to hand it back unchanged.
constexpr int TabBarChange = 0x40002;

// What bound callbacks saw, in order.
std::vector<std::string> seen;

// Bound callbacks take no arguments, so the event is read through the same EventControl(),
// EventType() and EventData() calls that the loop uses after a fetch. The text is built while the
// callback runs, because those calls describe the current event and give other answers later.
void RecordEvent()
{
    seen.push_back("callback " + std::to_string(EventControl()) + " type " + std::to_string(EventType()) +
                   " data " + std::to_string(EventData()));
}

class EventRules : public RuntimeTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first and the list is emptied after it, so nothing recorded during
        // set-up can count towards a test.
        RuntimeTest::SetUp();
        seen.clear();
    }
};

// Covers events raised by real input: the callback runs inside the widget's own event handling,
// and the same event is queued for WindowEvent() as well. Posted events, tested next, behave
// differently.
TEST_F(EventRules, BoundCallbackRunsBeforeTheLoopReceivesTheSameEvent)
{
    ASSERT_EQ(CreateButton(ControlButton, 10, 10, 80, 24, "Press"), 1);
    BindControlEvents(ControlButton, RecordEvent);

    // QTest delivers the press and release synchronously, so the callback has already finished
    // when this call returns, with no fetch in between.
    QTest::mouseClick(Widget(ControlButton), Qt::LeftButton);
    ASSERT_EQ(seen.size(), 1u) << "the callback runs when the click is raised";
    EXPECT_EQ(seen[0], "callback 10 type " + std::to_string(EventTypeLeftClick) + " data 0");

    ASSERT_EQ(WindowEvent(), EventKindControl) << "the loop still gets the event afterwards";
    EXPECT_EQ(EventWindow(), TestWindow);
    EXPECT_EQ(EventControl(), ControlButton);
    EXPECT_EQ(EventType(), EventTypeLeftClick);
    EXPECT_EQ(seen.size(), 1u) << "fetching does not run the callback again";
}

// Covers events raised by PostControlEvent: the callback is put off until WindowEvent() takes the
// event out of the queue, which is the reverse of the order for real input.
TEST_F(EventRules, PostedEventsComeBackInOrderAndRunTheirCallbackOnlyWhenFetched)
{
    ASSERT_EQ(CreateCanvas(ControlCanvas, 0, 0, 100, 20, CanvasKeyboard), 1);
    BindControlEvents(ControlCanvas, RecordEvent);
    // The data values 1, 2 and 3 differ, so the fetch loop below can tell the order of arrival as
    // well as the number of events.
    for (int data = 1; data <= 3; ++data)
        PostControlEvent(TestWindow, ControlCanvas, TabBarChange, data);
    EXPECT_TRUE(seen.empty()) << "posting runs nothing";
    EXPECT_EQ(CountPendingEvents(), 3);

    for (int data = 1; data <= 3; ++data) {
        ASSERT_EQ(WindowEvent(), EventKindControl);
        EXPECT_EQ(EventControl(), ControlCanvas);
        EXPECT_EQ(EventType(), TabBarChange);
        EXPECT_EQ(EventData(), data);
        // After the fetch of event n there are exactly n records, which shows that each fetch runs
        // one callback and does not run ahead to events still waiting.
        EXPECT_EQ(seen.size(), static_cast<size_t>(data)) << "its callback ran as the loop took it";
    }
    // Three posts give three events; the fourth fetch finds the queue empty.
    EXPECT_EQ(WindowEvent(), EventKindNone);
}

// A queued event belongs to the control that existed when it was raised, not to whatever holds the
// same number later. Both a posted event and one from real input are left waiting to check this.
TEST_F(EventRules, EventsOfFreedControlsAreDroppedEvenWhenTheNumberIsMadeAgain)
{
    ASSERT_EQ(CreateCanvas(ControlCanvas, 0, 0, 100, 20), 1);
    BindControlEvents(ControlCanvas, RecordEvent);
    PostControlEvent(TestWindow, ControlCanvas, TabBarChange, 7);
    ASSERT_EQ(CreateButton(ControlButton, 10, 40, 80, 24, "Press"), 1);
    // The button has no callback, so its click only queues an event. Together with the posted one
    // that makes the two counted below.
    QTest::mouseClick(Widget(ControlButton), Qt::LeftButton);
    EXPECT_EQ(CountPendingEvents(), 2);

    FreeControl(ControlCanvas);
    FreeControl(ControlButton);
    // The number and the callback are deliberately the same as before. A queue that matched events
    // by control number alone would now hand the old event, with data 7, to this new canvas.
    ASSERT_EQ(CreateCanvas(ControlCanvas, 0, 0, 100, 20), 1);
    BindControlEvents(ControlCanvas, RecordEvent);

    EXPECT_EQ(WindowEvent(), EventKindNone);
    EXPECT_TRUE(seen.empty()) << "no callback runs for the freed canvas's posted event";
}

// Queues a control event, a menu event and a due timer for window 2, then closes it. None of the
// three may come out afterwards.
TEST_F(EventRules, EventsOfAClosedWindowAreDropped)
{
    ASSERT_EQ(OpenWindow(2, 0, 0, 100, 100, "Other", WindowSystemMenu), 1);
    // A newly opened window becomes the place where controls are created, so this canvas sits in
    // window 2 and disappears with it.
    ASSERT_EQ(CreateCanvas(ControlCanvas, 0, 0, 10, 10), 1);
    PostControlEvent(2, ControlCanvas, TabBarChange, 1);
    PostMenuEvent(2, 5);
    AddWindowTimer(2, 200, 1);
    // The sleep lets the 1 ms timer fall due without serving events, so the window is closed while
    // its timer is already overdue.
    QThread::msleep(5);
    CloseWindow(2);
    EXPECT_EQ(IsControl(ControlCanvas), 0);
    // Events of other windows may still arrive and are accepted; only those naming window 2 fail.
    // The loop ends once 30 ms pass with nothing to fetch.
    while (WaitWindowEvent(30) != EventKindNone)
        EXPECT_NE(EventWindow(), 2) << "event kind " << EventKind();
}

TEST_F(EventRules, TimersOfAClosedWindowNeverReachANewWindowOfTheSameNumber)
{
    ASSERT_EQ(OpenWindow(2, 0, 0, 100, 100, "Slide show control", WindowSystemMenu), 1);
    AddWindowTimer(2, 201, 5);
    CloseWindow(2);
    // Window number 2 is in use again straight away, so a timer remembered only by window number
    // would fire for the new window.
    ASSERT_EQ(OpenWindow(2, 0, 0, 100, 100, "Again", WindowSystemMenu), 1);
    // A wait of 60 ms covers twelve intervals of the 5 ms timer. No timer event is accepted here,
    // since the test started no other timer.
    while (WaitWindowEvent(60) != EventKindNone)
        EXPECT_NE(EventKind(), EventKindTimer);
}

// Callers can set texts, states and items without guarding against their own change events. The
// test makes one control of many kinds, changes each through the runtime, and expects an empty
// queue. Moving the focus is different: the focus test below shows that it does raise events.
TEST_F(EventRules, ChangesMadeByTheProgramRaiseNoEvents)
{
    CreateTextField(20, 0, 0, 100, 20, "a");
    CreateTextField(21, 0, 20, 100, 60, "a", FieldMultiLine);
    CreateEditor(22, 0, 80, 100, 60);
    CreateComboBox(23, 0, 140, 100, 20, ComboEditable);
    CreateComboBox(24, 100, 0, 100, 20);
    CreateCheckBox(25, 100, 20, 100, 20, "Box", CheckBoxThreeState);
    CreateOption(26, 100, 40, 100, 20, "One");
    CreateOption(27, 100, 60, 100, 20, "Two");
    CreateListView(28, 200, 0, 100, 80);
    CreateMultiColumnList(29, 200, 80, 100, 80, "Name", 50);
    CreateSpin(30, 300, 0, 60, 20, 0, 10);
    CreateTrackBar(31, 300, 20, 90, 24, 0, 30);
    CreatePanel(32, 0, 200, 200, 90);
    AddPanelPage(32, -1, "First");
    AddPanelPage(32, -1, "Second");
    CreateProgressBar(33, 300, 50, 90, 16, 0, 100);
    // Empties the queue after creation, so that the count at the end measures only the changes
    // made from here on.
    Drain();

    for (int combo : {23, 24, 28, 29}) {
        AddControlItem(combo, -1, "first\ncell");
        AddControlItem(combo, -1, "second\ncell");
    }
    for (int text : {20, 21, 22, 23, 30})
        SetControlText(text, "changed");
    SetControlState(24, 1);
    SetControlState(23, 0);
    SetControlState(25, CheckBoxInbetween);
    SetControlState(26, 1);
    // Choosing the second option also switches off the first, so this single call changes two
    // controls, and both changes must stay silent.
    SetControlState(27, 1);
    SetControlState(28, 1);
    SetControlState(29, 0);
    SetControlState(30, 7);
    SetControlState(31, 12);
    SetControlState(32, 1);
    SetControlState(33, 50);
    SetControlItemText(29, 1, "renamed", 0);
    // State 1 was set on this list just above, so the removal takes away the current item too.
    // That indirect change of selection may not raise an event either.
    RemoveControlItem(28, 1);
    ClearControlItems(24);
    // The track bar stands at 12 in a range of 0 to 30. Lowering the maximum to 5 forces the value
    // from 12 down to 5, a change the program did not ask for directly but which still counts as
    // its own.
    SetControlAttribute(31, AttributeMaximum, 5);

    EXPECT_EQ(CountPendingEvents(), 0);
    EXPECT_EQ(WindowEvent(), EventKindNone);
    EXPECT_EQ(GetControlState(31), 5) << "the value follows the new maximum";
    EXPECT_EQ(GetControlState(27), 1);
    EXPECT_EQ(GetControlState(26), 0) << "options of one group exclude each other";
}

TEST_F(EventRules, TypingIntoAFieldRaisesChangeEvents)
{
    ASSERT_EQ(CreateTextField(ControlField, 10, 10, 120, 20, ""), 1);
    // The focus is set and the queue drained before typing, so that the first event fetched below
    // is a change and not the arrival of the focus.
    SetControlFocus(ControlField);
    Drain();
    // Both keys are handled before the first fetch. Each letter leaves its own event, but the text
    // already reads "ab" by the time either is fetched.
    QTest::keyClicks(Widget(ControlField), "ab");
    ASSERT_EQ(WindowEvent(), EventKindControl);
    EXPECT_EQ(EventType(), EventTypeChange);
    ASSERT_EQ(WindowEvent(), EventKindControl);
    EXPECT_EQ(GetControlText(ControlField), "ab");
}

// Follows one key through four stages: shortcut active, menu item disabled, item enabled again,
// shortcut removed. The field's text shows at each stage whether the key got through to it.
TEST_F(EventRules, ShortcutBeatsTheFocusedTextFieldAndIsDeadWhileItsMenuItemIsDisabled)
{
    constexpr int MenuFindNext = 18;
    ASSERT_EQ(CreateMenuBar(0, TestWindow), 1);
    AddMenuTitle(0, "&Find");
    // The N after the tab does not register a key by itself: once the shortcut is removed at the
    // end, the same item text is still there and N reaches the field.
    AddMenuItem(0, MenuFindNext, "Find &next\tN");
    ASSERT_EQ(CreateTextField(ControlField, 10, 10, 120, 20, ""), 1);
    SetControlFocus(ControlField);
    // Letter key codes run on from KeyA, so N is KeyA + 13.
    const int plainN = KeyA + ('N' - 'A');
    ASSERT_EQ(AddKeyboardShortcut(TestWindow, plainN, MenuFindNext), 1);
    // No menu item 11 is ever made. A shortcut can raise a menu event for a number that no menu
    // holds.
    ASSERT_EQ(AddKeyboardShortcut(TestWindow, ShortcutKey(KeyDelete, ModifierShift), 11), 1);
    Drain();

    QTest::keyClick(Widget(ControlField), Qt::Key_N);
    ASSERT_EQ(WindowEvent(), EventKindMenu);
    EXPECT_EQ(EventMenu(), MenuFindNext);
    EXPECT_EQ(EventWindow(), TestWindow);
    EXPECT_EQ(GetControlText(ControlField), "") << "the field never saw the key";

    SetControlText(ControlField, "abc");
    // Shift+Delete is also the field's key for cutting. With text selected, a cut would visibly
    // remove it, so the unchanged "abc" proves that the field did not act.
    SetTextSelection(ControlField, 0, -1);
    QTest::keyClick(Widget(ControlField), Qt::Key_Delete, Qt::ShiftModifier);
    ASSERT_EQ(WindowEvent(), EventKindMenu) << "Shift+Delete is the window's, not the field's cut";
    EXPECT_EQ(EventMenu(), 11);
    EXPECT_EQ(GetControlText(ControlField), "abc");

    DisableMenuItem(0, MenuFindNext, 1);
    // The disabled shortcut still swallows its key: no event is raised, and the text stays "abc"
    // instead of gaining an n.
    QTest::keyClick(Widget(ControlField), Qt::Key_N);
    EXPECT_EQ(WindowEvent(), EventKindNone) << "a disabled menu item silences its shortcut";
    EXPECT_EQ(GetControlText(ControlField), "abc");

    // The item is enabled again before the shortcut is removed. Otherwise the last check could not
    // tell a removed shortcut from a silenced one.
    DisableMenuItem(0, MenuFindNext, 0);
    RemoveKeyboardShortcut(TestWindow, plainN);
    // The repeated call shows that removing a shortcut which is no longer there does no harm.
    RemoveKeyboardShortcut(TestWindow, plainN);
    // The text was selected above, and typing would replace a selection. Putting the caret behind
    // the third character makes the n land at the end and gives "abcn".
    SetTextCaret(ControlField, 3);
    QTest::keyClick(Widget(ControlField), Qt::Key_N);
    ASSERT_EQ(WindowEvent(), EventKindControl) << "once removed, the key reaches the field";
    EXPECT_EQ(EventType(), EventTypeChange);
    EXPECT_EQ(GetControlText(ControlField), "abcn");
}

TEST_F(EventRules, ShortcutBeatsAButtonMnemonicAndOnlyActsInItsOwnWindow)
{
    ASSERT_EQ(CreateButton(ControlButton, 10, 10, 80, 24, "&Close"), 1);
    // C is KeyA + 2. With Alt it is the same key that the "&" in "&Close" gives the button, so
    // both compete for it.
    AddKeyboardShortcut(TestWindow, ShortcutKey(KeyA + ('C' - 'A'), ModifierAlt), 6);
    ASSERT_EQ(OpenWindow(2, 200, 200, 100, 100, "Other", WindowSystemMenu), 1);
    // Window 2 was opened last and takes new controls, so this field belongs to it and can receive
    // the key in the second half.
    ASSERT_EQ(CreateTextField(ControlField, 0, 0, 90, 20, ""), 1);
    Drain();

    QTest::keyClick(Widget(ControlButton), Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(WindowEvent(), EventKindMenu);
    EXPECT_EQ(EventMenu(), 6);
    // One keystroke gives exactly one event. Had the button reacted as well, its click would be
    // waiting here.
    EXPECT_EQ(WindowEvent(), EventKindNone) << "the button's own Alt+C did not click it";

    // Window 2 has to be active and its field focused before the key is sent, so that the key is
    // really typed there. The drain then removes the events this causes.
    Activate(2);
    SetControlFocus(ControlField);
    Drain();
    QTest::keyClick(Widget(ControlField), Qt::Key_C, Qt::AltModifier);
    while (WindowEvent() != EventKindNone)
        EXPECT_NE(EventKind(), EventKindMenu) << "window 1's shortcut does not act in window 2";
}

// A window's disabled state is kept apart from the enabled state of its widgets. Input and close
// requests are dropped while it lasts, not saved for later.
TEST_F(EventRules, DisabledWindowDropsItsCloseRequestAndInputButKeepsItsLook)
{
    ASSERT_EQ(CreateButton(ControlButton, 10, 10, 80, 24, "Press"), 1);
    QWidget* window = WindowWidget(TestWindow);
    DisableWindow(TestWindow, 1);
    EXPECT_EQ(IsWindowEnabled(TestWindow), 0);

    QCloseEvent close;
    QApplication::sendEvent(window, &close);
    // The click is aimed at a button that is itself still enabled, so it is the window's state
    // that stops it. The check below covers this click and the close request together.
    QTest::mouseClick(Widget(ControlButton), Qt::LeftButton);
    EXPECT_EQ(WindowEvent(), EventKindNone);
    EXPECT_EQ(IsWindow(TestWindow), 1);
    // Disabling a QWidget in Qt also disables its children and greys them. The button still being
    // enabled shows that the window was blocked by other means.
    EXPECT_TRUE(Widget(ControlButton)->isEnabled()) << "its controls are not greyed";
    EXPECT_EQ(IsControlEnabled(ControlButton), 1);

    DisableWindow(TestWindow, 0);
    // A new event object is used because the first one keeps the accepted flag that its delivery
    // left behind.
    QCloseEvent again;
    QApplication::sendEvent(window, &again);
    // A close request only becomes an event. The program decides what to do and has to call
    // CloseWindow itself.
    ASSERT_EQ(WindowEvent(), EventKindCloseWindow);
    EXPECT_EQ(EventWindow(), TestWindow);
    EXPECT_EQ(IsWindow(TestWindow), 1) << "a close request never closes the window by itself";
    EXPECT_TRUE(window->isVisible());
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    // As an installed event filter, this sees each event before the watched widget does.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false passes the event on. Returning true would swallow the paint, and the
        // widget would never draw the text that the test changes.
        return false;
    }
};

TEST_F(EventRules, RepaintNowPaintsChangedControlsWithoutRunningAnyCallback)
{
    ASSERT_EQ(CreateText(50, 10, 10, 200, 20, "Compacting"), 1);
    ASSERT_EQ(CreateCanvas(ControlCanvas, 10, 40, 50, 20), 1);
    BindControlEvents(ControlCanvas, RecordEvent);
    // Lets the first paints of the new controls happen before the counter is installed, so they
    // are not taken for the repaint under test.
    QTest::qWait(20);
    PaintCounter counter;
    Widget(50)->installEventFilter(&counter);
    // This event acts as a probe. If RepaintNow() fetched events, the callback would fill the list
    // and the pending count would fall from 1 to 0.
    PostControlEvent(TestWindow, ControlCanvas, TabBarChange, 1);

    SetControlText(50, "Compacting PicLib1.gvb2");
    RepaintNow();
    // Only a minimum is checked, as one change of text may lead to several paint events.
    EXPECT_GE(counter.paints, 1) << "the new status text is on screen";
    EXPECT_TRUE(seen.empty()) << "no callback ran";
    EXPECT_EQ(CountPendingEvents(), 1);
    Widget(50)->removeEventFilter(&counter);
}

// Callbacks are plain functions without arguments, so the count lives outside the test, which must
// reset it before binding.
int timerCallbacks = 0;
void CountTimer() { ++timerCallbacks; }

TEST_F(EventRules, TimerFiresOnlyFromTheLoopWithOneEventHoweverLongItWaited)
{
    timerCallbacks = 0;
    BindWindowEvent(EventKindTimer, TestWindow, CountTimer);
    ASSERT_EQ(AddWindowTimer(TestWindow, 111, 10), 1);
    // The two sleeps add up to 90 ms, about nine intervals of the 10 ms timer. QThread::msleep
    // serves no events, and the repaints in between must not serve the timer either.
    QThread::msleep(60);
    RepaintNow();
    QThread::msleep(30);
    RepaintNow();
    EXPECT_EQ(timerCallbacks, 0) << "sleeping and repainting serve no timer";

    // The timer is long overdue, so the 1000 ms is only an upper limit. The callback runs within
    // this fetch, which is why the count is 1 directly afterwards.
    ASSERT_EQ(WaitWindowEvent(1000), EventKindTimer);
    EXPECT_EQ(EventTimer(), 111);
    EXPECT_EQ(EventWindow(), TestWindow);
    EXPECT_EQ(timerCallbacks, 1);
    EXPECT_EQ(CountPendingEvents(), 0) << "missed intervals do not stack up";

    RemoveWindowTimer(TestWindow, 111);
    // Five intervals pass without an event, so the timer is really gone.
    EXPECT_EQ(WaitWindowEvent(50), EventKindNone);
}

int sizeCallbacks = 0;
void CountSize() { ++sizeCallbacks; }

// Size events have a single receiver, the bound callback. Unlike timer events, they are not
// returned by WindowEvent() as well, so a program that only polls the loop would not notice them.
TEST_F(EventRules, SizeEventsReachBoundCallbacksOnly)
{
    sizeCallbacks = 0;
    BindWindowEvent(EventKindSizeWindow, TestWindow, CountSize);
    // Width and height mean the inner area, as the checks below read back 420 and 310 through the
    // inner size functions.
    ResizeWindow(TestWindow, Unchanged, Unchanged, 420, 310);
    QTest::qWait(20);
    // One call may be carried out in more than one step, so at least one callback is expected, not
    // exactly one.
    EXPECT_GE(sizeCallbacks, 1);
    EXPECT_EQ(WindowEvent(), EventKindNone);
    EXPECT_EQ(WindowInnerWidth(TestWindow), 420);
    EXPECT_EQ(WindowInnerHeight(TestWindow), 310);

    UnbindWindowEvent(EventKindSizeWindow, TestWindow);
    const int before = sizeCallbacks;
    // The size must differ from the present 420 by 310, or an unbound callback and a resize
    // without effect would look the same.
    ResizeWindow(TestWindow, Unchanged, Unchanged, 400, 300);
    QTest::qWait(20);
    EXPECT_EQ(sizeCallbacks, before);
}

// Frees the control whose event is being handled at that moment. The record is written first, so
// it shows that the callback ran even though its control is gone.
void FreeItself()
{
    seen.push_back("freeing");
    FreeControl(EventControl());
}

// In the first test the event was still queued after its callback. Here the callback frees the
// sender, so that event must no longer reach the loop.
TEST_F(EventRules, AControlFreedInsideItsOwnCallbackIsGoneAndItsEventDropped)
{
    ASSERT_EQ(CreateButton(ControlButton, 10, 10, 80, 24, "Press"), 1);
    BindControlEvents(ControlButton, FreeItself);
    QTest::mouseClick(Widget(ControlButton), Qt::LeftButton);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(IsControl(ControlButton), 0);
    EXPECT_EQ(WindowEvent(), EventKindNone);
}

void CloseItsWindow()
{
    seen.push_back("closing");
    CloseWindow(EventWindow());
}

TEST_F(EventRules, AWindowClosedFromItsCanvasCallbackGoesAtOnceAndSafely)
{
    // FreeNumber lets the runtime choose the window number. It returns one from FirstFreeNumber
    // upwards, away from the small fixed numbers.
    const int picture = OpenWindow(FreeNumber, 20, 20, 200, 150, "Picture", WindowSystemMenu | WindowMinimizeBox);
    ASSERT_GE(picture, FirstFreeNumber);
    ASSERT_EQ(CreateCanvas(ControlCanvas, 0, 0, 200, 150, CanvasKeyboard), 1);
    BindControlEvents(ControlCanvas, CloseItsWindow);
    // A double click is a series of mouse events. The first one closes the window from inside the
    // callback, and the remaining ones then meet a canvas that is already gone.
    QTest::mouseDClick(Widget(ControlCanvas), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(IsWindow(picture), 0);
    EXPECT_EQ(IsControl(ControlCanvas), 0);
    EXPECT_EQ(seen.size(), 1u) << "the first event closed it; nothing after reached the callback";
    while (WindowEvent() != EventKindNone)
        EXPECT_NE(EventWindow(), picture);
}

TEST_F(EventRules, ClicksOnTheWindowsOwnAreaAreWindowEventsAndOnContainersAreNot)
{
    ASSERT_EQ(CreateContainer(40, 200, 0, 100, 100), 1);
    CloseControlList();
    // The area is the part of the window that holds the controls. Mouse positions of window events
    // count from its corner, so the click at 20, 30 comes back as 20, 30.
    QWidget* area = WindowWidget(TestWindow)->area();
    QTest::mouseClick(area, Qt::RightButton, {}, QPoint(20, 30));
    ASSERT_EQ(WindowEvent(), EventKindRightClick);
    EXPECT_EQ(EventMouseX(), 20);
    EXPECT_EQ(EventMouseY(), 30);
    // This is a left click. Right clicks on blank parts of containers do go to the window, as a
    // later test shows.
    QTest::mouseClick(Widget(40), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(WindowEvent(), EventKindNone);
}

TEST_F(EventRules, RightClicksOnReadOnlyTextBelongToTheWindow)
{
    ASSERT_EQ(CreateTextField(20, 30, 40, 100, 20, "Acer", FieldReadOnly), 1);
    ASSERT_EQ(CreateTextField(21, 30, 80, 100, 20, "editable"), 1);
    Drain();
    QTest::mouseClick(Widget(20), Qt::RightButton, {}, QPoint(5, 6));
    bool windowClick = false;
    while (WindowEvent() != EventKindNone)
        if (EventKind() == EventKindRightClick) {
            windowClick = true;
            // The click at 5, 6 inside a field placed at 30, 40 becomes 35, 46: the position is
            // converted from the field to the window.
            EXPECT_EQ(EventMouseX(), 35);
            EXPECT_EQ(EventMouseY(), 46);
        }
    EXPECT_TRUE(windowClick);
    QTest::mouseClick(Widget(21), Qt::RightButton, {}, QPoint(5, 6));
    while (WindowEvent() != EventKindNone)
        EXPECT_NE(EventKind(), EventKindRightClick) << "an editable field keeps its right clicks";
}

TEST_F(EventRules, RightClicksOnStaticTextsAndBlankPartsOfContainersBelongToTheWindow)
{
    // The content of 400 by 600 is larger than the visible 200 by 150, so the area has a vertical
    // scroll bar to click.
    ASSERT_EQ(CreateScrollArea(30, 0, 0, 200, 150, 400, 600, 10), 1);
    ASSERT_EQ(CreateContainer(31, 10, 10, 150, 100), 1);
    ASSERT_EQ(CreateText(32, 5, 5, 80, 16, "Common name:"), 1);
    // The scroll area and the container each opened a level for new controls, so two calls are
    // needed to get back to the window.
    CloseControlList();
    CloseControlList();
    Drain();
    QScrollArea* area = qobject_cast<QScrollArea*>(Widget(30));
    ASSERT_NE(area, nullptr);
    struct Case { const char* name; QWidget* widget; QPoint at; bool windowClick; };
    // The points avoid the nested controls. In the container, 100, 80 lies beyond the text, which
    // ends at 85, 21. In the scroll area, 180, 130 lies beyond the container, which ends at 160,
    // 110.
    const Case cases[] = {
        {"static text", Widget(32), QPoint(4, 3), true},
        {"blank part of a container", Widget(31), QPoint(100, 80), true},
        {"blank part of a scroll area", area->widget(), QPoint(180, 130), true},
        {"scroll bar", area->verticalScrollBar(), QPoint(5, 40), false},
    };
    for (const Case& c : cases) {
        QTest::mouseClick(c.widget, Qt::RightButton, {}, c.at);
        int windowClicks = 0;
        QPoint where;
        while (WindowEvent() != EventKindNone)
            if (EventKind() == EventKindRightClick) {
                ++windowClicks;
                where = QPoint(EventMouseX(), EventMouseY());
            }
        // The text sits in the container, which sits in the scroll area. Exactly one event shows
        // that a click passed up through these parents is not reported once per level.
        EXPECT_EQ(windowClicks, c.windowClick ? 1 : 0) << c.name;
        if (c.windowClick)
            EXPECT_EQ(where, c.widget->mapTo(WindowWidget(TestWindow)->area(), c.at)) << c.name;
    }
}

TEST_F(EventRules, FocusEventsFollowTheKeyboardFocus)
{
    ASSERT_EQ(CreateTextField(20, 0, 0, 100, 20, ""), 1);
    ASSERT_EQ(CreateTextField(21, 0, 30, 100, 20, ""), 1);
    // The first field gets the focus before the drain, so only the move from 20 to 21 is left to
    // check: first the loss, then the gain.
    SetControlFocus(20);
    Drain();
    SetControlFocus(21);
    EXPECT_EQ(GetFocusedControl(), 21);
    ASSERT_EQ(WindowEvent(), EventKindControl);
    EXPECT_EQ(EventControl(), 20);
    EXPECT_EQ(EventType(), EventTypeLostFocus);
    ASSERT_EQ(WindowEvent(), EventKindControl);
    EXPECT_EQ(EventControl(), 21);
    EXPECT_EQ(EventType(), EventTypeFocus);
}

TEST_F(EventRules, CanvasKeepsGettingMouseMovesWhileTheButtonIsHeldOutsideIt)
{
    // The canvas is 6 wide, like a splitter bar, so a drag leaves it almost at once.
    ASSERT_EQ(CreateCanvas(ControlCanvas, 50, 50, 6, 100), 1);
    QWidget* canvas = Widget(ControlCanvas);
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(3, 10));
    ASSERT_EQ(WindowEvent(), EventKindControl);
    EXPECT_EQ(EventType(), EventTypeLeftButtonDown);
    // Qt gives a move no button of its own, hence NoButton; the held button travels in the
    // separate set that follows.
    QMouseEvent move(QEvent::MouseMove, QPointF(80, 12), canvas->mapToGlobal(QPointF(80, 12)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    ASSERT_EQ(WindowEvent(), EventKindControl);
    EXPECT_EQ(EventType(), EventTypeMouseMove);
    // The position is not clamped to the canvas: 80 is reported although it is only 6 wide.
    EXPECT_EQ(EventMouseX(), 80);
    EXPECT_EQ(EventButtons() & ButtonLeftHeld, ButtonLeftHeld);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(80, 12));
    ASSERT_EQ(WindowEvent(), EventKindControl);
    EXPECT_EQ(EventType(), EventTypeLeftButtonUp);
    // Press, move and release gave one event each. A click would need the release to happen inside
    // the canvas.
    EXPECT_EQ(WindowEvent(), EventKindNone) << "a release outside is no click";
}

TEST_F(EventRules, CanvasKeysCarryKeyCodesModifiersAndCharacters)
{
    ASSERT_EQ(CreateCanvas(ControlCanvas, 0, 0, 100, 20, CanvasKeyboard), 1);
    SetControlFocus(ControlCanvas);
    Drain();
    QTest::keyPress(Widget(ControlCanvas), Qt::Key_Left, Qt::ShiftModifier);
    bool sawLeft = false;
    // QTest sends the Shift key ahead of the arrow, so the loop searches for the arrow's event and
    // does not expect it first.
    while (WindowEvent() != EventKindNone)
        if (EventType() == EventTypeKeyDown && EventKey() == KeyLeft) {
            sawLeft = true;
            EXPECT_EQ(EventModifiers(), ModifierShift);
        }
    EXPECT_TRUE(sawLeft);
    // The event is built by hand to carry the character as text. EventInput() must give its code
    // point, 0xE9, and not one of the two bytes that é takes in UTF-8.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"));
    QApplication::sendEvent(Widget(ControlCanvas), &typed);
    bool sawInput = false;
    while (WindowEvent() != EventKindNone)
        if (EventType() == EventTypeInput) {
            sawInput = true;
            EXPECT_EQ(EventInput(), 0xE9);
        }
    EXPECT_TRUE(sawInput);
}

}  // namespace
}  // namespace runtime_test
