// Showing a plant: the data view filled from the joined row, the plant page's rows hidden when
// empty and stacked, temperatures and sizes in each unit setting, the characteristic words and
// icons, colour rows, note blocks and the page copied as text.
#include "plant_window_fixture.h"

#include "frame/control_helpers.h"
#include "plants/plant_page.h"
#include "plants/plant_record_display.h"
#include "runtime/drawing.h"
#include "runtime/images.h"
#include "plants/record_browsing.h"
#include "runtime/clipboard.h"
#include "runtime/controls.h"
#include "runtime/registry.h"
#include "runtime/text_fields.h"
#include "runtime/tooltips.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScrollBar>

#include <sstream>
#include <string>
#include <vector>

namespace planttest {
namespace {

// Writes chosen values into one plant's row, shows the plant again and compares the controls'
// texts, visibility, positions and heights with worked-out results. ShowProbeWith is the common
// path: it updates the probe row, finds its position in the set of all records and has the record
// shown from there. Settings such as the decimal separator and the conversion switches are
// program-wide and are read while a record is shown, so a test sets them before that call. Changes
// to the row last for the rest of a test, so later calls build on earlier ones.
class PlantDisplay : public PlantViewsTest {
protected:
    void SetUp() override
    {
        PlantViewsTest::SetUp();
        StartRecordBrowsing();
        // Kept as text because it is pasted into SQL. The sample database has to hold this plant,
        // as front() needs at least one line.
        probe_ = database_->Lines("SELECT rowid FROM Plant_Master WHERE Name='Acer griseum';").front();
    }

    // Changes the probe plant with `assignments` and shows it.
    void ShowProbeWith(const std::string& assignments)
    {
        // With nothing to assign, the UPDATE would have an empty SET list and not parse, so the
        // plant is then just shown as it is.
        if (!assignments.empty())
            database_->Sql("UPDATE Plant_Master SET " + assignments + " WHERE rowid=" + probe_ + ";");
        // The row id is turned into a position because ShowPlantRecord goes by the set's position;
        // StepCurrent then shows that place without moving on.
        RecordSetPositions[RecordSetAll] = FindRecordInSet(RecordSetAll, std::stoll(probe_));
        ShowPlantRecord(RecordSetAll, StepCurrent);
    }

    static std::string Text(int control) { return runtime::GetControlText(control); }
    static bool Hidden(int control) { return runtime::IsControlHidden(control) != 0; }
    static int LevelIcons()
    {
        // Counts the visible icons without telling which they are, so 2 means two of the three
        // levels are lit.
        int shown = 0;
        for (int icon : {ControlPageLevel1, ControlPageLevel2, ControlPageLevel3})
            shown += Hidden(icon) ? 0 : 1;
        return shown;
    }

    std::string probe_;
};

std::vector<std::string> Split(const std::string& line)
{
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, '|'))
        cells.push_back(cell);
    // getline gives no cell after a trailing separator, so a row ending in empty columns comes out
    // short: "a|b|" yields two cells. Padding to 12, the number of columns selected below, keeps
    // expected[f] in range.
    while (cells.size() < 12)
        cells.emplace_back();
    return cells;
}

