// The free-text options window on the fixture: the inputs → the condition → the plants it finds,
// against sqlite3 on notes holding "%", "_", "\" and phrases; the field of the view always shows
// the text of the condition in force (OK, Cancel, the close box, Clear).
#include "find_fixture.h"

#include "find/find_numbers.h"
#include "find/find_state.h"
#include "find/free_text_window.h"
#include "find/plant_selector.h"
#include "plants/record_sets.h"
#include "runtime/events.h"

namespace findtest {
namespace {

// Drives the free-text options window with simulated control events and checks the condition it
// leaves in FindState.FreeTextCondition. A table of texts goes from typing through OK to
// RunPlantSelector, and both sqlite3 and the selector must give the listed plants for that
// condition. The other tests follow the view's own text field, which mirrors typing at once but
// must fall back to the text in force when the window is left without OK. A test calls Open()
// before Type() or Click(), since OK, Cancel and the close box end the window.
class FreeTextWindow : public FindWindowTest {
protected:
    // Opens window 7 as the focus on the view's free-text field does.
    static void Open()
    {
        // A failed assertion leaves only this helper; the calling test runs on.
        DispatchControlEvent(WindowMain, ControlSelectFreeText, runtime::EventTypeFocus);
        ASSERT_EQ(runtime::IsWindow(WindowFreeTextOptions), 1);
    }
    // Types `text` into the window's field.
    static void Type(const std::string& text)
    {
        // The text is set before the change event goes out, so whatever answers the event finds
        // the new text.
        runtime::SetControlText(ControlFreeTextText, text);
        DispatchControlEvent(WindowFreeTextOptions, ControlFreeTextText, runtime::EventTypeChange);
    }
    static void Click(int control) { DispatchControlEvent(WindowFreeTextOptions, control, runtime::EventTypeLeftClick); }
    static std::string Field() { return runtime::GetControlText(ControlSelectFreeText); }
};

// One text with its options. anyWord 0 joins the words with AND, 1 with OR. The hits are in result
// order, not sorted, because whole vectors are compared.
struct FreeTextCase {
    const char* text;
    int anyWord;
    std::vector<int> boxes;
    const char* condition;
    std::vector<long long> hits;
};

TEST_F(FreeTextWindow, TheTextBecomesAConditionThatFindsItsPlants)
{
    const FreeTextCase cases[] = {
        {"rose \"ground cover\"", 0, {ControlFreeTextDescription, ControlFreeTextCultivation},
         "(description LIKE '%ground cover%' ESCAPE '\\' AND description LIKE '%rose%' ESCAPE '\\') OR (cultivation "
         "LIKE '%ground cover%' ESCAPE '\\' AND cultivation LIKE '%rose%' ESCAPE '\\')",
         {1}},
        {"\"ground cover\"", 1, {ControlFreeTextDescription},
         "(description LIKE '%ground cover%' ESCAPE '\\')", {6, 1}},
        {"   ", 0, {ControlFreeTextDescription}, "(description LIKE '%%' ESCAPE '\\')", {6, 11, 8, 1, 9}},
        {"100%", 0, {ControlFreeTextDescription}, "(description LIKE '%100\\%%' ESCAPE '\\')", {6}},
        {"50%", 0, {ControlFreeTextCultivation}, "(cultivation LIKE '%50\\%%' ESCAPE '\\')", {4}},
        {"%", 0, {ControlFreeTextDescription}, "(description LIKE '%\\%%' ESCAPE '\\')", {6, 11}},
        {"e_f", 0, {ControlFreeTextDescription}, "(description LIKE '%e\\_f%' ESCAPE '\\')", {}},
        {"holly_berry", 0, {ControlFreeTextDescription}, "(description LIKE '%holly\\_berry%' ESCAPE '\\')", {11}},
        {"C:\\orchard", 0, {ControlFreeTextDescription}, "(description LIKE '%C:\\\\orchard%' ESCAPE '\\')", {8}},
        {"gr?und", 0, {ControlFreeTextDescription}, "(description LIKE '%gr_und%' ESCAPE '\\')", {6, 1, 9}},
        {"thorny*rose", 0, {ControlFreeTextDescription}, "(description LIKE '%thorny%rose%' ESCAPE '\\')", {1}},
        {"shade sun", 1, {ControlFreeTextDescription},
         "(description LIKE '%shade%' ESCAPE '\\' OR description LIKE '%sun%' ESCAPE '\\')", {6, 9}},
        {"don't", 0, {ControlFreeTextOtherNotes}, "(user_note LIKE '%don''t%' ESCAPE '\\')", {}},
    };
    for (const auto& c : cases) {
        Open();
        Type(c.text);
        Click(c.anyWord ? ControlFreeTextAnyWord : ControlFreeTextAllWords);
        runtime::SetControlState(c.anyWord ? ControlFreeTextAnyWord : ControlFreeTextAllWords, 1);
        // The window opens with the description ticked, so without this the cases on other columns
        // would search it too.
        runtime::SetControlState(ControlFreeTextDescription, 0);
        for (int box : c.boxes)
            runtime::SetControlState(box, 1);
        Click(ControlFreeTextOK);
        EXPECT_EQ(runtime::IsWindow(WindowFreeTextOptions), 0) << c.text;
        EXPECT_EQ(FindState.FreeTextCondition, c.condition) << c.text;
        // The added brackets keep a condition with OR at its top level together as one term.
        EXPECT_EQ(SqliteHits("(" + std::string(c.condition) + ")"), c.hits) << c.text;
        ASSERT_EQ(RunPlantSelector(), 1);
        // Only the first RecordSetCounts[RecordSetSelected] entries are taken as the run's hits.
        EXPECT_EQ(std::vector<long long>(SelectedRecordIds.begin(),
                                         SelectedRecordIds.begin() + RecordSetCounts[RecordSetSelected]),
                  c.hits)
            << c.text;
    }
}

TEST_F(FreeTextWindow, EachOpeningStartsWithAllWordsAndTheDescription)
{
    Open();
    EXPECT_EQ(runtime::IsWindowEnabled(WindowMain), 0);
    EXPECT_EQ(runtime::GetWindowTitle(WindowFreeTextOptions), "Free Text Search Options");
    Type("shade");
    // These two are changed so that the second opening can show they go back, while the text is
    // carried over.
    runtime::SetControlState(ControlFreeTextAnyWord, 1);
    runtime::SetControlState(ControlFreeTextPropagation, 1);
    Click(ControlFreeTextOK);
    EXPECT_EQ(runtime::IsWindowEnabled(WindowMain), 1);
    Open();
    EXPECT_EQ(runtime::GetControlText(ControlFreeTextText), "shade");
    EXPECT_EQ(runtime::GetControlState(ControlFreeTextAllWords), 1);
    EXPECT_EQ(runtime::GetControlState(ControlFreeTextDescription), 1);
    EXPECT_EQ(runtime::GetControlState(ControlFreeTextPropagation), 0);
}

TEST_F(FreeTextWindow, TheFieldAlwaysShowsTheConditionInForce)
{
    Open();
    // The blanks around the word must be gone from the view's field after OK.
    Type("  shade  ");
    Click(ControlFreeTextOK);
    EXPECT_EQ(Field(), "shade");
    // Kept as the reference: Cancel and the close box must both leave exactly this condition.
    const std::string condition = FindState.FreeTextCondition;

    // Typing shows at once; Cancel puts the text in force back.
    Open();
    Type("sun");
    EXPECT_EQ(Field(), "sun");
    Click(ControlFreeTextCancel);
    EXPECT_EQ(Field(), "shade");
    EXPECT_EQ(FindState.FreeTextCondition, condition);

    // Clear, then the close box: the condition stays, and so does its text.
    Open();
    Click(ControlFreeTextClear);
    EXPECT_EQ(Field(), "");
    DispatchWindowEvent(runtime::EventKindCloseWindow, WindowFreeTextOptions);
    EXPECT_EQ(runtime::IsWindow(WindowFreeTextOptions), 0);
    EXPECT_EQ(runtime::IsWindowEnabled(WindowMain), 1);
    EXPECT_EQ(Field(), "shade");
    EXPECT_EQ(FindState.FreeTextCondition, condition);

    // No note column ticked: nothing is searched, and the field says so.
    Open();
    Type("shade");
    // The description is the one column ticked at opening, so no column is left.
    runtime::SetControlState(ControlFreeTextDescription, 0);
    Click(ControlFreeTextOK);
    EXPECT_EQ(FindState.FreeTextCondition, "");
    EXPECT_EQ(Field(), "");

    // An empty text with OK clears both.
    Open();
    // The step before left condition and field empty, so a real condition is set first; otherwise
    // the last checks would hold without OK doing anything.
    Type("sun");
    Click(ControlFreeTextOK);
    Open();
    Type("");
    Click(ControlFreeTextOK);
    EXPECT_EQ(FindState.FreeTextCondition, "");
    EXPECT_EQ(Field(), "");
}

}  // namespace
}  // namespace findtest
