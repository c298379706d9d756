// Laying out the plant page from the shown plant, its widths, its text copy and its name focus.
#include "plants/plant_page.h"

#include "frame/control_helpers.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/plants_numbers.h"
#include "plants/plant_units.h"
#include "platform/locale_numbers.h"
#include "runtime/clipboard.h"
#include "runtime/controls.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "runtime/text_fields.h"

#include <string>

namespace {

// Height of a one-line value. Fact rows also step down by exactly this much, whatever height their
// control has.
constexpr int RowHeight = 16;
constexpr int BlockGap = 8;
// Serves twice: it is the whole height of a note block without text, and the height added around
// the text box in a block that has text.
constexpr int EmptyNoteBlockHeight = 25;
constexpr int PageTop = 27;  // the views lie under the main tab bar

// The plant name that was current when SelectPlantNameOnFocus last made its selection. It starts
// empty, so nothing is selected while there is no current name.
std::string lastFocusedPlantName;

// The y just below a control, in its parent's coordinates.
int Bottom(int control)
{
    return runtime::ControlY(control) + runtime::ControlHeight(control);
}

// Moves a control to `y`, keeping its x and size.
void MoveTo(int control, int y)
{
    runtime::ResizeControl(control, runtime::Unchanged, y, runtime::Unchanged, runtime::Unchanged);
}

// Gives a control the height `h`, keeping its place and width.
void SetHeight(int control, int h)
{
    runtime::ResizeControl(control, runtime::Unchanged, runtime::Unchanged, runtime::Unchanged, h);
}

// Shows or hides a row: its label and its value.
void ShowRow(int label, int value, bool shown)
{
    runtime::HideControl(label, shown ? 0 : 1);
    runtime::HideControl(value, shown ? 0 : 1);
}

// A row of the names block holding a multi-line list: hidden when empty, else placed at `y` and
// as high as its wrapped lines. Returns the y below it.
int LayoutNameListRow(int label, int value, const std::string& text, int y)
{
    // The text goes in before anything is measured, because the line count below is taken from the
    // control itself.
    runtime::SetControlText(value, text);
    if (text.empty()) {
        ShowRow(label, value, false);
        return y;
    }
    ShowRow(label, value, true);
    // Only the value's place is tested, so label and value must always be moved together; a label
    // moved alone would stay where it is when the value already stands at `y`.
    if (runtime::ControlY(value) != y) {
        MoveTo(label, y);
        MoveTo(value, y);
    }
    const int lines = runtime::CountTextLines(value);
    // A single line gets the fixed row height. For more lines, 5 is taken off the required height
    // and the rest is multiplied: a required height of 18 and three lines give (18 - 5) * 3 = 39.
    SetHeight(value, lines <= 1 ? RowHeight : (runtime::ControlRequiredHeight(value) - 5) * lines);
    return Bottom(value);
}

// A one-line row of the facts block: hidden when `text` is empty, else filled and placed at `y`.
// Returns the y below it.
int LayoutFactRow(int label, int value, const std::string& text, int y)
{
    if (text.empty()) {
        // Clearing the hidden value keeps the previous plant's text from staying in the control.
        runtime::SetControlText(value, "");
        ShowRow(label, value, false);
        return y;
    }
    runtime::SetControlText(value, text);
    ShowRow(label, value, true);
    MoveTo(label, y);
    MoveTo(value, y);
    return y + RowHeight;
}

// Ties a note of the data view to the text box that shows it on the page and to the block around
// that box.
struct NoteBlock {
    int field;  // the data view's note
    int box;
    int block;
};
// The order is the order down the page. LayoutPlantPage takes its result from the other notes
// block, so that block has to stay last, or the return there must change too.
constexpr NoteBlock kNoteBlocks[] = {
    {ControlDataDescription, ControlPageDescription, ControlPageDescriptionBlock},
    {ControlDataCultivation, ControlPageCultivation, ControlPageCultivationBlock},
    {ControlDataPropagation, ControlPagePropagation, ControlPagePropagationBlock},
    {ControlDataDesignUse, ControlPageDesignUse, ControlPageDesignUseBlock},
    {ControlDataOtherNotes, ControlPageOtherNotes, ControlPageOtherNotesBlock},
};

// One colour of the facts block: its label and value on the page, and the data view field that
// supplies the text.
struct ColourRow {
    int label;
    int value;
    int field;
};
// Used for the layout, the widths and the text copy alike. FieldLineText recognises these values
// by their control numbers, so the value of a new row must lie between the leaf and stem colour
// numbers.
constexpr ColourRow kColourRows[] = {
    {ControlPageLeafColourLabel, ControlPageLeafColour, ControlDataLeafColour},
    {ControlPageFlowerColourLabel, ControlPageFlowerColour, ControlDataFlowerColour},
    {ControlPageFruitColourLabel, ControlPageFruitColour, ControlDataFruitColour},
    {ControlPageStemColourLabel, ControlPageStemColour, ControlDataStemColour},
};

// The imperial part of the size line: each given size in feet and inches with `"` for inches and
// `'` for feet.
std::string ImperialSizeText(const std::string& height, const std::string& width)
{
    // The sizes arrive as displayed text, so they are read with the session's decimal separator
    // before the conversion from metres.
    auto imperial = [](const std::string& shown) {
        const double metres = ReadShownNumber(shown, SessionState.DecimalSeparator);
        std::string text = FormatLengthImperial(static_cast<float>(metres));
        // An empty word would be found at every position and the loop would insert without end,
        // hence the early return. The search resumes behind the inserted mark, so replaced text is
        // not scanned again.
        auto replace = [&text](const std::string& word, const std::string& by) {
            if (word.empty())
                return;
            for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + by.size()))
                text.replace(at, word.size(), by);
        };
        replace(LookupText("PM", "ins"), "\"");
        replace(LookupText("PM", "ft"), "'");
        return text;
    };
    // PlantPageSizeLine has already returned when both sizes are empty, so at least one is given
    // here.
    if (!height.empty() && !width.empty())
        return imperial(height) + " x " + imperial(width);
    return imperial(height.empty() ? width : height);
}

}  // namespace