TEST_F(PlantDisplay, EveryPlantShowsTheNamesOfItsJoinedRow)
{
    // The left joins keep plants that lack a family, type or colour, whose cells are then empty
    // like the fields. The sort order has to match the browsing order, since rows and plants are
    // stepped through side by side.
    const std::vector<std::string> rows = database_->Lines(
        "SELECT p.Name, p.Common_name, p.synonym, f.Family, t.type, s.growth_habit, l.LeafShape, o.Origin, "
        "c1.colour, c2.colour, c3.colour, c4.colour FROM Plant_Master p "
        "LEFT JOIN Plant_Family f ON p.FamilyID=f.FamilyID LEFT JOIN Plant_Type t ON p.TypeID=t.TypeID "
        "LEFT JOIN Shape s ON p.habitid=s.habitid LEFT JOIN Leaf l ON p.leafid=l.leafid "
        "LEFT JOIN OriginArea o ON p.OriginID=o.OriginID LEFT JOIN Colour c1 ON p.leaf_colour_code=c1.colour_code "
        "LEFT JOIN Colour c2 ON p.flower_colour_code=c2.colour_code "
        "LEFT JOIN Colour c3 ON p.fruit_colour_code=c3.colour_code "
        "LEFT JOIN Colour c4 ON p.stem_colour_code=c4.colour_code ORDER BY p.SortName;");
    ASSERT_EQ(rows.size(), 298u);
    // In the order of the selected columns, since field f is compared with cell f. Cells 0 and 3,
    // the name and the family, are also checked on the plant page.
    const int fields[] = {ControlDataName,       ControlDataCommonName,  ControlDataSynonyms,   ControlDataFamily,
                          ControlDataPlantType,  ControlDataGrowthHabit, ControlDataLeafShape,  ControlDataOrigin,
                          ControlDataLeafColour, ControlDataFlowerColour, ControlDataFruitColour, ControlDataStemColour};
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::string> expected = Split(rows[i]);
        for (size_t f = 0; f < std::size(fields); ++f)
            ASSERT_EQ(Text(fields[f]), expected[f]) << "plant " << i << " field " << fields[f];
        ASSERT_EQ(Text(ControlPageBotanicalName), expected[0]);
        ASSERT_EQ(Text(ControlPageFamily), expected[3]);
        GoToNextRecord();
    }
}

TEST_F(PlantDisplay, AnEmptyCommonNameHidesItsRowAndTheNextRowsMoveUp)
{
    // The first row after the name starts at 30 and a one-line row takes 16 pixels. Without the
    // common name the synonyms move to 30 and the family to 46.
    ShowProbeWith("Common_name=NULL, synonym='Acer nemo'");
    EXPECT_TRUE(Hidden(ControlPageCommonNameLabel));
    EXPECT_TRUE(Hidden(ControlPageCommonName));
    EXPECT_FALSE(Hidden(ControlPageSynonyms));
    EXPECT_EQ(runtime::ControlY(ControlPageSynonyms), 30);
    EXPECT_EQ(runtime::ControlY(ControlPageSynonymsLabel), 30);
    EXPECT_EQ(runtime::ControlY(ControlPageFamily), 46);
    EXPECT_EQ(runtime::ControlHeight(ControlPageNamesBlock), 67);
    EXPECT_EQ(CopyPlantPageText().find("label 85"), std::string::npos);

    // The opposite case: one of the two rows is hidden again, so the family stays at 46.
    ShowProbeWith("Common_name='paperbark maple', synonym=NULL");
    EXPECT_FALSE(Hidden(ControlPageCommonName));
    EXPECT_EQ(Text(ControlPageCommonName), "paperbark maple");
    EXPECT_TRUE(Hidden(ControlPageSynonyms));
    EXPECT_EQ(runtime::ControlY(ControlPageFamily), 46);
}

TEST_F(PlantDisplay, ALongCommonNameListGrowsItsRowAndPushesTheOthersDown)
{
    // Four names of 40 letters with three separators make 166 characters, enough to wrap; the
    // ASSERT_GT below makes sure of it, as one line would prove nothing about growth.
    ShowProbeWith("Common_name='" + std::string(40, 'a') + ", " + std::string(40, 'b') + ", " + std::string(40, 'c') +
                  ", " + std::string(40, 'd') + "', synonym='Acer nemo'");
    const int lines = runtime::CountTextLines(ControlPageCommonName);
    ASSERT_GT(lines, 1);
    // The required height less 5 pixels counts as one line, so a row of 3 lines is three times
    // that tall, without the 5 pixels added back.
    EXPECT_EQ(runtime::ControlHeight(ControlPageCommonName),
              (runtime::ControlRequiredHeight(ControlPageCommonName) - 5) * lines);
    EXPECT_EQ(runtime::ControlY(ControlPageSynonyms), 30 + runtime::ControlHeight(ControlPageCommonName));
}

