// The feet-and-inches entry (window 2) and the Fahrenheit entry (window 3) as the user reaches them:
// real widgets of the data view in its edit form, clicks and keys simulated on them, and every
// event taken through the event loop's dispatch with the plant records' rows.
#include "plant_window_fixture.h"
#include "support/environment.h"
#include "support/requesters.h"
#include "support/window_events.h"

#include "find/find_numbers.h"
#include "frame/control_dispatch.h"
#include "frame/control_helpers.h"
#include "frame/event_loop.h"
#include "frame/window_numbers.h"
#include "plants/fahrenheit_entry_window.h"
#include "plants/plant_dispatch_rows.h"
#include "plants/plant_state.h"
#include "platform/locale_numbers.h"
#include "runtime/events.h"
#include "runtime/registry.h"
#include "runtime/text_fields.h"
#include "runtime/tooltips.h"
#include "runtime/window_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <locale.h>
#include <string>

namespace planttest {
namespace {

// Drives the two unit entry windows through simulated input and checks that they and the form's
// metric fields stay in step. The fixture puts the data view into its edit state and installs the
// plant dispatch rows; the helpers then send a click, keys or a close event to a widget and
// dispatch until nothing is waiting. A typed value travels from its field through the dispatch
// rows into the field of the other unit, and the tests read both afterwards. Settings, session
// state and dispatch rows are global, so tests that need other values set them before they click.
class UnitEntryWindows : public PlantViewsTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the steps below work on the controls of its window.
        // The row tables are emptied before the plant rows go in, so the events here meet no rows
        // left from elsewhere.
        PlantViewsTest::SetUp();
        ClearMenuDispatchRows();
        ClearControlDispatchRows();
        ClearWindowDispatchRows();
        AddPlantDispatchRows();
        // Both unit settings are on by default here; the tests of the closed state switch them off
        // themselves.
        ConfigSettings.Imperial = 1;
        ConfigSettings.Fahrenheit = 1;
        ConfigSettings.ConvTips = 1;
        // The tips are global, so one left by an earlier test could otherwise meet an expectation
        // here.
        ControlTips.clear();
        ShowEditForm();
        testsupport::ShowActive(WindowMain);
        // Showing the form raises events of its own; they are removed so that the first dispatch
        // of a test sees only that test's input.
        testsupport::DrainEvents();
    }
    void TearDown() override
    {
        // A test may end with an entry window still open, and a failed ASSERT leaves at any point,
        // so both are closed here, before the base fixture is taken down.
        runtime::CloseWindow(WindowImperialSize);
        runtime::CloseWindow(WindowFahrenheit);
        ClearMenuDispatchRows();
        ClearControlDispatchRows();
        ClearWindowDispatchRows();
        PlantViewsTest::TearDown();
    }

    // The data view shown with a record being edited: the size fields editable, the minimum
    // temperature entry and its spin in place of the shown value.
    static void ShowEditForm()
    {
        runtime::HideControl(ControlPlantPage, 1);
        runtime::HideControl(ControlDataView, 0);
        SessionState.CurrentView = ViewDataView;
        // The lock marks a record as being edited; with it off, a click into a size field of the
        // data view opens no window.
        HoldEditLock(1);
        SetStringControlEditable(ControlDataHeight, 1);
        SetStringControlEditable(ControlDataWidth, 1);
        runtime::HideControl(ControlDataMinTemp, 1);
        runtime::HideControl(ControlDataMinTempEdit, 0);
        runtime::HideControl(ControlDataMinTempSpin, 0);
        runtime::HideControl(ControlDataZoneFromSpin, 0);
        // The fields start empty, so a text found in them later comes from the test.
        for (int field : {ControlDataHeight, ControlDataWidth, ControlDataMinTempEdit, ControlDataMinTempSpin})
            runtime::SetControlText(field, "");
    }

    // The line edit that takes the keys of text field or spin `control`.
    static QLineEdit* Edit(int control)
    {
        // A text field is itself the line edit, while a spin only contains one. An unknown control
        // gives null, which the callers below don't check, so the control must exist when they are
        // called.
        QWidget* widget = runtime::ControlWidget(control);
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            return edit;
        return widget ? widget->findChild<QLineEdit*>() : nullptr;
    }