// Builds the size line from the texts as they stand: "2" and "1.5" give "2 x 1.5 m.", and "1.5"
// alone gives "1.5 m.". With ConvShow set, two blanks and the imperial sizes in brackets follow.
// Two empty sizes give an empty string, which makes LayoutFactRow hide the row.
std::string PlantPageSizeLine(const std::string& height, const std::string& width)
{
    if (height.empty() && width.empty())
        return std::string();
    std::string line = !height.empty() && !width.empty() ? height + " x " + width : (height.empty() ? width : height);
    line += " m.";
    if (ConfigSettings.ConvShow)
        line += "  (" + ImperialSizeText(height, width) + ")";
    return line;
}

// Fills and stacks the page from top to bottom, so the data view's controls must already hold the
// plant. Inside a block, `y` passes from row to row, and a hidden row hands it on unchanged, which
// closes the gap. Each block is placed from the bottom of the one before, so its height must be
// set first. Returns the y below the last block, gap included. Line counts depend on the widths,
// so after ResizePlantPageFields the layout has to be run again.
int LayoutPlantPage(bool coloursPresent, const std::string& characteristics, const std::string& caution,
                    const std::string& position, const std::string& soil, const std::string& hardiness,
                    const std::string& sizeLabel, const std::string& groundCover)
{
    // Names block.
    runtime::SetControlText(ControlPageBotanicalName, runtime::GetControlText(ControlDataName));
    int y = Bottom(ControlPageBotanicalName);
    y = LayoutNameListRow(ControlPageCommonNameLabel, ControlPageCommonName,
                          runtime::GetControlText(ControlDataCommonName), y);
    y = LayoutNameListRow(ControlPageSynonymsLabel, ControlPageSynonyms, runtime::GetControlText(ControlDataSynonyms),
                          y);
    const std::string family = runtime::GetControlText(ControlDataFamily);
    runtime::SetControlText(ControlPageFamily, family);
    ShowRow(ControlPageFamilyLabel, ControlPageFamily, !family.empty());
    if (!family.empty()) {
        if (runtime::ControlY(ControlPageFamily) != y) {
            MoveTo(ControlPageFamilyLabel, y);
            MoveTo(ControlPageFamily, y);
        }
        y = Bottom(ControlPageFamily);
    }
    // Sets the height that the facts block's position is calculated from further down.
    SetHeight(ControlPageNamesBlock, y + 5);

    // Facts block: the plant type row is always shown.
    runtime::SetControlText(ControlPagePlantType, characteristics);
    // `y` starts afresh here, now measured inside the facts block.
    y = Bottom(ControlPagePlantType);
    y = LayoutFactRow(ControlPageCautionLabel, ControlPageCaution, caution, y);
    // This row shows the size, under a label that the caller supplies.
    runtime::SetControlText(ControlPageSpareLabel, sizeLabel);
    y = LayoutFactRow(ControlPageSpareLabel, ControlPageSpare,
                      PlantPageSizeLine(runtime::GetControlText(ControlDataHeight),
                                        runtime::GetControlText(ControlDataWidth)),
                      y);
    y = LayoutFactRow(ControlPageGrowthRateLabel, ControlPageGrowthRate,
                      runtime::GetControlText(ControlDataGrowthRate), y);
    // Habit and ground cover share a row, with a comma between them only when both have text.
    std::string habit = runtime::GetControlText(ControlDataGrowthHabit);
    if (!groundCover.empty())
        habit += (habit.empty() ? "" : ", ") + groundCover;
    y = LayoutFactRow(ControlPageGrowthHabitLabel, ControlPageGrowthHabit, habit, y);
    y = LayoutFactRow(ControlPageLeafShapeLabel, ControlPageLeafShape, runtime::GetControlText(ControlDataLeafShape),
                      y);
    y = LayoutFactRow(ControlPageSeasonLabel, ControlPageSeason, runtime::GetControlText(ControlDataSeason), y);
    if (!coloursPresent) {
        runtime::HideControl(ControlPageColoursLabel, 1);
        for (const ColourRow& row : kColourRows)
            ShowRow(row.label, row.value, false);
    } else {
        runtime::HideControl(ControlPageColoursLabel, 0);
        // The heading does not advance `y`, so the first colour with text stands on the same line
        // as the heading. `coloursPresent` therefore has to mean that at least one of the four
        // fields has text; otherwise the next fact row would land on the heading's line.
        MoveTo(ControlPageColoursLabel, y);
        for (const ColourRow& row : kColourRows)
            y = LayoutFactRow(row.label, row.value, runtime::GetControlText(row.field), y);
    }
    y = LayoutFactRow(ControlPagePositionLabel, ControlPagePosition, position, y);
    y = LayoutFactRow(ControlPageSoilLabel, ControlPageSoil, soil, y);
    y = LayoutFactRow(ControlPageHardinessLabel, ControlPageHardiness, hardiness, y);
    y = LayoutFactRow(ControlPageOriginLabel, ControlPageOrigin, runtime::GetControlText(ControlDataOrigin), y);
    MoveTo(ControlPageFactsBlock, Bottom(ControlPageNamesBlock) + BlockGap);
    SetHeight(ControlPageFactsBlock, y + 5);

    // Note blocks.
    int pageY = Bottom(ControlPageFactsBlock) + BlockGap;
    // A block without a note stays on the page at its empty height; only its text box is hidden.
    for (const NoteBlock& note : kNoteBlocks) {
        const std::string text = runtime::GetControlText(note.field);
        int blockHeight = EmptyNoteBlockHeight;
        if (text.empty()) {
            runtime::SetControlText(note.box, "");
            runtime::HideControl(note.box, 1);
        } else {
            runtime::SetControlText(note.box, text);
            const int lines = runtime::CountTextLines(note.box);
            // The 6 is counted once, not per line: a required height of 19 and three lines give
            // (19 - 6) * 3 + 6 = 45, and the block becomes 45 + 25 = 70 high.
            const int boxHeight = (runtime::ControlRequiredHeight(note.box) - 6) * lines + 6;
            SetHeight(note.box, boxHeight);
            runtime::HideControl(note.box, 0);
            blockHeight = boxHeight + EmptyNoteBlockHeight;
        }
        runtime::ResizeControl(note.block, runtime::Unchanged, pageY, runtime::Unchanged, blockHeight);
        pageY += blockHeight + BlockGap;
    }
    return Bottom(ControlPageOtherNotesBlock) + BlockGap;
}