TEST_F(PlantDisplay, NameListsOfSeveralLinesShowEveryLineWithoutScrolling)
{
    // From 3 names (124 characters) to 8 (334), so that a small error in the height per line adds
    // up over more lines until it shows.
    for (int names = 3; names <= 8; ++names) {
        std::string list;
        for (int n = 0; n < names; ++n)
            list += (n ? ", " : "") + std::string(40, static_cast<char>('a' + n));
        ShowProbeWith("Common_name='" + list + "', synonym='" + list + "'");
        for (int control : {ControlPageCommonName, ControlPageSynonyms}) {
            // The check needs the Qt widget itself; the cast gives null if the control is built
            // from another class.
            auto* box = qobject_cast<QPlainTextEdit*>(runtime::ControlWidget(control));
            ASSERT_NE(box, nullptr);
            ASSERT_GT(runtime::CountTextLines(control), 1) << names << " names";
            // A scroll range of 0 means that the whole text fits the box.
            EXPECT_EQ(box->verticalScrollBar()->maximum(), 0)
                << runtime::CountTextLines(control) << " lines in " << runtime::ControlHeight(control) << " pixels";
        }
    }
}

TEST_F(PlantDisplay, MinimumTemperaturesInEachSetting)
{
    // Temperatures are stored in hundredths of a degree Celsius: -1250 is -12.5°C, and -12.5 x 1.8
    // + 32 = 9.5°F. Trailing zeros are dropped, so -1200 reads "-12". The separator setting
    // changes the Celsius figure but not the Fahrenheit one. The level cases pin a limit: -1400
    // still gives two icons, -1401 gives three. Without a temperature the zone sets the level, and
    // an upper zone alone gives no hardiness line.
    const struct {
        const char* columns;
        const char* separator;
        const char* field;
        const char* hardiness;
        int levels;
    } cases[] = {
        {"minimum_temp=-1250, zone=NULL, zonemax=NULL", ".", "-12.5", "minimum temperature -12.5°C (9.5°F)", 2},
        {"minimum_temp=-1200, zone=7, zonemax=9", ".", "-12", "minimum temperature -12°C (10.4°F), Zone 7 - 9", 2},
        {"minimum_temp=1005, zone=NULL, zonemax=NULL", ".", "10.05", "minimum temperature 10.05°C (50.1°F)", 0},
        {"minimum_temp=-1250, zone=NULL, zonemax=NULL", ",", "-12,5", "minimum temperature -12,5°C (9.5°F)", 2},
        {"minimum_temp=-1401, zone=NULL, zonemax=NULL", ".", "-14.01", "minimum temperature -14.01°C (6.8°F)", 3},
        {"minimum_temp=-1400, zone=NULL, zonemax=NULL", ".", "-14", "minimum temperature -14°C (6.8°F)", 2},
        {"minimum_temp=-400, zone=NULL, zonemax=NULL", ".", "-4", "minimum temperature -4°C (24.8°F)", 1},
        {"minimum_temp=100, zone=NULL, zonemax=NULL", ".", "1", "minimum temperature 1°C (33.8°F)", 0},
        {"minimum_temp=NULL, zone=8, zonemax=NULL", ".", "", "Zone 8", 2},
        {"minimum_temp=NULL, zone=10, zonemax=11", ".", "", "Zone 10 - 11", 0},
        {"minimum_temp=NULL, zone=NULL, zonemax=9", ".", "", "", 0},
    };
    for (const auto& c : cases) {
        SessionState.DecimalSeparator = c.separator;
        ShowProbeWith(c.columns);
        EXPECT_EQ(Text(ControlDataMinTemp), c.field) << c.columns;
        EXPECT_EQ(Text(ControlPageHardiness), c.hardiness) << c.columns;
        EXPECT_EQ(Hidden(ControlPageHardiness), std::string(c.hardiness).empty()) << c.columns;
        EXPECT_EQ(LevelIcons(), c.levels) << c.columns;
    }
    // These follow from the last case: the upper zone still shows in its own field although the
    // hardiness line is hidden.
    EXPECT_EQ(Text(ControlDataZoneTo), "9");
    EXPECT_EQ(Text(ControlDataZoneFrom), "");

    ConfigSettings.ConvTips = 1;
    SessionState.DecimalSeparator = ".";
    ShowProbeWith("minimum_temp=-1250");
    EXPECT_EQ(runtime::GetControlToolTip(ControlDataMinTemp), "9.5 °F");
    // An empty temperature must also clear the tooltip, or the 9.5 °F of the value before would
    // remain.
    ShowProbeWith("minimum_temp=NULL");
    EXPECT_EQ(runtime::GetControlToolTip(ControlDataMinTemp), "");
}