    // Dispatches every event that is waiting.
    static void RunEvents()
    {
        // One key can cause a chain: the converted text is written into another field, whose own
        // change event must be handled too. Looping until nothing is waiting lets a test see the
        // settled state; two fields that kept answering each other would never let it end.
        while (DispatchNextEvent(0) != runtime::EventKindNone) {
        }
    }

    // The user clicks into `control` of window 0, the window being active first.
    static void ClickInto(int control)
    {
        // An entry window takes the focus when it opens, so window 0 has to be made active again
        // before the click.
        testsupport::ShowActive(WindowMain);
        QTest::mouseClick(Edit(control), Qt::LeftButton);
        RunEvents();
    }

    // The user types `keys` at the caret of `control`.
    static void Type(int control, const char* keys)
    {
        // All keys reach the widget before the first event is dispatched, so the handlers see the
        // finished text. Tests that need a reaction to every key call this with one character at a
        // time.
        QTest::keyClicks(Edit(control), keys);
        RunEvents();
    }

    // The user empties `control` with the backspace key.
    static void Empty(int control)
    {
        QLineEdit* edit = Edit(control);
        // Backspace removes only what is left of the caret; without the jump to the end, text to
        // its right would stay and the loop below would not finish.
        QTest::keyClick(edit, Qt::Key_End);
        while (!edit->text().isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        RunEvents();
    }

    // The user presses the close box of `window`.
    static void PressCloseBox(int window)
    {
        // The close event goes through the dispatch as a user's would, which arms the one-time
        // skip of the same field. runtime::CloseWindow, used elsewhere to tidy up, does not have
        // that effect.
        QCloseEvent close;
        QApplication::sendEvent(runtime::WindowWidget(window), &close);
        RunEvents();
    }

    static std::string Text(int control) { return runtime::GetControlText(control); }
};

TEST_F(UnitEntryWindows, ImperialWindowOpensOnlyWhileEditingWithFeetAndInchesOn)
{
    // Only the row with both the setting and the edit lock on opens the window.
    struct Case { int imperial; int editing; int opens; };
    const Case cases[] = {{1, 1, 1}, {0, 1, 0}, {1, 0, 0}};
    for (const Case& c : cases) {
        ConfigSettings.Imperial = c.imperial;
        HoldEditLock(c.editing);
        ClickInto(ControlDataHeight);
        EXPECT_EQ(runtime::IsWindow(WindowImperialSize), c.opens) << c.imperial << " " << c.editing;
        runtime::CloseWindow(WindowImperialSize);
        // Clicking the width moves the focus off the height, so the next row's click there is a
        // fresh focus event. In the first row this click opens the window again, hence the second
        // close.
        ClickInto(ControlDataWidth);
        runtime::CloseWindow(WindowImperialSize);
    }
}

TEST_F(UnitEntryWindows, ImperialWindowShowsTheFieldsInFeetAndInchesAndFocusesTheFieldsBoxes)
{
    // The texts are set before the click because the boxes are filled from them when the window
    // opens: 2.5 m is 98.4 inches, so 8 ft 2 in, and 0.05 m stays below a foot and fills only the
    // inches box.
    runtime::SetControlText(ControlDataHeight, "2.5");
    runtime::SetControlText(ControlDataWidth, "0.05");
    ClickInto(ControlDataWidth);
    ASSERT_EQ(runtime::IsWindow(WindowImperialSize), 1);
    EXPECT_EQ(runtime::GetWindowTitle(WindowImperialSize), "Enter as English Imperial / US Customary");
    EXPECT_EQ(Text(ControlImperialHeightMinFeet), "8");
    EXPECT_EQ(Text(ControlImperialHeightMinInches), "2");
    EXPECT_EQ(Text(ControlImperialWidthMinFeet), "");
    EXPECT_EQ(Text(ControlImperialWidthMinInches), "1.97");
    EXPECT_EQ(runtime::IsControl(ControlImperialHeightMaxFeet), 0) << "the maximum row is the selector's";
    // The focus follows the field that was clicked, to the feet box of its row, even though that
    // box is empty here.
    EXPECT_EQ(QApplication::focusWidget(), Edit(ControlImperialWidthMinFeet));
}

TEST_F(UnitEntryWindows, TypedFeetAndInchesBecomeMetresAndEmptyBoxesEmptyTheField)
{
    ClickInto(ControlDataHeight);
    ASSERT_EQ(runtime::IsWindow(WindowImperialSize), 1);
    // Every change of a box converts both boxes of its row again: 3 ft alone are 0.9144 m, and 3
    // ft 3 in are 0.9906 m.
    Type(ControlImperialHeightMinFeet, "3");
    EXPECT_EQ(Text(ControlDataHeight), "0.91");
    Type(ControlImperialHeightMinInches, "3");
    EXPECT_EQ(Text(ControlDataHeight), "0.99");
    EXPECT_EQ(runtime::GetControlToolTip(ControlDataHeight), "3ft 3ins");
    EXPECT_EQ(GetControlTipText(ControlDataHeight), "3ft 3ins");
    EXPECT_EQ(Text(ControlImperialHeightMinFeet), "3") << "the boxes keep what was typed";
    EXPECT_EQ(Text(ControlDataWidth), "");

    // The width row works on its own field; the height keeps its value.
    Type(ControlImperialWidthMinInches, "1");
    EXPECT_EQ(Text(ControlDataWidth), "0.0254");

    // With the feet gone the remaining 3 inches give 0.0762 m, shown with three decimals. Once the
    // second box is empty too, the field is emptied instead of showing zero, and its tip goes with
    // it.
    Empty(ControlImperialHeightMinFeet);
    EXPECT_EQ(Text(ControlDataHeight), "0.076");
    Empty(ControlImperialHeightMinInches);
    EXPECT_EQ(Text(ControlDataHeight), "");
    EXPECT_EQ(runtime::GetControlToolTip(ControlDataHeight), "");
}

TEST_F(UnitEntryWindows, TypedMetresFillTheBoxesAndTheFieldKeepsWhatWasTyped)
{
    ClickInto(ControlDataHeight);
    ASSERT_EQ(runtime::IsWindow(WindowImperialSize), 1);
    // One metre is shown as 3 ft 3 in, but those boxes converted back would give 0.99. The field
    // still reading "1" therefore proves that filling the boxes does not start a conversion in
    // return.
    Type(ControlDataHeight, "1");
    EXPECT_EQ(Text(ControlImperialHeightMinFeet), "3");
    EXPECT_EQ(Text(ControlImperialHeightMinInches), "3");
    EXPECT_EQ(Text(ControlDataHeight), "1") << "the boxes' new texts write nothing back";
    EXPECT_EQ(runtime::GetControlToolTip(ControlDataHeight), "3ft 3ins");
    EXPECT_EQ(runtime::WindowEvent(), runtime::EventKindNone) << "the exchange has settled";
}

TEST_F(UnitEntryWindows, AfterTheCloseBoxTheSameSizeFieldDoesNotReopenItButAnotherDoes)
{
    ClickInto(ControlDataHeight);
    ASSERT_EQ(runtime::IsWindow(WindowImperialSize), 1);
    PressCloseBox(WindowImperialSize);
    EXPECT_EQ(runtime::IsWindow(WindowImperialSize), 0);
    ClickInto(ControlDataWidth);
    EXPECT_EQ(runtime::IsWindow(WindowImperialSize), 1) << "another size field opens it at once";

    PressCloseBox(WindowImperialSize);
    ClickInto(ControlDataWidth);
    EXPECT_EQ(runtime::IsWindow(WindowImperialSize), 0) << "the focus coming back is swallowed";
    // The name field takes the focus in between, so the next click into the width raises a new
    // focus event; the skip was used up by the click before.
    ClickInto(ControlDataName);
    ClickInto(ControlDataWidth);
    EXPECT_EQ(runtime::IsWindow(WindowImperialSize), 1) << "only once";

    PressCloseBox(WindowImperialSize);
    // The skip depends on which control the last event came from, so this has to be the width for
    // the next step to mean anything. The focus event of the height is then posted directly,
    // without a click.
    ASSERT_EQ(PreviousEventControl, ControlDataWidth);
    runtime::PostControlEvent(WindowMain, ControlDataHeight, runtime::EventTypeFocus);
    RunEvents();
    EXPECT_EQ(runtime::IsWindow(WindowImperialSize), 1) << "an event of another size field ends the skip";
}

TEST_F(UnitEntryWindows, ALetterInASizeFieldOrABoxIsRefusedAndRemoved)
{
    ClickInto(ControlDataHeight);
    ASSERT_EQ(runtime::IsWindow(WindowImperialSize), 1);
    testsupport::ScriptedRequesters requesters(false);
    // Each refused letter raises one message, so two answers are queued before the typing starts.
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Type(ControlDataHeight, "1x");
    EXPECT_EQ(Text(ControlDataHeight), "1");
    Type(ControlImperialWidthMinFeet, "2y");
    EXPECT_EQ(Text(ControlImperialWidthMinFeet), "2");
    // The row is converted from what remains after the removal: 2 ft are 0.6096 m.
    EXPECT_EQ(Text(ControlDataWidth), "0.61");
    ASSERT_EQ(requesters.calls().size(), 2u);
    EXPECT_EQ(requesters.calls()[0].text, "Entered value must be Numeric!");
}

TEST_F(UnitEntryWindows, ASecondDecimalPointInAConvertedFieldIsRefusedAndRemoved)
{
    struct Case {
        int control;
        const char* typed;  // key by key
        const char* shown;
        int target;         // the field that takes the converted value
        const char* converted;
    };
    // The rows build on each other: the feet box still holds "2,5" when "1.0" is typed into the
    // inches, so 30 and 1 inches give 0.7874 m, or "0.79". Changing the order or dropping the
    // second row changes the third result. In the first row the second point is removed and the 5
    // lands behind "1.2".
    const Case cases[] = {
        {ControlDataHeight, "1.2.5", "1.25", ControlImperialHeightMinFeet, "4"},
        {ControlImperialWidthMinFeet, "2,,5", "2,5", ControlDataWidth, "0.76"},
        {ControlImperialWidthMinInches, "1.0-", "1.0", ControlDataWidth, "0.79"},
        {ControlDataMinTempEdit, "-1.2.5", "-1.25", ControlDataMinTempSpin, "-1.25"},
    };
    for (const Case& c : cases) {
        ClickInto(ControlDataHeight);
        ASSERT_EQ(runtime::IsWindow(WindowImperialSize), 1);
        // Made anew for each row, so that the count of calls below covers this row's typing alone.
        testsupport::ScriptedRequesters requesters(false);
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        for (const char* key = c.typed; *key; ++key) {
            // One key at a time, so the refused character is already gone when the next one
            // arrives.
            const char one[] = {*key, 0};
            Type(c.control, one);
        }
        EXPECT_EQ(Text(c.control), c.shown) << c.typed;
        EXPECT_EQ(Text(c.target), c.converted) << c.typed;
        ASSERT_EQ(requesters.calls().size(), 1u) << c.typed;
        EXPECT_EQ(requesters.calls()[0].text, "Entered value must be Numeric!") << c.typed;
    }
}

TEST_F(UnitEntryWindows, SelectorFormHasAMaximumRowAndWritesIntoItsOwnFields)
{
    // The current view decides which fields the window serves. The selector's four fields are
    // created here and must exist before they are given a text or clicked.
    SessionState.CurrentView = ViewSelectPlants;
    runtime::UseWindowControls(WindowMain);
    for (int field : {ControlSelectHeightMin, ControlSelectHeightMax, ControlSelectWidthMin, ControlSelectWidthMax})
        runtime::CreateTextField(field, 10, 300, 40, 20, "");
    runtime::SetControlText(ControlSelectHeightMax, "1");
    ClickInto(ControlSelectHeightMax);
    ASSERT_EQ(runtime::IsWindow(WindowImperialSize), 1) << "the selector needs no edit lock";
    EXPECT_EQ(Text(ControlImperialHeightMaxFeet), "3");
    EXPECT_EQ(QApplication::focusWidget(), Edit(ControlImperialHeightMaxFeet));
    // 12 ft are 3.6576 m and go to the selector's width maximum; the data view's width must stay
    // empty, although it has the same kind of row.
    Type(ControlImperialWidthMaxFeet, "12");
    EXPECT_EQ(Text(ControlSelectWidthMax), "3.66");
    EXPECT_EQ(Text(ControlDataWidth), "");
}

TEST_F(UnitEntryWindows, FahrenheitWindowWritesCelsiusIntoTheSpinAndTheEntry)
{
    ClickInto(ControlDataMinTempEdit);
    ASSERT_EQ(runtime::IsWindow(WindowFahrenheit), 1);
    EXPECT_EQ(runtime::GetWindowTitle(WindowFahrenheit), "Enter as Fahrenheit");
    EXPECT_EQ(QApplication::focusWidget(), Edit(ControlFahrenheitSpin));
    struct Case { const char* fahrenheit; const char* celsius; int position; };
    // 15 °F is -9.44 °C: both texts keep the decimals, while the position of the spin can only
    // hold the whole number -9.
    const Case cases[] = {{"14", "-10", -10}, {"15", "-9.44", -9}, {"32", "0", 0}};
    for (const Case& c : cases) {
        // Typing adds to what the box holds, so the previous row's number has to go first;
        // emptying the box must also empty both Celsius fields.
        Empty(ControlFahrenheitSpin);
        EXPECT_EQ(Text(ControlDataMinTempEdit), "");
        EXPECT_EQ(Text(ControlDataMinTempSpin), "");
        Type(ControlFahrenheitSpin, c.fahrenheit);
        EXPECT_EQ(Text(ControlDataMinTempEdit), c.celsius) << c.fahrenheit;
        EXPECT_EQ(Text(ControlDataMinTempSpin), c.celsius) << c.fahrenheit;
        EXPECT_EQ(runtime::GetControlState(ControlDataMinTempSpin), c.position) << c.fahrenheit;
        EXPECT_EQ(runtime::GetControlToolTip(ControlDataMinTempEdit), c.fahrenheit);
    }
    EXPECT_EQ(Text(ControlFahrenheitSpin), "32") << "the Celsius texts write nothing back";

    // The first tool button inside the spin is its up arrow, so 32 becomes 33, which is 0.56 °C
    // and rounds to position 1.
    QTest::mouseClick(runtime::ControlWidget(ControlFahrenheitSpin)->findChild<QToolButton*>(), Qt::LeftButton);
    RunEvents();
    EXPECT_EQ(Text(ControlFahrenheitSpin), "33");
    EXPECT_EQ(Text(ControlDataMinTempEdit), "0.56") << "an arrow of the spin applies as typing does";
    EXPECT_EQ(runtime::GetControlState(ControlDataMinTempSpin), 1);
}

TEST_F(UnitEntryWindows, TypedCelsiusFollowsInTheFahrenheitSpinWithEitherDecimalPoint)
{
    for (const char* separator : {".", ","}) {
        // The typed text uses the separator of the pass, yet the Fahrenheit box shows "9.5" with a
        // point in both.
        SessionState.DecimalSeparator = separator;
        runtime::SetControlText(ControlDataMinTempEdit, "");
        ClickInto(ControlDataMinTempEdit);
        ASSERT_EQ(runtime::IsWindow(WindowFahrenheit), 1);
        Type(ControlDataMinTempEdit, separator[0] == '.' ? "-12.5" : "-12,5");
        EXPECT_EQ(Text(ControlFahrenheitSpin), "9.5") << separator;
        // -12.5 °C is exactly 9.5 °F; the half rounds up to position 10.
        EXPECT_EQ(runtime::GetControlState(ControlFahrenheitSpin), 10) << separator;
        EXPECT_EQ(runtime::GetControlToolTip(ControlDataMinTempEdit), "9.5 °F") << separator;
        EXPECT_EQ(Text(ControlDataMinTempSpin), Text(ControlDataMinTempEdit));
        Empty(ControlDataMinTempEdit);
        EXPECT_EQ(runtime::GetControlToolTip(ControlDataMinTempEdit), "");
        // Closed by call and not by the close box, so the click of the second pass is not skipped.
        runtime::CloseWindow(WindowFahrenheit);
    }
}

TEST_F(UnitEntryWindows, FahrenheitWindowOpensOnlyWithFahrenheitOnAndSkipsOnceAfterItsCloseBox)
{
    ConfigSettings.Fahrenheit = 0;
    ClickInto(ControlDataMinTempEdit);
    EXPECT_EQ(runtime::IsWindow(WindowFahrenheit), 0);
    ConfigSettings.Fahrenheit = 1;
    // The entry already has the focus from the click above; leaving it makes the next click a new
    // focus event that sees the changed setting.
    ClickInto(ControlDataName);
    ClickInto(ControlDataMinTempEdit);
    ASSERT_EQ(runtime::IsWindow(WindowFahrenheit), 1);
    PressCloseBox(WindowFahrenheit);
    EXPECT_EQ(runtime::IsWindow(WindowFahrenheit), 0);
    ClickInto(ControlDataMinTempEdit);
    EXPECT_EQ(runtime::IsWindow(WindowFahrenheit), 0) << "the focus coming back is skipped";
    // Leaving the entry and coming back shows that the skip holds for a single return of the
    // focus.
    ClickInto(ControlDataName);
    ClickInto(ControlDataMinTempEdit);
    EXPECT_EQ(runtime::IsWindow(WindowFahrenheit), 1);
}

TEST_F(UnitEntryWindows, ALetterInTheTemperatureEntryOrTheFahrenheitSpinIsRefused)
{
    testsupport::ScriptedRequesters requesters(false);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    ClickInto(ControlDataMinTempEdit);
    ASSERT_EQ(runtime::IsWindow(WindowFahrenheit), 1);
    // The letter is removed and the 5 before it still counts, so the Fahrenheit box shows 41.
    Type(ControlDataMinTempEdit, "5a");
    EXPECT_EQ(Text(ControlDataMinTempEdit), "5");
    EXPECT_EQ(Text(ControlDataMinTempSpin), "5");
    EXPECT_EQ(Text(ControlFahrenheitSpin), "41");
    ASSERT_EQ(requesters.calls().size(), 1u);
    EXPECT_EQ(requesters.calls()[0].text, "Entered value must be Numeric!");
    // The same requester object goes on counting, so the second refusal is found at index 1 and
    // the total becomes 2.
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Type(ControlFahrenheitSpin, "z");
    EXPECT_EQ(Text(ControlFahrenheitSpin), "41") << "the letter is removed again";
    ASSERT_EQ(requesters.calls().size(), 2u);
    EXPECT_EQ(requesters.calls()[1].text, "Entered value must be Numeric!");
    EXPECT_EQ(Text(ControlDataMinTempEdit), "5");
}

// The separators of locale `name` as the program reads them at start-up; none (decimal "") when
// the locale is not installed here.
platform::LocaleSeparators SeparatorsOfLocale(const char* name)
{
    // newlocale returns zero when the locale is not installed. Only that answer is needed, so the
    // object is freed at once; without this check the read below could deliver the separators of
    // some other locale.
    locale_t probe = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0));
    if (probe == static_cast<locale_t>(0))
        return platform::LocaleSeparators{"", ""};
    freelocale(probe);
    // LC_ALL outranks the other locale variables. The object needs its name so that it lives until
    // the return value has been read.
    testsupport::ScopedEnvironment all("LC_ALL", name);
    return platform::ReadLocaleSeparators();
}

