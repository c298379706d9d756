// The controls of the plant page (view 0): a scroll area of white blocks that reads like a data
// sheet, and the bottom row of navigation buttons, record-set toggles, marks and icons.
#include <string>

#include "frame/language_table.h"
#include "frame/program_state.h"
#include "mainwindow/control_making.h"
#include "plants/browse_bar.h"
#include "plants/plant_view_builders.h"
#include "plants/plants_numbers.h"
#include "runtime/controls.h"
#include "runtime/numbers.h"
#include "runtime/tooltips.h"

namespace {

// Creates the controls of the page in nested containers: the page holds a scroll area, the scroll
// area holds seven white blocks, and the blocks hold labels and read-only values. BuildPlantPage
// derives the widths from the page size, has BuildBlocks stack the blocks, closes the scroll area
// and then adds the bottom row beside it. A container stays the parent of whatever is created next
// until CloseControlList ends it, so the order of the calls decides where a control lands. The
// texts of a plant and the final row positions come later from the record display and the page
// layout.
constexpr int White = runtime::MakeColour(255, 255, 255);
constexpr int LabelColour = runtime::MakeColour(129, 129, 129);
constexpr int HeadingColour = runtime::MakeColour(134, 134, 134);
constexpr int BotanicalColour = runtime::MakeColour(0, 51, 0);
constexpr int ScrollerColour = runtime::MakeColour(220, 230, 210);
constexpr int BlockX = 15;
constexpr int ValueX = 145;
constexpr int ColourValueX = 200;
constexpr int RowHeight = 16;
// Shared start position of the facts rows below the plant type: they are created on top of one
// another and the layout spreads them out. 69 + 16 = 85 keeps them inside the block height of 88.
constexpr int FactsRowY = 69;
constexpr int BottomRowHeight = 30;
// Taken off both the block width and the inner width of the scroll area, so the vertical scroll
// bar does not cover the blocks.
constexpr int ScrollBarRoom = 17;
constexpr int NamesBlockHeight = 80;
constexpr int FactsBlockHeight = 88;
constexpr int NoteBlockHeight = 70;
constexpr int BlockGap = 10;

constexpr int ValueFlags = runtime::FieldReadOnly | runtime::FieldBorderless;
constexpr int NoteFlags = ValueFlags | runtime::FieldMultiLine;

// The widths of the creation layout; the plant-page layout recomputes them.
struct PageWidths {
    int block;      // width of a white block
    int value;      // a row value right of its label
    int colour;     // a colour value right of its dotted label
    int wide;       // a value or heading across the block
};

// A plant-page label: white, grey text, font 9.
void Label(int control, int x, int y, int w, const std::string& text, int h = RowHeight, int colour = LabelColour)
{
    MakeLabel(control, x, y, w, h, text, FontTahoma8, colour, White);
}

// A plant-page value: a white read-only field without border in font 11.
void Value(int control, int x, int y, int w, int flags = ValueFlags, int h = RowHeight)
{
    MakeField(control, x, y, w, h, flags, FontTahoma9, runtime::DefaultColour, White);
}

// A white block without border inside the scroll area.
void Block(int control, int y, int w, int h)
{
    // Leaves the container open. The caller adds the contents and then calls CloseControlList;
    // without that the next block would be created inside this one.
    runtime::CreateContainer(control, BlockX, y, w, h);
    runtime::SetControlColour(control, runtime::ColourBack, White);
}

// A note block: its heading at (5, 3) and its note at (5, 18).
void NoteBlock(int block, int y, const PageWidths& widths, int heading, const std::string& text, int note)
{
    // Unlike Block, this closes the container itself. The note ends at 18 + 50 = 68, inside the
    // block height of 70.
    Block(block, y, widths.block, NoteBlockHeight);
    Label(heading, 5, 3, widths.wide, text, 15, HeadingColour);
    Value(note, 5, 18, widths.wide, NoteFlags, 50);
    runtime::CloseControlList();
}

// The seven blocks with their rows, stacked in the order of the page.
void BuildBlocks(const PageWidths& w)
{
    // y is the top of the next block inside the scroll area and grows by block height plus gap:
    // 10, 100, 198, 278, 358, 438, 518. Positions of rows count from the top of their own block
    // instead.
    int y = BlockGap;
    Block(ControlPageNamesBlock, y, w.block, NamesBlockHeight);
    MakeField(ControlPageBotanicalName, 5, 5, w.wide, 25, ValueFlags, FontArial12Bold, BotanicalColour, White);
    Label(ControlPageCommonNameLabel, 5, 30, 140, LookupText("PM", "CommonName") + ":");
    Value(ControlPageCommonName, ValueX, 30, w.value, NoteFlags);
    Label(ControlPageSynonymsLabel, 5, 46, 140, LookupText("PM", "Synonyms") + ":");
    Value(ControlPageSynonyms, ValueX, 46, w.value, NoteFlags);
    Label(ControlPageFamilyLabel, 5, 62, 140, UpperFirstPM("family") + ":");
    Value(ControlPageFamily, ValueX, 62, w.value);
    runtime::CloseControlList();
    y += NamesBlockHeight + BlockGap;

    Block(ControlPageFactsBlock, y, w.block, FactsBlockHeight);
    Label(ControlPagePlantTypeLabel, 5, 3, 140, LookupText("PM", "PlantType") + ":");
    Value(ControlPagePlantType, ValueX, 3, w.value);
    Label(ControlPageCautionLabel, 5, FactsRowY, 140, LookupText("PM", "Caution") + ":");
    Value(ControlPageCaution, ValueX, FactsRowY, w.value - 10);
    Label(ControlPageSpareLabel, 5, FactsRowY, 140, "");
    Value(ControlPageSpare, ValueX, FactsRowY, w.value);
    Label(ControlPageGrowthRateLabel, 5, FactsRowY, 140, UpperFirstPM("growth rate") + ":");
    Value(ControlPageGrowthRate, ValueX, FactsRowY, w.value);
    Label(ControlPageGrowthHabitLabel, 5, FactsRowY, 140, UpperFirstPM("growth habit") + ":");
    Value(ControlPageGrowthHabit, ValueX, FactsRowY, w.value);
    Label(ControlPageLeafShapeLabel, 5, FactsRowY, 140, UpperFirstPM("leafshape") + ":");
    Value(ControlPageLeafShape, ValueX, FactsRowY, w.value);
    Label(ControlPageSeasonLabel, 5, FactsRowY, 140, LookupText("PM", "MainSeasonInterest") + ":");
    Value(ControlPageSeason, ValueX, FactsRowY, w.value);
    Label(ControlPageColoursLabel, 5, FactsRowY, 140, LookupText("PM", "MainColours") + ":");
    const struct { int label; const char* key; int value; } colourRows[] = {
        {ControlPageLeafColourLabel, "leaf", ControlPageLeafColour},
        {ControlPageFlowerColourLabel, "flower", ControlPageFlowerColour},
        {ControlPageFruitColourLabel, "fruit", ControlPageFruitColour},
        {ControlPageStemColourLabel, "stem", ControlPageStemColour}};
    // The dotted label is 55 wide, so it ends where the value starts: 145 + 55 = 200. The colour
    // values are plain labels, not read-only fields like the other values.
    for (const auto& row : colourRows) {
        Label(row.label, ValueX, FactsRowY, 55, LookupText("PM", row.key) + "..........");
        MakeLabel(row.value, ColourValueX, FactsRowY, w.colour, RowHeight, "", FontTahoma9,
                  runtime::DefaultColour, White);
    }
    Label(ControlPagePositionLabel, 5, FactsRowY, 140, LookupText("PM", "Position") + ":");
    Value(ControlPagePosition, ValueX, FactsRowY, w.value);
    Label(ControlPageSoilLabel, 5, FactsRowY, 140, LookupText("PM", "Soil") + ":");
    Value(ControlPageSoil, ValueX, FactsRowY, w.value);
    Label(ControlPageHardinessLabel, 5, FactsRowY, 140, LookupText("PM", "Hardiness") + ":");
    Value(ControlPageHardiness, ValueX, FactsRowY, w.value);
    Label(ControlPageOriginLabel, 5, FactsRowY, 140, UpperFirstPM("origin") + ":");
    Value(ControlPageOrigin, ValueX, FactsRowY, w.value);
    runtime::CloseControlList();
    y += FactsBlockHeight + BlockGap;

    NoteBlock(ControlPageDescriptionBlock, y, w, ControlPageDescriptionLabel, UpperFirstPM("description") + ":",
              ControlPageDescription);
    y += NoteBlockHeight + BlockGap;
    NoteBlock(ControlPageCultivationBlock, y, w, ControlPageCultivationLabel, UpperFirstPM("cultivation") + ":",
              ControlPageCultivation);
    y += NoteBlockHeight + BlockGap;
    NoteBlock(ControlPagePropagationBlock, y, w, ControlPagePropagationLabel, UpperFirstPM("propagation") + ":",
              ControlPagePropagation);
    y += NoteBlockHeight + BlockGap;
    NoteBlock(ControlPageDesignUseBlock, y, w, ControlPageDesignUseLabel,
              LookupText("PM", "DesignUseNotes") + ":", ControlPageDesignUse);
    y += NoteBlockHeight + BlockGap;
    NoteBlock(ControlPageOtherNotesBlock, y, w, ControlPageOtherNotesLabel, UpperFirstPM("other notes") + ":",
              ControlPageOtherNotes);
}

// The height of the scroll area's inner area that holds the stacked blocks.
int BlocksHeight()
{
    // Must follow the stacking in BuildBlocks: 10 + 80 + 10 + 88 + 5 * 80 = 588, which is also the
    // bottom of the last note block (518 + 70). ShowPlantRecordDetails replaces this height with
    // the one the layout returns.
    return BlockGap + NamesBlockHeight + BlockGap + FactsBlockHeight + 5 * (NoteBlockHeight + BlockGap);
}

// The bottom row; the layout places it.
void BuildBottomRow(const RecordSetFaces& faces)
{
    BuildBrowseBar({ControlPageFirst, ControlPagePrevious, ControlPageRecordPosition, ControlPageNext,
                    ControlPageLast, ControlPageSetAll, ControlPageSetSelected, ControlPageSetListed,
                    ControlPageSelectedText, ControlPageListedText, ControlPageReferencesMark, 20, 16,
                    "99999 / 99999", ValueFlags | runtime::FieldCenter},
                   faces);
    const struct { int control; int image; const char* tip; } icons[] = {
        {ControlPagePoisonousIcon, ImageCharPoisonous, "poisonous"},
        {ControlPageSpinyIcon, ImageCharSpiny, "spiny"},
        {ControlPageInvasiveIcon, ImageCharInvasive, "invasive"},
        {ControlPageScentedIcon, ImageCharScented, "scented/aromatic"},
        {ControlPageEdibleIcon, ImageCharEdible, "edible"},
        {ControlPageMedicinalIcon, ImageCharMedicinal, "medicinal"}};
    // The tooltips use the same PM keys as the words in the caution and characteristics texts, so
    // icon and text agree in every language. The record display shows or hides each icon per
    // plant.
    for (const auto& icon : icons) {
        runtime::CreateImageControl(icon.control, 0, 0, 24, 24, icon.image);
        runtime::SetControlToolTip(icon.control, LookupText("PM", icon.tip));
    }
    // The same image three times: the number of visible copies tells the hardiness level.
    for (int level : {ControlPageLevel1, ControlPageLevel2, ControlPageLevel3})
        runtime::CreateImageControl(level, 0, 0, 20, 20, ImageLevel);
}

}  // namespace