// Sets widths only; heights and positions stay as they were, although narrower fields may wrap
// into more lines. For a page width of 500 the blocks get 500, most values 355, the colours 300,
// the origin 345, and the note labels and boxes 490.
void ResizePlantPageFields(int width)
{
    auto setWidth = [](int control, int w) {
        runtime::ResizeControl(control, runtime::Unchanged, runtime::Unchanged, w, runtime::Unchanged);
    };
    for (int block : {ControlPageNamesBlock, ControlPageFactsBlock, ControlPageDescriptionBlock,
                      ControlPageCultivationBlock, ControlPagePropagationBlock, ControlPageDesignUseBlock,
                      ControlPageOtherNotesBlock})
        setWidth(block, width);
    for (int value : {ControlPageBotanicalName, ControlPageCommonName, ControlPageSynonyms, ControlPageFamily,
                      ControlPagePlantType, ControlPageCaution, ControlPageSpare, ControlPageGrowthRate,
                      ControlPageGrowthHabit, ControlPageLeafShape, ControlPageSeason, ControlPagePosition,
                      ControlPageSoil, ControlPageHardiness})
        setWidth(value, width - 145);
    for (const ColourRow& row : kColourRows)
        setWidth(row.value, width - 200);
    setWidth(ControlPageOrigin, width - 155);
    for (int control : {ControlPageDescriptionLabel, ControlPageCultivationLabel, ControlPagePropagationLabel,
                        ControlPageDesignUseLabel, ControlPageOtherNotesLabel, ControlPageDescription,
                        ControlPageCultivation, ControlPagePropagation, ControlPageDesignUse, ControlPageOtherNotes})
        setWidth(control, width - 10);
}