TEST_F(UnitEntryWindows, TheFahrenheitBoxTakesADecimalPointOrCommaAndRefusesWhatLeavesItsRange)
{
    struct Case {
        const char* typed;    // key by key
        const char* shown;    // what the box holds after the typing
        const char* celsius;  // what the minimum temperature takes from it
        int refusals;         // "Entered value must be Numeric!" shown this often
    };
    // A refused key leaves the text before it: in "2001" the last 1 is dropped, and "300" ends as
    // "30" because 300 is out of range while 200 is not. Unfinished texts such as "-" or "15,"
    // pass without a message, as the zeros in the last column show. The Celsius text is written
    // with a point whichever separator was typed.
    const Case cases[] = {
        {"15.5", "15.5", "-9.17", 0},
        {"15,5", "15,5", "-9.17", 0},
        {"-12,5", "-12,5", "-24.72", 0},
        {"-12.5", "-12.5", "-24.72", 0},
        {"200", "200", "93.33", 0},
        {"-100", "-100", "-73.33", 0},
        {"2001", "200", "93.33", 1},
        {"-1000", "-100", "-73.33", 1},
        {"300", "30", "-1.11", 1},
        {"1.2.5", "1.25", "-17.08", 1},
    };
    const platform::LocaleSeparators german = SeparatorsOfLocale("de_DE.UTF-8");
    const platform::LocaleSeparators locales[] = {{".", ""}, german};
    for (const platform::LocaleSeparators& separators : locales) {
        if (separators.decimal.empty()) {
            // A missing locale fails the test without stopping it, so the run under the point
            // still counts and the gap does not go unnoticed.
            ADD_FAILURE() << "no German locale installed (locale -a): the box is not tested under it";
            continue;
        }
        SessionState.DecimalSeparator = separators.decimal;
        SessionState.ThousandSeparator = separators.thousands;
        for (const Case& c : cases) {
            // Each row starts from a closed window and an empty entry, and the click on the name
            // field makes the following click a new focus event that opens the window again.
            runtime::CloseWindow(WindowFahrenheit);
            runtime::SetControlText(ControlDataMinTempEdit, "");
            ClickInto(ControlDataName);
            ClickInto(ControlDataMinTempEdit);
            ASSERT_EQ(runtime::IsWindow(WindowFahrenheit), 1);
            testsupport::ScriptedRequesters requesters(false);
            // One answer for each refusal the row expects; the count of calls is compared with the
            // same number below.
            for (int i = 0; i < c.refusals; ++i)
                runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
            for (const char* key = c.typed; *key; ++key) {
                const char one[] = {*key, 0};
                Type(ControlFahrenheitSpin, one);
            }
            const std::string where = std::string(c.typed) + " under " + separators.decimal;
            EXPECT_EQ(Text(ControlFahrenheitSpin), c.shown) << where;
            EXPECT_EQ(Text(ControlDataMinTempEdit), c.celsius) << where;
            EXPECT_EQ(Text(ControlDataMinTempSpin), c.celsius) << where;
            ASSERT_EQ(requesters.calls().size(), static_cast<size_t>(c.refusals)) << where;
            for (const runtime::RequesterCall& call : requesters.calls())
                EXPECT_EQ(call.text, "Entered value must be Numeric!") << where;
        }
    }
}