TEST_F(PlantDisplay, SizesInEachSetting)
{
    // Small sizes get more decimals: 2.5 shows as 2.50, 0.04 as 0.040 and 0.004 as 0.0040. In
    // feet, 2.5 m is 98.4 inches, hence 8' 2"; 0.004 m stays below an inch and is given as
    // 0.1575". The label names just the sizes present. Each case sets both columns, because the
    // row keeps what the case before wrote.
    const struct {
        const char* columns;
        int convShow;
        const char* label;
        const char* line;  // "" when the row is hidden
    } cases[] = {
        {"height=2.5, width=1.2", 0, "Height x width:", "2.50 x 1.20 m."},
        {"height=2.5, width=1.2", 1, "Height x width:", "2.50 x 1.20 m.  (8' 2\" x 3' 11\")"},
        {"height=NULL, width=0.04", 0, "Width:", "0.040 m."},
        {"height=0.004, width=NULL", 1, "Height:", "0.0040 m.  (0.1575\")"},
        {"height=1, width=NULL", 1, "Height:", "1.00 m.  (3' 3\")"},
        {"height=NULL, width=NULL", 1, "", ""},
    };
    for (const auto& c : cases) {
        ConfigSettings.ConvShow = c.convShow;
        ShowProbeWith(c.columns);
        EXPECT_EQ(Text(ControlPageSpareLabel), c.label) << c.columns;
        EXPECT_EQ(Text(ControlPageSpare), c.line) << c.columns;
        EXPECT_EQ(Hidden(ControlPageSpare), std::string(c.line).empty()) << c.columns;
    }

    ConfigSettings.ConvTips = 1;
    SessionState.DecimalSeparator = ",";
    ConfigSettings.ConvShow = 1;
    // 0.3 m is 11.8 inches, which rounds to 12 and must carry over to 1 foot rather than read 12
    // inches. The tooltips spell out the units, where the page line uses the marks.
    ShowProbeWith("height=2.5, width=0.3");
    EXPECT_EQ(Text(ControlDataHeight), "2,50");
    EXPECT_EQ(Text(ControlDataWidth), "0,30");
    EXPECT_EQ(runtime::GetControlToolTip(ControlDataHeight), "8ft 2ins");
    EXPECT_EQ(GetControlTipText(ControlDataWidth), "1ft");
    EXPECT_EQ(Text(ControlPageSpare), "2,50 x 0,30 m.  (8' 2\" x 1')");
}