// One line of the text copy, or nothing when the value is hidden. The copy thus follows what
// LayoutPlantPage has shown, without testing the texts again.
std::string FieldLineText(int labelControl, int valueControl)
{
    if (!IsControlVisible(valueControl))
        return std::string();
    // A range test on control numbers: the four colour values must be numbered without other page
    // values between them. Their label and value are joined without the three blanks.
    const bool colourValue = valueControl >= ControlPageLeafColour && valueControl <= ControlPageStemColour;
    return runtime::GetControlText(labelControl) + (colourValue ? "" : "   ") + runtime::GetControlText(valueControl) +
           "\r\n";
}

// Collects the text from the page's controls, not from the data view, so it matches the last
// layout. The result goes to the clipboard and is also returned.
std::string CopyPlantPageText()
{
    // The rows above the colours; they are kept apart from kLastRows so that the colour heading
    // and its rows can be written in between, in page order.
    static const int kFirstRows[][2] = {
        {ControlPageCommonNameLabel, ControlPageCommonName}, {ControlPageSynonymsLabel, ControlPageSynonyms},
        {ControlPageFamilyLabel, ControlPageFamily},         {ControlPagePlantTypeLabel, ControlPagePlantType},
        {ControlPageCautionLabel, ControlPageCaution},       {ControlPageSpareLabel, ControlPageSpare},
        {ControlPageGrowthRateLabel, ControlPageGrowthRate}, {ControlPageGrowthHabitLabel, ControlPageGrowthHabit},
        {ControlPageLeafShapeLabel, ControlPageLeafShape},   {ControlPageSeasonLabel, ControlPageSeason}};
    static const int kLastRows[][2] = {
        {ControlPagePositionLabel, ControlPagePosition},       {ControlPageSoilLabel, ControlPageSoil},
        {ControlPageHardinessLabel, ControlPageHardiness},     {ControlPageOriginLabel, ControlPageOrigin},
        {ControlPageDescriptionLabel, ControlPageDescription}, {ControlPageCultivationLabel, ControlPageCultivation},
        {ControlPagePropagationLabel, ControlPagePropagation}, {ControlPageDesignUseLabel, ControlPageDesignUse},
        {ControlPageOtherNotesLabel, ControlPageOtherNotes}};
    std::string text = runtime::GetControlText(ControlPageBotanicalName) + "\r\n\r\n";
    for (const auto& row : kFirstRows)
        text += FieldLineText(row[0], row[1]);
    // The heading has no value beside it, so its own visibility decides whether the colour section
    // is written.
    if (IsControlVisible(ControlPageColoursLabel)) {
        text += runtime::GetControlText(ControlPageColoursLabel) + "\r\n";
        for (const ColourRow& row : kColourRows)
            text += FieldLineText(row.label, row.value);
    }
    for (const auto& row : kLastRows)
        text += FieldLineText(row[0], row[1]);
    runtime::SetClipboardText(text);
    return text;
}

