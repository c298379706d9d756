// Controls on real widgets: geometry of every kind, numbering, creation lists, option groups,
// spins, check boxes, items, text editing, colours and images.
#include "runtime_fixture.h"

#include "runtime/clipboard.h"
#include "runtime/control_items.h"
#include "runtime/text_fields.h"
#include "runtime/tooltips.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>

#include <functional>

namespace runtime_test {
namespace {

using namespace runtime;

class Controls : public RuntimeTest {};

// `create` takes number, x, y, width and height, and returns the result of the creating call,
// which is 1 for a number chosen by the caller.
struct KindCase {
    const char* name;
    int kind;
    std::function<int(int, int, int, int, int)> create;
};

TEST_F(Controls, EveryKindHasTheGeometryAskedAndItsKind)
{
    // The container and the scroll area become the target for new controls, so their functions
    // close the list again. They keep the result first, because it is the creation that is being
    // checked, not the closing.
    const KindCase cases[] = {
        {"text", KindText, [](int n, int x, int y, int w, int h) { return CreateText(n, x, y, w, h, "Label"); }},
        {"field", KindTextField, [](int n, int x, int y, int w, int h) { return CreateTextField(n, x, y, w, h, "x"); }},
        {"multi-line field", KindTextField,
         [](int n, int x, int y, int w, int h) { return CreateTextField(n, x, y, w, h, "x", FieldMultiLine); }},
        {"editor", KindEditor, [](int n, int x, int y, int w, int h) { return CreateEditor(n, x, y, w, h); }},
        {"button", KindButton, [](int n, int x, int y, int w, int h) { return CreateButton(n, x, y, w, h, "&OK"); }},
        {"image button", KindImageButton,
         [](int n, int x, int y, int w, int h) { return CreateImageButton(n, x, y, w, h, -1); }},
        {"check box", KindCheckBox, [](int n, int x, int y, int w, int h) { return CreateCheckBox(n, x, y, w, h, ""); }},
        {"option", KindOption, [](int n, int x, int y, int w, int h) { return CreateOption(n, x, y, w, h, "One"); }},
        {"frame", KindFrame, [](int n, int x, int y, int w, int h) { return CreateFrame(n, x, y, w, h, "Frame"); }},
        {"container", KindContainer,
         [](int n, int x, int y, int w, int h) { int r = CreateContainer(n, x, y, w, h); CloseControlList(); return r; }},
        {"panel", KindPanel, [](int n, int x, int y, int w, int h) { return CreatePanel(n, x, y, w, h); }},
        {"scroll area", KindScrollArea,
         [](int n, int x, int y, int w, int h) { int r = CreateScrollArea(n, x, y, w, h, 500, 500, 30); CloseControlList(); return r; }},
        {"combo box", KindComboBox, [](int n, int x, int y, int w, int h) { return CreateComboBox(n, x, y, w, h); }},
        {"list view", KindListView, [](int n, int x, int y, int w, int h) { return CreateListView(n, x, y, w, h); }},
        {"multi-column list", KindMultiColumnList,
         [](int n, int x, int y, int w, int h) { return CreateMultiColumnList(n, x, y, w, h, "Name", 80); }},
        {"image", KindImage, [](int n, int x, int y, int w, int h) { return CreateImageControl(n, x, y, w, h, -1); }},
        {"canvas", KindCanvas, [](int n, int x, int y, int w, int h) { return CreateCanvas(n, x, y, w, h); }},
        {"spin", KindSpin, [](int n, int x, int y, int w, int h) { return CreateSpin(n, x, y, w, h, -90, 30); }},
        {"track bar", KindTrackBar, [](int n, int x, int y, int w, int h) { return CreateTrackBar(n, x, y, w, h, 0, 30); }},
        {"progress bar", KindProgressBar,
         [](int n, int x, int y, int w, int h) { return CreateProgressBar(n, x, y, w, h, 0, 10000); }},
        {"hyperlink", KindHyperlink,
         [](int n, int x, int y, int w, int h) { return CreateHyperlink(n, x, y, w, h, "Link", 0xFF0000); }},
    };
    // Small sizes that toolkits like to round up: a 14 x 14 box, a 20-high spin, a 6-wide bar.
    const int sizes[][2] = {{14, 14}, {55, 20}, {6, 100}, {120, 21}};
    // Each control gets a number of its own, 21 kinds in 4 sizes taking 100 to 183, so nothing
    // left behind by a freed control can help or disturb the next one.
    int number = 100;
    for (const KindCase& c : cases) {
        for (const auto& size : sizes) {
            ASSERT_EQ(c.create(number, 7, 9, size[0], size[1]), 1) << c.name;
            EXPECT_EQ(ControlKind(number), c.kind) << c.name;
            EXPECT_EQ(ControlWindow(number), TestWindow) << c.name;
            EXPECT_EQ(ControlX(number), 7) << c.name;
            EXPECT_EQ(ControlY(number), 9) << c.name;
            EXPECT_EQ(ControlWidth(number), size[0]) << c.name;
            EXPECT_EQ(ControlHeight(number), size[1]) << c.name;
            FreeControl(number);
            EXPECT_EQ(IsControl(number), 0) << c.name;
            ++number;
        }
    }
    // Making, measuring and freeing all of these must not have raised a single event for the
    // program.
    EXPECT_EQ(WindowEvent(), EventKindNone);
}

TEST_F(Controls, FreeNumbersStartAboveTheFixedRangesAndContainersFreeTheirChildren)
{
    const int label = CreateText(FreeNumber, 0, 0, 50, 20, "one");
    const int other = CreateText(FreeNumber, 0, 20, 50, 20, "two");
    EXPECT_GE(label, FirstFreeNumber);
    EXPECT_NE(label, other);
    EXPECT_EQ(IsControl(label), 1);

    // Each container takes the controls made after it: 50 holds 51, and 51 holds the button 52.
    // Two lists are therefore open, and it takes two calls to get back to the window.
    ASSERT_EQ(CreateContainer(50, 100, 100, 200, 100), 1);
    ASSERT_EQ(CreateContainer(51, 10, 10, 100, 50), 1);
    ASSERT_EQ(CreateButton(52, 5, 5, 40, 20, "In"), 1);
    CloseControlList();
    CloseControlList();
    // Freeing the outermost one must reach the button two levels down, which the sum of the three
    // answers checks at once.
    FreeControl(50);
    EXPECT_EQ(IsControl(50) + IsControl(51) + IsControl(52), 0);
    EXPECT_EQ(CreateButton(53, 0, 0, 10, 10, "Out"), 1) << "the list went back to the window";
    EXPECT_EQ(ControlWindow(53), TestWindow);

    EXPECT_EQ(CreateText(-5, 0, 0, 1, 1, ""), 0) << "negative numbers other than the free one are refused";
}

TEST_F(Controls, CreationListsFollowContainersScrollAreasAndPanelPages)
{
    ASSERT_EQ(CreateScrollArea(60, 10, 10, 150, 100, 400, 600, 30, ScrollAreaBorderless), 1);
    ASSERT_EQ(CreateButton(61, 20, 500, 60, 20, "Deep"), 1);
    // Remembers the place where controls are being made, here inside the scroll area, so that it
    // can be taken up again after the panel has been built.
    const ControlList inArea = GetControlList();
    EXPECT_EQ(inArea.control, 60);
    CloseControlList();
    EXPECT_EQ(GetControlAttribute(60, AttributeInnerWidth), 400);
    EXPECT_EQ(GetControlAttribute(60, AttributeInnerHeight), 600);
    // Making the inner area lower than the button's position does not move the button: it still
    // answers 500 below, although the area is now 160 high.
    SetControlAttribute(60, AttributeInnerHeight, 160);
    EXPECT_EQ(GetControlAttribute(60, AttributeInnerHeight), 160);
    EXPECT_EQ(GetControlAttribute(60, AttributeScrollStep), 30);
    EXPECT_EQ(ControlY(61), 500) << "coordinates are relative to the inner area";

    ASSERT_EQ(CreatePanel(62, 200, 10, 190, 150), 1);
    EXPECT_EQ(AddPanelPage(62, -1, "General"), 0);
    EXPECT_EQ(AddPanelPage(62, -1, "Pictures"), 1);
    // The page is narrower than the panel's 190 by its borders. How wide those are is up to the
    // style, so only a range is checked.
    EXPECT_GT(GetControlAttribute(62, AttributePageWidth), 150);
    EXPECT_LT(GetControlAttribute(62, AttributePageWidth), 190);
    // Page 1 is opened by its number while page 0 stays the one on show, so a control made on it
    // exists without being visible.
    ASSERT_EQ(OpenControlList(62, 1), 1);
    ASSERT_EQ(CreateCheckBox(63, 5, 5, 100, 18, "Second page"), 1);
    EXPECT_EQ(IsControlVisible(63), 0) << "page 1 is not the current page";
    // Hidden tells only whether the control itself was hidden. Lying on a page that is not shown
    // does not count as that.
    EXPECT_EQ(IsControlHidden(63), 0);
    SetControlState(62, 1);
    EXPECT_EQ(IsControlVisible(63), 1);

    // Goes straight back into the scroll area although the list of the panel page was never
    // closed. That text 64 really landed there shows when freeing the area takes it along.
    SetControlList(inArea);
    ASSERT_EQ(CreateText(64, 0, 0, 50, 20, "Back"), 1);
    EXPECT_EQ(ControlY(64), 0);
    FreeControl(60);
    EXPECT_EQ(IsControl(64), 0);
    EXPECT_EQ(OpenControlList(63), 0) << "a check box holds no controls";
}

TEST_F(Controls, VisibleMeansTheControlAndEveryParentAreShown)
{
    ASSERT_EQ(CreateContainer(70, 0, 0, 200, 100), 1);
    ASSERT_EQ(CreateText(71, 0, 0, 50, 20, "inner"), 1);
    CloseControlList();
    EXPECT_EQ(IsControlVisible(71), 1);
    // Hiding the container makes the text invisible but leaves its own hidden mark alone, so
    // showing the container again would bring it back without another call.
    HideControl(70, 1);
    EXPECT_EQ(IsControlVisible(71), 0);
    EXPECT_EQ(IsControlHidden(71), 0);
    HideControl(70, 0);
    HideWindow(TestWindow, 1);
    EXPECT_EQ(IsControlVisible(71), 0);
    EXPECT_EQ(IsWindowHidden(TestWindow), 1);
}

TEST_F(Controls, OptionGroupsEndAtAnyOtherControlAndMayHaveNoneChosen)
{
    CreateOption(80, 0, 0, 80, 18, "A1");
    CreateOption(81, 0, 20, 80, 18, "A2");
    // Groups follow the order of creation, not the position: any control that is not an option,
    // even a frame 2 high, ends the group, leaving 80 and 81 in one and 83 and 84 in the next.
    CreateFrame(82, 0, 40, 100, 2, "");
    CreateOption(83, 0, 50, 80, 18, "B1");
    CreateOption(84, 0, 70, 80, 18, "B2");
    QTest::mouseClick(Widget(81), Qt::LeftButton);
    // If all four options were one group, this click would clear 81.
    QTest::mouseClick(Widget(83), Qt::LeftButton);
    EXPECT_EQ(GetControlState(80), 0);
    EXPECT_EQ(GetControlState(81), 1) << "the frame ended the first group";
    EXPECT_EQ(GetControlState(83), 1);
    QTest::mouseClick(Widget(84), Qt::LeftButton);
    EXPECT_EQ(GetControlState(83), 0);
    // The user cannot clear an option by clicking it, but the program may, which leaves the second
    // group with none chosen.
    SetControlState(84, 0);
    EXPECT_EQ(GetControlState(83) + GetControlState(84), 0);
    int clicks = 0;
    while (WindowEvent() != EventKindNone)
        clicks += EventType() == EventTypeLeftClick;
    // One for each of the three mouse clicks. The option cleared by the program adds none.
    EXPECT_EQ(clicks, 3);
}

TEST_F(Controls, SpinKeepsItsValueAndItsTextApart)
{
    ASSERT_EQ(CreateSpin(90, 0, 0, 55, 20, -90, 30, SpinNumeric), 1);
    // Setting the state rewrites the text, but setting the text leaves the text exactly as given,
    // even where it is no whole number, as "-12.2", or empty.
    SetControlState(90, -12);
    EXPECT_EQ(GetControlText(90), "-12");
    SetControlText(90, "-12.2");
    EXPECT_EQ(GetControlState(90), -12);
    EXPECT_EQ(GetControlText(90), "-12.2");
    SetControlText(90, "");
    EXPECT_EQ(GetControlText(90), "");
    // 500 is cut to the upper end of the range -90 to 30.
    SetControlState(90, 500);
    EXPECT_EQ(GetControlState(90), 30) << "the value stays in range";
    EXPECT_EQ(WindowEvent(), EventKindNone);

    auto arrows = Widget(90)->findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    // The two arrow buttons may be found in either order, so the lower one is recognised by its
    // arrow.
    QToolButton* down = arrows[0]->arrowType() == Qt::DownArrow ? arrows[0] : arrows[1];
    QTest::mouseClick(down, Qt::LeftButton);
    ASSERT_TRUE(TakeControlEvent(90, EventTypeDown));
    // One step down from the 30 that the value was cut to. The text follows, because here the
    // value was changed and not the text.
    EXPECT_EQ(GetControlState(90), 29);
    EXPECT_EQ(GetControlText(90), "29");

    SetControlFocus(90);
    Drain();
    QLineEdit* edit = Widget(90)->findChild<QLineEdit*>();
    // With everything selected, what is typed replaces the "29". The "x" is refused and the "7" is
    // taken, so text and value both become 7.
    edit->selectAll();
    QTest::keyClicks(edit, "x7");
    EXPECT_EQ(GetControlText(90), "7") << "a numeric spin refuses letters";
    EXPECT_EQ(GetControlState(90), 7);
}

TEST_F(Controls, CheckBoxThirdStateIsSetByTheProgramAndClicksTickOrClear)
{
    ASSERT_EQ(CreateCheckBox(95, 0, 0, 100, 18, "Y", CheckBoxThreeState), 1);
    // From the third state the first click ticks the box and the second clears it, so a click
    // never has to pass through the third state to get here.
    SetControlState(95, CheckBoxInbetween);
    EXPECT_EQ(GetControlState(95), CheckBoxInbetween);
    QTest::mouseClick(Widget(95), Qt::LeftButton);
    EXPECT_EQ(GetControlState(95), CheckBoxChecked);
    QTest::mouseClick(Widget(95), Qt::LeftButton);
    EXPECT_EQ(GetControlState(95), CheckBoxUnchecked);
    ASSERT_EQ(CreateCheckBox(96, 0, 20, 14, 14, ""), 1);
    SetControlState(96, CheckBoxInbetween);
    EXPECT_EQ(GetControlState(96), CheckBoxUnchecked) << "a two-state box has no third state";
}

TEST_F(Controls, ComboItemsCarry64BitDataAndStartWithNothingChosen)
{
    ASSERT_EQ(CreateComboBox(100, 0, 0, 120, 21), 1);
    EXPECT_EQ(AddControlItem(100, -1, "<all>"), 0);
    EXPECT_EQ(AddControlItem(100, -1, "Rosaceae"), 1);
    // Put in at position 1, it pushes "Rosaceae" to position 2, where the data is then set and
    // where the search finds it.
    EXPECT_EQ(AddControlItem(100, 1, "Betulaceae"), 1);
    SetControlItemData(100, 0, -99);
    // A value that needs 41 bits: kept in a 32-bit number it would come back as 0.
    SetControlItemData(100, 2, std::int64_t{1} << 40);
    EXPECT_EQ(GetControlState(100), -1);
    EXPECT_EQ(CountControlItems(100), 3);
    EXPECT_EQ(GetControlItemText(100, 2), "Rosaceae");
    EXPECT_EQ(GetControlItemData(100, 2), std::int64_t{1} << 40);
    EXPECT_EQ(GetControlItemData(100, 0), -99);
    EXPECT_EQ(FindControlItem(100, "Rosaceae"), 2);
    EXPECT_EQ(FindControlItem(100, "rosaceae"), -1) << "the search is exact";
    SetControlState(100, 2);
    EXPECT_EQ(GetControlText(100), "Rosaceae");
    SetControlState(100, -1);
    EXPECT_EQ(GetControlState(100), -1);
    // Taking out the first item moves "Rosaceae" from 2 to 1, and its data must move with it.
    RemoveControlItem(100, 0);
    EXPECT_EQ(GetControlItemData(100, 1), std::int64_t{1} << 40);

    ASSERT_EQ(CreateComboBox(101, 0, 30, 120, 21, ComboEditable), 1);
    AddControlItem(101, -1, "Spring");
    // The text of an editable box does not have to be one of its items.
    SetControlText(101, "typed text");
    EXPECT_EQ(GetControlText(101), "typed text");
}

// The two kinds of list: rows as items, and rows held compactly in a view.
struct ListKindCase {
    const char* name;
    int flags;
};
const ListKindCase kListKinds[] = {{"item list", 0}, {"row view", ListRowView}};

// The rectangle of row `row` of a list of either kind.
QRect ListRowRect(int control, int row)
{
    // Both kinds of list are tree views underneath, which is why one cast and one way of asking
    // for the row serve both. The rectangle is in viewport coordinates, so mouse events aimed at
    // it must go to the viewport and not to the list itself.
    auto* view = static_cast<QTreeView*>(runtime::ControlWidget(control));
    return view->visualRect(view->model()->index(row, 0));
}

TEST_F(Controls, MultiColumnListsKeepCellsColumnsRowsAndSelection)
{
    // Every step runs on both kinds of list with the same expected answers: the row view may store
    // its rows differently, but the program must not be able to tell.
    for (const ListKindCase& kind : kListKinds) {
        SCOPED_TRACE(kind.name);
        ASSERT_EQ(CreateMultiColumnList(110, 0, 0, 300, 150, "Name", 120, ListFullRowSelect | kind.flags), 1);
        EXPECT_EQ(ControlKind(110), KindMultiColumnList);
        // -1 appends. The first column came with the list itself as number 0, so this one is
        // number 1.
        EXPECT_EQ(AddControlColumn(110, -1, "Type", 60), 1);
        EXPECT_EQ(AddControlColumn(110, -1, "Lat", 0), 2);
        // One text fills the whole row, a line feed separating the cells.
        EXPECT_EQ(AddControlItem(110, -1, "Acer\nTree\n51.5"), 0);
        EXPECT_EQ(AddControlItem(110, -1, "Rosa\nShrub\n52.1"), 1);
        SetControlItemData(110, 1, 0x7FFFFFFFFFFFLL);
        EXPECT_EQ(GetControlItemText(110, 1, 2), "52.1") << "a column of width 0 keeps its texts";
        EXPECT_EQ(GetControlColumnWidth(110, 2), 0);
        EXPECT_EQ(GetControlColumnWidth(110, 0), 120);
        SetControlColumnWidth(110, 1, 75);
        EXPECT_EQ(GetControlColumnWidth(110, 1), 75);
        SetControlItemText(110, 0, "Bush", 1);
        EXPECT_EQ(GetControlItemText(110, 0, 1), "Bush");
        EXPECT_EQ(GetControlItemText(110, 0, 2), "51.5") << "the other cells of the row stay";

        // A column put in at 1 shifts everything from there on: "Bush" moves from column 1 to 2
        // together with the width of 75, and the new column is empty in the rows that already
        // exist.
        EXPECT_EQ(AddControlColumn(110, 1, "Family", 80), 1);
        EXPECT_EQ(CountControlColumns(110), 4);
        EXPECT_EQ(GetControlColumnTitle(110, 2), "Type");
        EXPECT_EQ(GetControlItemText(110, 0, 2), "Bush") << "cells move right with their column";
        EXPECT_EQ(GetControlItemText(110, 0, 1), "");
        EXPECT_EQ(GetControlColumnWidth(110, 2), 75);
        EXPECT_EQ(GetControlColumnWidth(110, 1), 80);
        EXPECT_EQ(GetControlColumnWidth(110, 0), 120);

        EXPECT_EQ(GetControlState(110), -1);
        SetControlState(110, 1);
        EXPECT_EQ(GetControlState(110), 1);
        EXPECT_EQ(GetControlText(110), "Rosa");
        EXPECT_EQ(GetControlItemData(110, GetControlState(110)), 0x7FFFFFFFFFFFLL);
        EXPECT_EQ(GetControlItemData(110, 0), 0);
        // With a column given, the colour belongs to that one cell, so column 1 still answers the
        // default. Without a column, as for row 1 below, it counts for the whole row.
        SetControlItemColour(110, 0, ColourFront, 0xFF0000, 2);
        EXPECT_EQ(GetControlItemColour(110, 0, ColourFront, 2), 0xFF0000);
        EXPECT_EQ(GetControlItemColour(110, 0, ColourFront, 1), DefaultColour);
        SetControlItemColour(110, 1, ColourBack, 0x00FF00);
        EXPECT_EQ(GetControlItemColour(110, 1, ColourBack, 3), 0x00FF00) << "a row colour covers every column";
        EXPECT_EQ(WindowEvent(), EventKindNone);

        EXPECT_EQ(FindControlItem(110, "Rosa"), 1);
        EXPECT_EQ(FindControlItem(110, "Ros"), -1);
        // The new row at 0 moves "Acer" to 1 and "Rosa" to 2, so the cell colour is now looked for
        // in row 1 and the item data in row 2. The empty line between the two line feeds is an
        // empty second cell.
        EXPECT_EQ(AddControlItem(110, 0, "Abies\n\nTree"), 0) << "an item put in front";
        EXPECT_EQ(GetControlItemData(110, 2), 0x7FFFFFFFFFFFLL) << "item data moves with its row";
        EXPECT_EQ(GetControlItemColour(110, 1, ColourFront, 2), 0xFF0000) << "colours move with their row";
        RemoveControlItem(110, 0);
        EXPECT_EQ(CountControlItems(110), 2);
        EXPECT_EQ(GetControlItemText(110, 0, 0), "Acer");
        EXPECT_EQ(WindowEvent(), EventKindNone);

        SetControlAttribute(110, AttributeRowHeight, 30);
        EXPECT_EQ(GetControlAttribute(110, AttributeRowHeight), 30);
        EXPECT_EQ(ListRowRect(110, 0).height(), 30) << "rows are drawn taller";

        // Emptying the list also takes the selection away, since the row it pointed to is gone.
        ClearControlItems(110);
        EXPECT_EQ(CountControlItems(110), 0);
        EXPECT_EQ(GetControlState(110), -1);
        FreeControl(110);
    }
}

TEST_F(Controls, ListRowsAnswerClicksAndUserSelection)
{
    for (const ListKindCase& kind : kListKinds) {
        SCOPED_TRACE(kind.name);
        ASSERT_EQ(CreateListView(115, 0, 0, 150, 100, kind.flags), 1);
        AddControlItem(115, -1, "First");
        AddControlItem(115, -1, "Second");
        // This is the name Qt gives the inner widget of a scrolling view. The rows are drawn
        // there, and there the mouse has to click.
        QWidget* viewport = Widget(115)->findChild<QWidget*>("qt_scrollarea_viewport");
        ASSERT_NE(viewport, nullptr);
        const QRect second = ListRowRect(115, 1);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, second.center());
        std::vector<int> types;
        // Only the presence of the two events is checked, not which comes first.
        while (WindowEvent() != EventKindNone)
            if (EventControl() == 115)
                types.push_back(EventType());
        EXPECT_NE(std::find(types.begin(), types.end(), EventTypeChange), types.end());
        EXPECT_NE(std::find(types.begin(), types.end(), EventTypeLeftClick), types.end());
        EXPECT_EQ(GetControlState(115), 1);
        EXPECT_EQ(GetControlText(115), "Second");
        FreeControl(115);
    }
}

// The events of the user's input on a list, in order.
std::vector<int> ListEvents(int control)
{
    std::vector<int> types;
    // Fetches until nothing is left and drops the events of other controls. Calling it after one
    // action therefore also makes sure that the next list of events holds only what follows.
    while (WindowEvent() != EventKindNone)
        if (EventControl() == control)
            types.push_back(EventType());
    return types;
}

TEST_F(Controls, ListsTakeCompactRowsAndAnswerTheKeyboardRightClicksAndDoubleClicks)
{
    for (const ListKindCase& kind : kListKinds) {
        SCOPED_TRACE(kind.name);
        ASSERT_EQ(CreateMultiColumnList(116, 0, 0, 300, 120, "Name", 100,
                                        ListFullRowSelect | ListAlwaysShowSelection | kind.flags),
                  1);
        AddControlColumn(116, -1, "Common", 100);
        AddControlColumn(116, -1, "Synonyms", 100);
        // The rows are collected first and given to the list in one go. The block is moved into
        // the call, so it is not to be used afterwards.
        ListRowTexts rows;
        ASSERT_EQ(AppendListRow(rows, {"Abelia", "glossy abelia", ""}), 1);
        // Two bytes for one letter, the UTF-8 form of æ. The cell must come back with the same
        // bytes, and the view must draw it as one character.
        ASSERT_EQ(AppendListRow(rows, {"Ros\xC3\xA6", "", "Rosa canina"}), 1);
        ASSERT_EQ(AppendListRow(rows, {"", "", ""}), 1);
        // One cell in a list of three columns. The missing cells read as empty, and so do a row
        // and a column that do not exist.
        ASSERT_EQ(AppendListRow(rows, {"Viburnum"}), 1);
        EXPECT_EQ(SetControlItemRows(116, std::move(rows)), 4);
        EXPECT_EQ(CountControlItems(116), 4);
        EXPECT_EQ(GetControlItemText(116, 1, 0), "Ros\xC3\xA6");
        EXPECT_EQ(GetControlItemText(116, 1, 2), "Rosa canina");
        EXPECT_EQ(GetControlItemText(116, 2, 1), "");
        EXPECT_EQ(GetControlItemText(116, 3, 2), "") << "a row of fewer cells reads empty past its last";
        EXPECT_EQ(GetControlItemText(116, 9, 0), "");
        EXPECT_EQ(GetControlItemText(116, 0, 7), "");
        auto* view = static_cast<QTreeView*>(Widget(116));
        // Asks the view's own model, so the check covers what the user sees and not just what the
        // program reads back.
        EXPECT_EQ(view->model()->data(view->model()->index(1, 0)).toString(), QString::fromUtf8("Ros\xC3\xA6"))
            << "what is drawn";
        EXPECT_EQ(WindowEvent(), EventKindNone) << "filling raises nothing";

        SetControlItemState(116, 2, ItemSelected);
        EXPECT_EQ(GetControlState(116), 2);
        SetControlItemState(116, 2, 0);
        EXPECT_EQ(GetControlState(116), -1);
        // Puts the selection on row 0, the starting point from which the Down key must reach row
        // 1.
        SetControlState(116, 0);
        EXPECT_EQ(WindowEvent(), EventKindNone) << "the program's selection raises nothing";

        view->setFocus();
        QTest::keyClick(view, Qt::Key_Down);
        EXPECT_EQ(GetControlState(116), 1) << "the Down key selects the next row";
        std::vector<int> types = ListEvents(116);
        EXPECT_NE(std::find(types.begin(), types.end(), EventTypeChange), types.end());

        QWidget* viewport = view->viewport();
        QTest::mouseClick(viewport, Qt::RightButton, {}, ListRowRect(116, 3).center());
        EXPECT_EQ(GetControlState(116), 3) << "a right click selects the row under the mouse";
        types = ListEvents(116);
        EXPECT_NE(std::find(types.begin(), types.end(), EventTypeRightClick), types.end());
        // A right click moves the selection to row 3 but must not report a change, unlike the Down
        // key before it. The events of the key were fetched already, so none of them can be
        // mistaken for one here.
        EXPECT_EQ(std::find(types.begin(), types.end(), EventTypeChange), types.end());

        QTest::mouseDClick(viewport, Qt::LeftButton, {}, ListRowRect(116, 0).center());
        EXPECT_EQ(GetControlState(116), 0);
        types = ListEvents(116);
        EXPECT_NE(std::find(types.begin(), types.end(), EventTypeLeftDoubleClick), types.end());

        SetControlColour(116, ColourBack, 0x00E0F0FF);
        EXPECT_EQ(GetControlColour(116, ColourBack), 0x00E0F0FF);
        FreeControl(116);
    }
}

TEST_F(Controls, RowsOfAListOfTheOtherKindOrOfNoListAreRefused)
{
    ASSERT_EQ(CreateComboBox(117, 0, 0, 100, 21), 1);
    ListRowTexts rows;
    AppendListRow(rows, {"a"});
    // A combo box has no rows to fill, so the call answers -1 and leaves the box as empty as it
    // was. For a list the answer is the number of rows.
    EXPECT_EQ(SetControlItemRows(117, std::move(rows)), -1);
    EXPECT_EQ(CountControlItems(117), 0);
}

TEST(TextBlock, KeepsEveryPieceAcrossItsGrowthAndMovesItsText)
{
    // Sizes around the first capacity, one far past the doubling, empty pieces between.
    const std::size_t pieces[] = {0, 1, 255, 0, 1, 256, 257, 300000, 3};
    TextBlock block;
    std::string expected;
    char letter = 'a';
    for (std::size_t size : pieces) {
        // Each piece has a letter of its own, so a piece that is lost, moved or copied twice when
        // the block grows shows up in the comparison.
        const std::string piece(size, letter++);
        ASSERT_TRUE(block.append(piece)) << size;
        expected += piece;
        ASSERT_EQ(block.size(), expected.size()) << size;
        // Compared as a truth value, so a failure does not print texts of 300000 characters.
        ASSERT_TRUE(block.view() == expected) << "after a piece of " << size;
    }
    block.truncate(expected.size() + 1);
    EXPECT_EQ(block.size(), expected.size()) << "truncating past the end changes nothing";
    // Cuts inside a piece: 1 + 255 + 1 letters come from the earlier ones, and the remaining 43
    // from the piece of 256. Appending must go on right there, which gives 303 in the end.
    block.truncate(300);
    ASSERT_TRUE(block.append("xyz"));
    EXPECT_TRUE(block.view() == expected.substr(0, 300) + "xyz");

    TextBlock moved(std::move(block));
    // A block whose text was moved away is empty and stays usable, both by construction here and
    // by assignment below.
    EXPECT_TRUE(block.empty());
    EXPECT_EQ(block.view(), "");
    EXPECT_EQ(moved.size(), 303u);
    TextBlock other;
    ASSERT_TRUE(other.append("old"));
    // The target already holds "old", so the assignment has to replace that text and not add to
    // it.
    other = std::move(moved);
    EXPECT_TRUE(other.view() == expected.substr(0, 300) + "xyz");
    EXPECT_TRUE(moved.empty());
    ASSERT_TRUE(moved.append("again"));
    EXPECT_EQ(moved.view(), "again") << "a block moved from takes text again";
    other.clear();
    EXPECT_TRUE(other.empty());
}

TEST_F(Controls, SelectionAndCaretCountCharactersNotBytes)
{
    // Five characters in nine bytes: "a", an emoji of four bytes, "b", "c" and an "é" of two. Qt
    // counts the emoji as two units, so neither bytes nor Qt's own positions give the right
    // answer. Selecting 1 to 3 takes the emoji and the "b".
    ASSERT_EQ(CreateTextField(120, 0, 0, 200, 21, "a\xF0\x9F\x98\x80" "bc\xC3\xA9"), 1);
    SetTextSelection(120, 1, 3);
    EXPECT_EQ(GetTextSelectionStart(120), 1);
    EXPECT_EQ(GetTextSelectionEnd(120), 3);
    // An end of -1 stands for the end of the text, so 5 is read back.
    SetTextSelection(120, 0, -1);
    EXPECT_EQ(GetTextSelectionEnd(120), 5);
    SetTextCaret(120, 4);
    // A caret is a selection whose start and end are the same.
    EXPECT_EQ(GetTextSelectionStart(120), 4);
    EXPECT_EQ(GetTextSelectionEnd(120), 4);
    EXPECT_EQ(GetTextSelectionStart(999), -1);
    EXPECT_EQ(WindowEvent(), EventKindNone);
}

TEST_F(Controls, WrappedLineCountFollowsTheWidth)
{
    ASSERT_EQ(CreateTextField(125, 0, 0, 400, 60, "", FieldMultiLine | FieldBorderless), 1);
    SetControlText(125, "one");
    EXPECT_EQ(CountTextLines(125), 1);
    // The empty line counts as a line, and the line ends set as "\r\n" are read back as "\n".
    SetControlText(125, "one\r\ntwo\r\n\r\nfour");
    EXPECT_EQ(CountTextLines(125), 4);
    EXPECT_EQ(GetControlText(125), "one\ntwo\n\nfour");
    const std::string longLine(200, 'w');
    SetControlText(125, "word " + std::string(60, 'x') + " word " + std::string(60, 'y'));
    const int wide = CountTextLines(125);
    // Only the width changes; Unchanged keeps the position and the height. The same text in 120
    // instead of 400 needs more lines, without a fixed number that would depend on the font.
    ResizeControl(125, Unchanged, Unchanged, 120, Unchanged);
    EXPECT_GT(CountTextLines(125), wide);
}

TEST_F(Controls, WrappedLineCountIsTheSameFromTheFieldsOwnLayoutAndFromAFreshOne)
{
    // Field 126 is shown and lays its text out itself; field 127 is hidden, so its count is
    // laid out afresh. Both count alike at every width, also after the text or the width changed.
    ASSERT_EQ(CreateTextField(126, 0, 0, 300, 200, "", FieldMultiLine | FieldBorderless), 1);
    ASSERT_EQ(CreateTextField(127, 0, 0, 300, 200, "", FieldMultiLine | FieldBorderless), 1);
    HideControl(127, 1);
    const std::string texts[] = {"", "one", "word " + std::string(60, 'x') + " word " + std::string(90, 'y'),
                                 "short\r\n\r\n" + std::string(40, 'z') + " " + std::string(40, 'z') + "\r\nend"};
    // 300 comes twice, the second time after narrower widths, so a count kept from an earlier
    // width would show.
    for (int width : {300, 120, 57, 300}) {
        ResizeControl(126, Unchanged, Unchanged, width, Unchanged);
        ResizeControl(127, Unchanged, Unchanged, width, Unchanged);
        for (const std::string& text : texts) {
            SetControlText(126, text);
            SetControlText(127, text);
            EXPECT_EQ(CountTextLines(126), CountTextLines(127)) << width << " " << text;
        }
    }
    // The last round left the last text at width 300: "short", the empty line, the two runs of "z"
    // broken at the blank between them, and "end".
    EXPECT_EQ(CountTextLines(126), 5);
}

// What the user did to a field before the program sets its text again.
enum class UserAction { None, Typed, Selected, TypedAndUndone };

// One case: what the field is, what the user did to it and what the program then sets. Setting the
// same text again is the delicate half, since a field that skips an equal text would keep the
// user's selection or undo steps.
struct ResetCase {
    const char* name;
    int flags;
    UserAction action;
    bool sameText;  // the program sets the text the field held before the user acted
};

const ResetCase kResetCases[] = {
    {"one line, untouched", 0, UserAction::None, true},
    {"one line, typed", 0, UserAction::Typed, true},
    {"one line, selected", 0, UserAction::Selected, true},
    {"one line, typed and undone", 0, UserAction::TypedAndUndone, true},
    {"one line, typed, new text", 0, UserAction::Typed, false},
    {"lines, untouched", FieldMultiLine | FieldVerticalScroll, UserAction::None, true},
    {"lines, typed", FieldMultiLine | FieldVerticalScroll, UserAction::Typed, true},
    {"lines, selected", FieldMultiLine | FieldVerticalScroll, UserAction::Selected, true},
    {"lines, typed and undone", FieldMultiLine | FieldVerticalScroll, UserAction::TypedAndUndone, true},
    {"lines, typed, new text", FieldMultiLine | FieldVerticalScroll, UserAction::Typed, false},
};

TEST_F(Controls, SettingATextLeavesTheFieldAsNewWhateverTheUserDidAndWhateverItHeld)
{
    const std::string first = "first line\r\n" + std::string(40, 'w') + " " + std::string(40, 'w') + "\r\nend";
    const std::string second = "other";
    for (const ResetCase& c : kResetCases) {
        ASSERT_EQ(CreateTextField(135, 0, 0, 120, 40, first, c.flags), 1) << c.name;
        QWidget* field = Widget(135);
        const bool lines = (c.flags & FieldMultiLine) != 0;
        field->setFocus();
        // Moves the caret away from both ends, so that a caret found at the start or the end later
        // was put there by setting the text.
        SetTextCaret(135, 2);
        if (c.action == UserAction::Selected)
            SetTextSelection(135, 1, 4);
        if (c.action == UserAction::Typed || c.action == UserAction::TypedAndUndone)
            QTest::keyClicks(field, "ab");
        if (c.action == UserAction::TypedAndUndone)
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        const std::string set = c.sameText ? first : second;
        SetControlText(135, set);
        // A multi-line field reads its line ends back as "\n", while a one-line field returns the
        // text as it was set, "\r\n" included.
        const std::string expected = lines ? "first line\n" + std::string(40, 'w') + " " + std::string(40, 'w') + "\nend"
                                   : (c.sameText ? first : second);
        const std::string shown = c.sameText ? expected : second;
        EXPECT_EQ(GetControlText(135), shown) << c.name;
        if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
            EXPECT_EQ(plain->verticalScrollBar()->value(), 0) << c.name;
        // The caret is at the end of a multi-line field's text and at the start of a one-line one.
        const int caret = lines ? static_cast<int>(QString::fromStdString(shown).size()) : 0;
        EXPECT_EQ(GetTextSelectionStart(135), caret) << c.name;
        EXPECT_EQ(GetTextSelectionEnd(135), caret) << c.name;
        // Undo and redo have nothing to bring back: the user's typing went with the old text.
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(GetControlText(135), shown) << c.name;
        // Both usual keys for redo are pressed, since which of them works depends on the platform.
        QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(GetControlText(135), shown) << c.name;
        // Only the one-line editor is asked this; the cast gives null for the other kind.
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            EXPECT_FALSE(edit->isModified()) << c.name;
        FreeControl(135);
    }
    Drain();
}

TEST_F(Controls, UndoTakesBackTheUsersTypingButNeverTheTextTheProgramSet)
{
    for (int flags : {0, FieldMultiLine, FieldMultiLine | FieldVerticalScroll}) {
        ASSERT_EQ(CreateTextField(136, 0, 0, 200, 60, "", flags), 1);
        QWidget* field = Widget(136);
        field->setFocus();
        // The same note twice in a row and then another one: setting an equal text must start a
        // new undo history just as a different one does.
        for (const char* loaded : {"loaded note", "loaded note", "another note"}) {
            SetControlText(136, loaded);
            SetTextCaret(136, 6);
            QTest::keyClicks(field, "XY");
            // Typed after six characters, "loaded note" becomes "loadedXY note" and "another note"
            // becomes "anotheXYr note".
            const std::string typed = std::string(loaded).insert(6, "XY");
            EXPECT_EQ(GetControlText(136), typed) << flags;
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(GetControlText(136), loaded) << flags;
            // The first undo took back both letters together. A second one finds nothing more and
            // must not bring back the text held before the program's.
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(GetControlText(136), loaded) << flags;
            // The undo that found nothing must not have used up the redo, which still brings the
            // typed letters back.
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(GetControlText(136), typed) << flags;
        }
        FreeControl(136);
    }
    Drain();
}

TEST_F(Controls, AFieldShowsItsLinesAndScrollBarAsAnEditorThatLaysItsTextOutAtOnce)
{
    // Field 137 takes each text while hidden and is shown after; the plain editor beside it,
    // of the same size and font, lays each text out as it is set.
    const std::string texts[] = {std::string(30, 'a') + " " + std::string(30, 'b') + "\r\n" + std::string(30, 'c') +
                                     " " + std::string(30, 'd') + " " + std::string(30, 'e'),
                                 "short", "", std::string(200, 'f'), "one\r\ntwo\r\nthree\r\nfour\r\nfive"};
    ASSERT_EQ(CreateTextField(137, 0, 0, 120, 40, "", FieldMultiLine | FieldVerticalScroll), 1);
    auto* plain = qobject_cast<QPlainTextEdit*>(Widget(137));
    ASSERT_NE(plain, nullptr);
    // Has the same parent as the field and lives on the stack, so it goes at the end of the test,
    // before its parent does.
    QPlainTextEdit reference(plain->parentWidget());
    reference.setGeometry(130, 0, 120, 40);
    reference.setFont(plain->font());
    // Frame, margin, font and scroll bar rules all change the width left for the text. If one of
    // them differed, lines would wrap elsewhere and the comparison would mean nothing.
    reference.setFrameShape(plain->frameShape());
    reference.document()->setDocumentMargin(plain->document()->documentMargin());
    reference.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    reference.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    reference.show();
    for (bool hidden : {true, false}) {
        for (const std::string& text : texts) {
            // In the first pass the text arrives while the field is hidden, and showing it must
            // then bring the layout up to date. In the second pass the field is visible all along.
            HideControl(137, hidden ? 1 : 0);
            SetControlText(137, text);
            HideControl(137, 0);
            reference.document()->setPlainText(QString::fromStdString(text).replace("\r\n", "\n"));
            // Lets both editors finish their layout and show or hide their scroll bars before
            // these are compared.
            QApplication::processEvents();
            const std::string name = text + (hidden ? " (hidden)" : " (shown)");
            EXPECT_EQ(plain->verticalScrollBar()->isVisible(), reference.verticalScrollBar()->isVisible()) << name;
            EXPECT_EQ(plain->verticalScrollBar()->maximum(), reference.verticalScrollBar()->maximum()) << name;
            EXPECT_EQ(plain->verticalScrollBar()->value(), 0) << name;
            // Where no scroll bar narrows the editor, the field counts the lines it shows.
            int lines = 0;
            // Adds up the wrapped lines of each paragraph, as one block may take several lines.
            for (QTextBlock block = reference.document()->begin(); block.isValid(); block = block.next())
                lines += block.layout()->lineCount();
            if (!reference.verticalScrollBar()->isVisible())
                EXPECT_EQ(CountTextLines(137), std::max(1, lines)) << name;
        }
    }
    // The last text has five lines in a height of 40, so the bar must be on show. This proves that
    // the comparison above met a case with a scroll bar.
    EXPECT_TRUE(reference.verticalScrollBar()->isVisible());
    FreeControl(137);
    Drain();
}

TEST_F(Controls, ReadOnlyFormKeepsTextGeometryAndTooltip)
{
    ASSERT_EQ(CreateTextField(130, 5, 6, 100, 21, "kept"), 1);
    SetControlToolTip(130, "in metres");
    // Switching must keep everything the program gave the field before, here the text, the tooltip
    // and the four numbers of its geometry, checked as one sum.
    SetTextReadOnly(130, 1);
    EXPECT_EQ(GetControlAttribute(130, AttributeReadOnly), 1);
    EXPECT_EQ(GetControlText(130), "kept");
    EXPECT_EQ(GetControlToolTip(130), "in metres");
    EXPECT_EQ(ControlX(130) + ControlY(130) + ControlWidth(130) + ControlHeight(130), 5 + 6 + 100 + 21);
    SetTextReadOnly(130, 0);
    EXPECT_EQ(GetControlAttribute(130, AttributeReadOnly), 0);
}

TEST_F(Controls, ColoursAreReadBackAsColourReferences)
{
    ASSERT_EQ(CreateText(140, 0, 0, 100, 20, "grey"), 1);
    ASSERT_EQ(CreateTextField(141, 0, 20, 100, 20, "field"), 1);
    ASSERT_EQ(CreateContainer(142, 0, 50, 100, 50), 1);
    CloseControlList();
    SetControlColour(140, ColourFront, 0x808080);
    SetControlColour(141, ColourBack, MakeColour(220, 230, 210));
    // Unlike the grey above, pure red tells the byte order apart: it reads back as 0x0000FF, while
    // the widget itself must be painted with Qt's red.
    SetControlColour(142, ColourBack, MakeColour(255, 0, 0));
    EXPECT_EQ(GetControlColour(140, ColourFront), 0x808080);
    EXPECT_EQ(GetControlColour(141, ColourBack), MakeColour(220, 230, 210));
    EXPECT_EQ(GetControlColour(142, ColourBack), 0x0000FF) << "red lies in the low byte";
    EXPECT_EQ(Widget(142)->palette().color(QPalette::Window), QColor(255, 0, 0));
    // Taking back the colour must make the control answer something other than the red it had.
    SetControlColour(142, ColourBack, DefaultColour);
    EXPECT_NE(GetControlColour(142, ColourBack), 0x0000FF);
}

TEST_F(Controls, ImageControlsAndButtonsTellWhichImageTheyShow)
{
    ASSERT_EQ(CreateImageControl(150, 0, 0, 32, 32, 16), 1);
    EXPECT_EQ(GetControlState(150), 16);
    SetControlState(150, -1);
    EXPECT_EQ(GetControlImage(150), -1);
    ASSERT_EQ(CreateImageButton(151, 40, 0, 74, 36, 15), 1);
    SetControlImage(151, 16);
    EXPECT_EQ(GetControlState(151), 16);
    // For a toggle button the state says whether it is pressed in, so its image is read with
    // GetControlImage. For the plain image button and the image control above, the state is the
    // number of the image.
    ASSERT_EQ(CreateImageButton(152, 120, 0, 22, 22, 30, ButtonToggle), 1);
    SetControlAttribute(152, AttributePressedImage, 31);
    SetControlState(152, 1);
    EXPECT_EQ(GetControlState(152), 1);
    EXPECT_EQ(GetControlImage(152), 30);
    EXPECT_EQ(GetControlAttribute(152, AttributePressedImage), 31);
    QTest::mouseClick(Widget(152), Qt::LeftButton);
    EXPECT_EQ(GetControlState(152), 0);
    // The first event waiting is the user's click; pressing the button in by SetControlState
    // raised none before it.
    ASSERT_EQ(WindowEvent(), EventKindControl);
    EXPECT_EQ(EventType(), EventTypeLeftClick);
}

TEST_F(Controls, ImageControlsReportClicksWithoutAnImage)
{
    // With -1 there is no image to click on, and the control must still report the mouse over its
    // area.
    ASSERT_EQ(CreateImageControl(155, 10, 10, 40, 40, -1), 1);
    QTest::mouseClick(Widget(155), Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseDClick(Widget(155), Qt::LeftButton, {}, QPoint(5, 5));
    std::vector<int> types;
    while (WindowEvent() != EventKindNone)
        types.push_back(EventType());
    EXPECT_NE(std::find(types.begin(), types.end(), EventTypeRightClick), types.end());
    EXPECT_NE(std::find(types.begin(), types.end(), EventTypeLeftDoubleClick), types.end());
}

TEST_F(Controls, TooltipObjectsTakeNumbersAndGoWithTheirControl)
{
    ASSERT_EQ(CreateImageControl(160, 0, 0, 32, 32, -1), 1);
    const int tip = CreateToolTip(FreeNumber, 160, "Position 1\r\n12-Mar-2024", 0, 32000);
    EXPECT_GE(tip, FirstFreeNumber);
    EXPECT_EQ(IsToolTip(tip), 1);
    EXPECT_EQ(ToolTipControl(tip), 160);
    // There is no control 999 to attach the tooltip to, so none is made and the answer is 0.
    EXPECT_EQ(CreateToolTip(5, 999, "x", 0, 100), 0);
    // The tooltip is never freed by itself: it goes with its control, and its number is no longer
    // one of a tooltip.
    FreeControl(160);
    EXPECT_EQ(IsToolTip(tip), 0);
}

TEST_F(Controls, ClipboardTextAndTheFocusedFieldsEditingCommands)
{
    ASSERT_EQ(CreateTextField(170, 0, 0, 150, 21, "Acer campestre"), 1);
    SetControlFocus(170);
    // Clears away the events of taking the focus, so that the first event fetched after the paste
    // is the paste itself.
    Drain();
    EXPECT_EQ(SelectAllFocusedControl(), 1);
    EXPECT_EQ(CopyFocusedControl(), 1);
    EXPECT_EQ(GetClipboardText(), "Acer campestre");
    SetClipboardText("Rosa");
    // Also ends the selection made above. With the whole text still selected, the paste would
    // replace it instead of going in front.
    SetTextCaret(170, 0);
    EXPECT_EQ(PasteFocusedControl(), 1);
    EXPECT_EQ(GetControlText(170), "RosaAcer campestre");
    ASSERT_EQ(WindowEvent(), EventKindControl) << "a paste is the user's edit";
    EXPECT_EQ(EventType(), EventTypeChange);
    SetControlFocus(-1);
}

}  // namespace
}  // namespace runtime_test
