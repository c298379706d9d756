// The generic control helpers on real controls of the offscreen platform: the numeric-text test
// and its input guard, combo selection by text, check boxes and their SQL literals, lookup combo
// ids, the editable and read-only forms of a text field, tooltips and first-letter case.
#include "frame/control_helpers.h"
#include "frame/control_sql_helpers.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "runtime/application.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/fonts.h"
#include "runtime/text_fields.h"
#include "runtime/tooltips.h"
#include "runtime/windows.h"
#include "support/requesters.h"

#include <gtest/gtest.h>

namespace {

constexpr int TestWindow = 1;
constexpr int ControlZoneSpin = 180;
constexpr int ControlNoteField = 187;
constexpr int ControlCombo = 300;
constexpr int ControlBox = 301;
constexpr int ControlHolder = 302;
constexpr int ControlInside = 303;
constexpr int TestFont = 3;

// Gives each control test a fresh window that receives the controls it creates, along with reset
// program state. The tests declared with plain TEST create no controls and do without it. A failed
// ASSERT in SetUp keeps the test body from running, so no test works on a missing window.
class ControlHelpers : public ::testing::Test {
public:
    void SetUp() override
    {
        runtime::EnsureApplication();
        LoadLanguage("");
        ResetProgramState();
        ASSERT_EQ(runtime::OpenWindow(TestWindow, 50, 50, 500, 400, "Helpers", runtime::WindowSystemMenu), 1);
        ASSERT_EQ(runtime::UseWindowControls(TestWindow), 1);
    }
    void TearDown() override
    {
        runtime::CloseWindow(TestWindow);
        // The tips are held in a global map keyed by control id, so an entry left here would be
        // found by a later test that uses the same id.
        ControlTips.clear();
    }
};

TEST(NumericText, CasesUnderThreeLocales)
{
    struct Case {
        const char* text;
        const char* decimal;
        const char* thousands;
        int expected;
    };
    // The check looks at which characters occur and does not parse a number: "+-/" and the empty
    // text pass, while the exponent in "1e5" fails. The same text can change its result with the
    // separators, as "1'234.5" passes only when the apostrophe is the thousands separator. The
    // no-break space is two bytes in UTF-8 and has to match as a whole. Its literal is split
    // because the hex escape would otherwise take in the digits 345.
    const Case cases[] = {
        {"", ".", ",", 1},
        {"  12 ", ".", ",", 1},
        {"1 234", ".", ",", 1},
        {"1,234.5", ".", ",", 1},
        {"+-/", ".", ",", 1},
        {"12a", ".", ",", 0},
        {"1e5", ".", ",", 0},
        {"1.234,5", ",", ".", 1},
        {"1'234.5", ".", "'", 1},
        {"1'234.5", ".", "", 0},
        {"1234.5", ".", "", 1},
        {"12\xC2\xA0" "345", ",", "\xC2\xA0", 1},
        {"12\xC2\xA0" "345", ".", ",", 0},
        {"-7", "", "", 1},
    };
    for (const auto& c : cases) {
        // IsNumericText takes no separators as arguments and reads them from the session state, so
        // they are set before each call.
        SessionState.DecimalSeparator = c.decimal;
        SessionState.ThousandSeparator = c.thousands;
        EXPECT_EQ(IsNumericText(c.text), c.expected)
            << "\"" << c.text << "\" with \"" << c.decimal << "\" and \"" << c.thousands << "\"";
    }
}

TEST_F(ControlHelpers, NonNumericInputLosesTheCharacterBeforeTheCaret)
{
    SessionState.DecimalSeparator = ".";
    SessionState.ThousandSeparator = ",";
    ASSERT_EQ(runtime::CreateSpin(ControlZoneSpin, 10, 10, 60, 22, 0, 13), 1);
    struct Case {
        const char* text;
        int caret;
        const char* after;
        int caretAfter;
        bool message;
    };
    // One call removes one character, the one just before the caret, and moves the caret back by
    // one: "1a2" with the caret at 2 becomes "12" with the caret at 1. The message is shown
    // whenever the text is not numeric, even if nothing can be removed, and the text left behind
    // may still be non-numeric.
    const Case cases[] = {
        {"12a", 3, "12", 2, true},
        {"1a2", 2, "12", 1, true},
        {"a", 1, "", 0, true},
        {"12ab", 4, "12a", 3, true},  // a paste of several characters loses only its last one
        {"b7", 0, "b7", 0, true},     // no character before the caret: the text stays
        {"12", 2, "12", 2, false},
    };
    for (const auto& c : cases) {
        // A new recorder for each case starts the count of messages at zero.
        testsupport::ScriptedRequesters requesters(false);
        runtime::SetControlText(ControlZoneSpin, c.text);
        // The caret is set after the text because its position refers to the new content.
        runtime::SetTextCaret(ControlZoneSpin, c.caret);
        if (c.message)
            runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        RejectNonNumericInput(ControlZoneSpin);
        EXPECT_EQ(runtime::GetControlText(ControlZoneSpin), c.after) << c.text;
        // Start and end are equal when the caret is a plain insertion point with nothing selected.
        EXPECT_EQ(runtime::GetTextSelectionStart(ControlZoneSpin), c.caretAfter) << c.text;
        EXPECT_EQ(runtime::GetTextSelectionEnd(ControlZoneSpin), c.caretAfter) << c.text;
        // This has to be fatal, since the checks below index the first call.
        ASSERT_EQ(requesters.calls().size(), c.message ? 1u : 0u) << c.text;
        if (c.message) {
            EXPECT_EQ(requesters.calls()[0].title, "Florivane");
            EXPECT_EQ(requesters.calls()[0].text, "Entered value must be Numeric!");
            EXPECT_EQ(requesters.calls()[0].flags, runtime::MessageButtonsOk | runtime::MessageIconError);
        }
    }
}

TEST_F(ControlHelpers, ComboItemsAreSelectedByTheirExactText)
{
    ASSERT_EQ(runtime::CreateComboBox(ControlCombo, 10, 40, 150, 22), 1);
    // "Acer" is at positions 0 and 3 and "acer" at 1, so the list covers both a duplicate, where
    // the first match wins, and two texts that differ only in case.
    for (const char* item : {"Acer", "acer", "Betula", "Acer"})
        runtime::AddControlItem(ControlCombo, -1, item);
    EXPECT_EQ(SelectComboItemByText(ControlCombo, "acer"), 1);
    EXPECT_EQ(runtime::GetControlState(ControlCombo), 1);
    EXPECT_EQ(SelectComboItemByText(ControlCombo, "Acer"), 1);
    EXPECT_EQ(runtime::GetControlState(ControlCombo), 0);
    // A text that is not found clears the selection, so the combo does not go on showing an
    // earlier, unrelated choice.
    EXPECT_EQ(SelectComboItemByText(ControlCombo, "BETULA"), 0);
    EXPECT_EQ(runtime::GetControlState(ControlCombo), -1);
    // An item is selected first, so that the -1 below proves the empty text cleared it.
    runtime::SetControlState(ControlCombo, 2);
    EXPECT_EQ(SelectComboItemByText(ControlCombo, ""), 0);
    EXPECT_EQ(runtime::GetControlState(ControlCombo), -1);
}

TEST_F(ControlHelpers, LookupComboGivesItsRowIdUnlessUnknownOrNone)
{
    ASSERT_EQ(runtime::CreateComboBox(ControlCombo, 10, 40, 150, 22), 1);
    const std::pair<const char*, int> items[] = {{"<unknown>", -1}, {"<none>", 0}, {"Sapindaceae", 42}};
    // The row id is attached to the position that AddControlItem returns, which keeps id and text
    // together.
    for (const auto& [text, id] : items)
        runtime::SetControlItemData(ControlCombo, runtime::AddControlItem(ControlCombo, -1, text), id);
    // Nothing has been selected yet, and that too gives null.
    EXPECT_EQ(FormatComboIdAsSql(ControlCombo), "null");
    // The first value is the position in the list, not the row id: position 2 holds id 42 and
    // gives "42". Positions 0 and 1 hold the ids -1 and 0, which are no rows to refer to and
    // become null, just like having no selection.
    const std::pair<int, const char*> cases[] = {{0, "null"}, {1, "null"}, {2, "42"}, {-1, "null"}};
    for (const auto& [state, expected] : cases) {
        runtime::SetControlState(ControlCombo, state);
        EXPECT_EQ(FormatComboIdAsSql(ControlCombo), expected) << state;
    }
}

TEST_F(ControlHelpers, CheckBoxStatesTestsAndLiterals)
{
    ASSERT_EQ(runtime::CreateCheckBox(ControlBox, 10, 70, 150, 20, "Evergreen", runtime::CheckBoxThreeState), 1);
    // A nonzero value such as 5 is stored as 1, the plain checked state, even on a three-state
    // box.
    SetCheckBoxState(ControlBox, 5);
    EXPECT_EQ(runtime::GetControlState(ControlBox), 1);
    EXPECT_EQ(IsControlChecked(ControlBox), 1);
    EXPECT_EQ(FormatCheckBoxAsSql(ControlBox), "1");
    runtime::SetControlState(ControlBox, runtime::CheckBoxInbetween);
    // The in-between state counts as not checked, so it is written to SQL as 0 and cannot be told
    // from an unchecked box there.
    EXPECT_EQ(IsControlChecked(ControlBox), 0);
    EXPECT_EQ(FormatCheckBoxAsSql(ControlBox), "0");
    // Refreshing must leave the third state alone and not turn it into checked or unchecked.
    RefreshControlState(ControlBox);
    EXPECT_EQ(runtime::GetControlState(ControlBox), runtime::CheckBoxInbetween);
    SetCheckBoxState(ControlBox, 0);
    EXPECT_EQ(FormatCheckBoxAsSql(ControlBox), "0");
}

TEST_F(ControlHelpers, VisibilityCountsTheParents)
{
    // The window is shown first, because a control in a hidden window would not count as visible.
    runtime::HideWindow(TestWindow, 0);
    // Creating the container makes it the parent of the controls that follow, until
    // CloseControlList returns to the window.
    ASSERT_EQ(runtime::CreateContainer(ControlHolder, 10, 100, 200, 100), 1);
    ASSERT_EQ(runtime::CreateText(ControlInside, 5, 5, 100, 20, "inside"), 1);
    runtime::CloseControlList();
    EXPECT_EQ(IsControlVisible(ControlInside), 1);
    runtime::HideControl(ControlHolder, 1);
    EXPECT_EQ(IsControlVisible(ControlInside), 0);
    // Hiding the holder leaves the inner control's own hidden flag at 0. Code that needs to know
    // whether the user can see a control has to ask IsControlVisible.
    EXPECT_EQ(runtime::IsControlHidden(ControlInside), 0);
}

TEST_F(ControlHelpers, ReadOnlyFieldKeepsTextFontAndTooltipAndTakesTheDataColour)
{
    // The colour is set before the switch to read-only, which is when the field takes it on.
    ConfigSettings.DataBackColour = 0xCEFDFF;
    ASSERT_EQ(runtime::LoadFont(TestFont, "Liberation Sans", 9), 1);
    ASSERT_EQ(runtime::CreateTextField(ControlNoteField, 10, 130, 200, 60, "Likes lime",
                                       runtime::FieldMultiLine | runtime::FieldBorderless),
              1);
    runtime::SetControlFont(ControlNoteField, TestFont);
    // The editable colour is read before the first switch, to compare with it once the field is
    // editable again.
    const int defaultBack = runtime::GetControlColour(ControlNoteField, runtime::ColourBack);
    // The key is the control id written as a decimal string. A control without an entry gives an
    // empty tip.
    ControlTips[std::to_string(ControlNoteField)] = "0.5 m = 1 ft 8 in";
    EXPECT_EQ(GetControlTipText(ControlNoteField), "0.5 m = 1 ft 8 in");
    EXPECT_EQ(GetControlTipText(ControlCombo), "");

    // Text, font and tooltip are all checked again after the switch, since a user must not lose
    // any of them when a record is locked.
    SetStringControlEditable(ControlNoteField, 0);
    EXPECT_EQ(runtime::GetControlAttribute(ControlNoteField, runtime::AttributeReadOnly), 1);
    EXPECT_EQ(runtime::GetControlText(ControlNoteField), "Likes lime");
    EXPECT_EQ(runtime::GetControlFont(ControlNoteField), TestFont);
    EXPECT_EQ(runtime::GetControlColour(ControlNoteField, runtime::ColourBack), 0xCEFDFF);
    EXPECT_EQ(runtime::GetControlToolTip(ControlNoteField), "0.5 m = 1 ft 8 in");

    // Switching back has to undo the data colour as well as the read-only attribute, with the text
    // still in place.
    SetStringControlEditable(ControlNoteField, 1);
    EXPECT_EQ(runtime::GetControlAttribute(ControlNoteField, runtime::AttributeReadOnly), 0);
    EXPECT_EQ(runtime::GetControlColour(ControlNoteField, runtime::ColourBack), defaultBack);
    EXPECT_EQ(runtime::GetControlText(ControlNoteField), "Likes lime");
}

TEST_F(ControlHelpers, ToolTipsLieOverTheirControl)
{
    ASSERT_EQ(runtime::CreateButton(ControlBox, 10, 10, 80, 24, "Size"), 1);
    // The result is a handle that stays valid until FreeToolTip, and 0 means that no tooltip was
    // made, as for the unknown control 999 below.
    const int tip = CreateControlToolTip(ControlBox, "1.2 m\r\n3 ft 11 in", 0);
    ASSERT_NE(tip, 0);
    EXPECT_EQ(runtime::IsToolTip(tip), 1);
    EXPECT_EQ(runtime::ToolTipControl(tip), ControlBox);
    runtime::FreeToolTip(tip);
    EXPECT_EQ(runtime::IsToolTip(tip), 0);
    EXPECT_EQ(CreateControlToolTip(999, "none", 0), 0);
}

TEST(TextHelpers, FirstLetterCaseAndTheLarger)
{
    // The first letter may take more than one byte: C3 A9 (é) becomes C3 89 (É), so changing a
    // single byte as ASCII would not do. A sharp s has no single capital in the usual mapping and
    // stays, as do digits and the empty text.
    const std::pair<const char*, const char*> upper[] = {
        {"acer", "Acer"}, {"\xC3\xA9lan", "\xC3\x89lan"}, {"", ""}, {"\xC3\x9F" "x", "\xC3\x9F" "x"}, {"1a", "1a"}};
    for (const auto& [text, expected] : upper)
        EXPECT_EQ(UppercaseFirstChar(text), expected) << text;
    EXPECT_EQ(LowercaseFirstChar("Record"), "record");
    // Only the first letter changes, so the last É keeps its capital form.
    EXPECT_EQ(LowercaseFirstChar("\xC3\x89T\xC3\x89"), "\xC3\xA9T\xC3\x89");
    EXPECT_EQ(LowercaseFirstChar(""), "");
}

}  // namespace