TEST_F(PlantDisplay, CharacteristicWordsAndIcons)
{
    // Looked up by name, so the test does not depend on the id the database gives this type.
    const std::string shrub = database_->Lines("SELECT TypeID FROM Plant_Type WHERE type='Shrub';").front();
    ShowProbeWith("TypeID=" + shrub +
                  ", evergreen=1, semi_evergreen=0, ground_cover=1, scented=1, edible=1, medicinal=0, poisonous=1, "
                  "spinescent=0, invasive=1, full_sun=1, part_shade=0, shade=1, coastal=0, high_tolerance=0, "
                  "dry_soil=0, moist_soil=1, wet_soil=0, clay_soil=1, sandy_soil=0, PH_preference=5, "
                  "PH_tolerance=NULL, habitid=NULL");
    // The line joins the type with the words of the flags that are set; medicinal is 0 and leaves
    // no word and no stray comma.
    EXPECT_EQ(Text(ControlPagePlantType), "Shrub, evergreen, scented/aromatic, edible");
    EXPECT_EQ(Text(ControlPageCaution), "poisonous/irritant, invasive");
    EXPECT_EQ(Text(ControlPagePosition), "full sun, shade");
    EXPECT_EQ(Text(ControlPageSoil), "moist, clay, prefers pH: Acid");
    // Without a habit, ground cover stands alone; the second call below gives the plant a habit
    // and the words then follow it after a comma.
    EXPECT_EQ(Text(ControlPageGrowthHabit), "ground cover");
    EXPECT_EQ(Text(ControlDataPhPreference), "Acid");
    EXPECT_EQ(Text(ControlDataPhTolerance), "");
    // A tick control's state is the number of the image it shows.
    EXPECT_EQ(runtime::GetControlState(ControlDataEvergreenTick), ImageTickOn);
    EXPECT_EQ(runtime::GetControlState(ControlDataMedicinalTick), ImageTickOff);
    for (int icon : {ControlPageScentedIcon, ControlPageEdibleIcon, ControlPagePoisonousIcon, ControlPageInvasiveIcon})
        EXPECT_FALSE(Hidden(icon)) << icon;
    for (int icon : {ControlPageMedicinalIcon, ControlPageSpinyIcon})
        EXPECT_TRUE(Hidden(icon)) << icon;

    // With no type the line has to begin at its first word, without a leading comma. The spiny
    // flag is not named here and is still 0 from the call above, so no caution word is left and
    // the caution label hides too.
    ShowProbeWith("TypeID=NULL, evergreen=0, scented=1, edible=0, poisonous=0, invasive=0, ground_cover=1, "
                  "habitid=(SELECT habitid FROM Shape LIMIT 1)");
    EXPECT_EQ(Text(ControlPagePlantType), "scented/aromatic");
    EXPECT_EQ(Text(ControlPageCaution), "");
    EXPECT_TRUE(Hidden(ControlPageCautionLabel));
    const std::string habit = database_->Lines("SELECT growth_habit FROM Shape LIMIT 1;").front();
    EXPECT_EQ(Text(ControlPageGrowthHabit), habit + ", ground cover");
}

TEST_F(PlantDisplay, ColourRowsFollowTheColourCodes)
{
    ShowProbeWith("leaf_colour_code=NULL, flower_colour_code=NULL, fruit_colour_code=NULL, stem_colour_code=NULL");
    EXPECT_TRUE(Hidden(ControlPageColoursLabel));
    // Stepping from the leaf to the stem swatch relies on their control numbers being consecutive.
    for (int swatch = ControlDataLeafSwatch; swatch <= ControlDataStemSwatch; ++swatch)
        EXPECT_TRUE(Hidden(swatch));
    const std::string copied = CopyPlantPageText();
    EXPECT_EQ(copied.find("Predominant colours"), std::string::npos);
    EXPECT_EQ(copied.find(".........."), std::string::npos);
    // The function returns the same text that it puts on the clipboard.
    EXPECT_EQ(runtime::GetClipboardText(), copied);

    // The other three codes are still NULL from the call above, so the stem is the single colour
    // and moves up to the line of the heading.
    ShowProbeWith("stem_colour_code=1");
    EXPECT_FALSE(Hidden(ControlPageColoursLabel));
    EXPECT_FALSE(Hidden(ControlDataStemSwatch));
    EXPECT_TRUE(Hidden(ControlDataLeafSwatch));
    EXPECT_EQ(Text(ControlPageStemColour), "white");
    EXPECT_EQ(runtime::ControlY(ControlPageStemColour), runtime::ControlY(ControlPageColoursLabel));
    EXPECT_TRUE(Hidden(ControlPageLeafColour));
    EXPECT_NE(CopyPlantPageText().find("Predominant colours:\r\nstem..........white\r\n"), std::string::npos);
}