// Returns 1 when the menu was shown, and 0 when the mouse lies outside the visible part of the
// page.
int ShowPlantPagePopupMenu()
{
    const int mouseX = runtime::WindowMouseX(WindowMain);
    const int mouseY = runtime::WindowMouseY(WindowMain);
    const int left = runtime::ControlX(ControlWorkArea);
    const int top = runtime::ControlY(ControlWorkArea) + PageTop;
    // The lower limit comes from the scroller's height, not the page's, since the page grows with
    // its texts. Points exactly on an edge count as inside.
    if (mouseX < left || mouseX > left + runtime::ControlWidth(ControlPlantPage) || mouseY < top ||
        mouseY > top + runtime::ControlHeight(ControlPageScroller))
        return 0;
    const int focused = runtime::GetFocusedControl();
    // Depends on the numbering of the page's values, which must run from the botanical name to the
    // plant type. The menu acts on the focused control, which need not be the one under the mouse.
    const bool pageValue = focused >= ControlPageBotanicalName && focused <= ControlPagePlantType;
    // Equal start and end mean that nothing is selected. The selection is asked for only when a
    // page value has the focus.
    const bool selection =
        pageValue && runtime::GetTextSelectionStart(focused) != runtime::GetTextSelectionEnd(focused);
    // The last argument is 1 to disable: selecting needs a focused page value, and copying needs
    // selected text in it as well.
    runtime::DisableMenuItem(MenuTextPopup, MenuSelectText, pageValue ? 0 : 1);
    runtime::DisableMenuItem(MenuTextPopup, MenuTextCopy, selection ? 0 : 1);
    runtime::ShowPopupMenu(MenuTextPopup, WindowMain);
    return 1;
}

// Selects the name once for each change of the current plant name. Coming back to the field with
// the same plant leaves the caret and any partial selection alone.
void SelectPlantNameOnFocus()
{
    if (SessionState.CurrentPlantName == lastFocusedPlantName)
        return;
    lastFocusedPlantName = SessionState.CurrentPlantName;
    runtime::SetTextSelection(ControlDataName, 0, -1);
}