// Width of a view page, read afresh from the window layout on each call, so it follows a moved
// vertical split.
int ViewPageWidth()
{
    return static_cast<int>(MainWindowLayout.MainSplitV);
}

// The page starts at y 27 and is 29 less than the horizontal split, so it ends 2 above it: a split
// at 500 gives a height of 471 and a bottom edge at 498.
int ViewPageHeight()
{
    return static_cast<int>(MainWindowLayout.MainSplitH1) - 29;
}

// Needs the main window as the current parent and MainWindowLayout already filled, because all
// sizes come from it. The page is hidden right after its creation, before its contents are made.
void BuildPlantPage(const RecordSetFaces& faces)
{
    runtime::CreateContainer(ControlPlantPage, 0, 27, ViewPageWidth(), ViewPageHeight(), runtime::ContainerThinEdge);
    runtime::HideControl(ControlPlantPage, 1);

    const int scrollerWidth = ViewPageWidth() - 2;
    PageWidths widths;
    // Each width leaves a margin of 5 at the right edge of the block. A page 600 wide gives a
    // scroll area of 598, a block of 598 - 30 - 17 = 551, values of 401, colour values of 346 and
    // full-width fields of 541.
    widths.block = scrollerWidth - 2 * BlockX - ScrollBarRoom;
    widths.value = widths.block - ValueX - 5;
    widths.colour = widths.block - ColourValueX - 5;
    widths.wide = widths.block - 10;
    // The visible height leaves out 2 and the 30 of the bottom row, while the inner height holds
    // all blocks, so the blocks scroll and the buttons stay in place.
    runtime::CreateScrollArea(ControlPageScroller, 0, 0, scrollerWidth, ViewPageHeight() - 2 - BottomRowHeight,
                              scrollerWidth - ScrollBarRoom, BlocksHeight(), 16, runtime::ScrollAreaBorderless);
    runtime::SetControlColour(ControlPageScroller, runtime::ColourBack, ScrollerColour);
    BuildBlocks(widths);
    runtime::CloseControlList();

    // Comes after the scroll area is closed, so the row belongs to the page itself and does not
    // scroll with the blocks.
    BuildBottomRow(faces);
    runtime::CloseControlList();
}