TEST_F(UnitEntryWindows, ASpinArrowCopiesItsValueIntoTheEntryAndSelectsIt)
{
    // The spin is set by code to -5, so the single arrow click leads to -4, which is 24.8 °F.
    runtime::SetControlState(ControlDataMinTempSpin, -5);
    testsupport::ShowActive(WindowMain);
    QToolButton* up = runtime::ControlWidget(ControlDataMinTempSpin)->findChild<QToolButton*>();
    ASSERT_NE(up, nullptr);
    QTest::mouseClick(up, Qt::LeftButton);
    RunEvents();
    EXPECT_EQ(Text(ControlDataMinTempEdit), "-4");
    EXPECT_EQ(runtime::GetControlToolTip(ControlDataMinTempEdit), "24.8 °F");
    EXPECT_EQ(runtime::IsWindow(WindowFahrenheit), 1) << "the first event of the spin opens the window";
    EXPECT_EQ(Text(ControlFahrenheitSpin), "24.8");
    EXPECT_EQ(runtime::GetTextSelectionStart(ControlDataMinTempEdit), 0);
    // The selection spans both characters of "-4", so a key typed next would replace the value.
    EXPECT_EQ(runtime::GetTextSelectionEnd(ControlDataMinTempEdit), 2);
}

TEST_F(UnitEntryWindows, AnEmptyMinimumTemperatureTakesTheLowerLimitOfTheZone)
{
    struct Case { int zone; const char* before; const char* after; };
    // The last row has a value already, and the zone must not overwrite it.
    const Case cases[] = {{7, "", "-12"}, {1, "", "-45"}, {8, "", "-7"}, {13, "", "21"}, {7, "3", "3"}};
    for (const Case& c : cases) {
        runtime::SetControlState(ControlDataZoneFromSpin, c.zone);
        // Both fields are set again for each row; otherwise the result of the row before would
        // count as a value already entered and nothing would be filled in.
        runtime::SetControlText(ControlDataMinTempSpin, c.before);
        runtime::SetControlText(ControlDataMinTempEdit, c.before);
        FillMinTempFromZone();
        EXPECT_EQ(Text(ControlDataMinTempSpin), c.after) << c.zone;
        EXPECT_EQ(Text(ControlDataMinTempEdit), c.after) << c.zone;
    }
}

}  // namespace
}  // namespace planttest