TEST_F(PlantDisplay, NoteBlocksFitTheirNotes)
{
    ShowProbeWith("cultivation=NULL, propagation=NULL, design_note=NULL, user_note=NULL");
    EXPECT_FALSE(Hidden(ControlPageDescription));
    const int lines = runtime::CountTextLines(ControlPageDescription);
    // Here 6 pixels of the required height are margin, counted once for the whole box, and the
    // block adds 25 around it. With a required height of 22 and 3 lines, the box is 16 x 3 + 6 =
    // 54 and the block 79.
    const int box = (runtime::ControlRequiredHeight(ControlPageDescription) - 6) * lines + 6;
    EXPECT_EQ(runtime::ControlHeight(ControlPageDescription), box);
    EXPECT_EQ(runtime::ControlHeight(ControlPageDescriptionBlock), box + 25);
    // The next block starts 8 pixels below the end of this one.
    int y = runtime::ControlY(ControlPageDescriptionBlock) + box + 25 + 8;
    for (int block : {ControlPageCultivationBlock, ControlPagePropagationBlock, ControlPageDesignUseBlock,
                      ControlPageOtherNotesBlock}) {
        EXPECT_EQ(runtime::ControlY(block), y) << block;
        EXPECT_EQ(runtime::ControlHeight(block), 25) << block;
        EXPECT_FALSE(Hidden(block));
        // An empty block keeps its 25 pixels, and 25 + 8 gives the step of 33 to the next.
        y += 33;
    }
    EXPECT_TRUE(Hidden(ControlPageCultivation));
    // The scrolled area ends 8 pixels below the last block, the same gap as between blocks.
    EXPECT_EQ(runtime::GetControlAttribute(ControlPageScroller, runtime::AttributeInnerHeight),
              runtime::ControlY(ControlPageOtherNotesBlock) + 25 + 8);
}

}  // namespace
}  // namespace planttest

namespace planttest {
namespace {

int ImagePixel(int image, int x, int y)
{
    runtime::StartDrawing(runtime::ImageOutput(image));
    const int colour = runtime::Point(x, y) & 0xFFFFFF;
    runtime::StopDrawing();
    return colour;
}

TEST_F(PlantDisplay, ANewDataBackColourRepaintsTheTicksAndFields)
{
    // The setting has to be stored first, since ApplyDataBackColour takes no argument and works
    // from it.
    ConfigSettings.DataBackColour = 0x20C0E0;
    ApplyDataBackColour();
    // The box is 14 pixels wide and high: its corners at 0 and 13 are border and keep their grey,
    // while 1 to 12 take the new colour.
    for (int image : {ImageTickOff, ImageTickOn}) {
        EXPECT_EQ(ImagePixel(image, 0, 0), 0x808080) << image;
        EXPECT_EQ(ImagePixel(image, 13, 13), 0x808080) << image;
    }
    EXPECT_EQ(ImagePixel(ImageTickOff, 7, 7), 0x20C0E0);
    EXPECT_EQ(ImagePixel(ImageTickOff, 2, 11), 0x20C0E0);
    bool glyph = false;  // the tick is drawn in green somewhere inside the box
    // The border is left out of the search because its grey differs from the back colour and would
    // count as a glyph by itself.
    for (int x = 1; x < 13; ++x)
        for (int y = 1; y < 13; ++y)
            glyph = glyph || ImagePixel(ImageTickOn, x, y) != 0x20C0E0;
    EXPECT_TRUE(glyph);
    EXPECT_EQ(runtime::GetControlColour(ControlDataName, runtime::ColourBack), 0x20C0E0);
    EXPECT_EQ(runtime::GetControlColour(ControlDataOrigin, runtime::ColourBack), 0x20C0E0);
    // This edit control does not take on the data back colour.
    EXPECT_NE(runtime::GetControlColour(ControlDataMinTempEdit, runtime::ColourBack), 0x20C0E0);
}

}  // namespace
}  // namespace planttest
