// The plant page's summary texts composed from the values of a plant row, without any control.
#include "frame/language_table.h"
#include "plants/plant_record_display.h"

#include <gtest/gtest.h>

namespace {

// Composes the summary lines of the plant page from plain row values and compares each line, the
// size label and the hardiness level with a table. A row pairs the facts of one plant with the
// texts expected from them, so an absent value shows up as an empty line or a shorter one.
struct TextsCase {
    const char* name;
    PlantRowFacts row;
    // An empty pair of braces here expects no text at all, as for the deleted type.
    PlantPageTexts texts;
};

TEST(PlantPageTexts, ComposedFromTheRowsValues)
{
    LoadLanguage("");
    // The minimum temperature is in hundredths of a degree: -1500 gives -15°C and 5°F, and -250
    // gives -2,5°C with the comma, while the Fahrenheit figure keeps its point. A zone range
    // without its start adds no zone text.
    const TextsCase cases[] = {
        {"every text",
         {"Shrub", {8, 10, 11, 12, 13, 19, 20, 22, 25}, 7, 9, -1500, 6, 9, true, true, "."},
         {"Shrub, evergreen, scented/aromatic", "poisonous/irritant, spiny/prickly", "full sun, part shade",
          "moist, clay, prefers pH: Neutral, tolerates pH: Alkaline", "ground cover",
          "minimum temperature -15°C (5°F), Zone 6 - 9", "Height x width:", 4}},
        {"a deleted type and nothing else", {"deleted", {}, {}, {}, {}, {}, {}, false, false, "."}, {}},
        {"a zone alone and a width alone",
         {"", {}, {}, 5, {}, 8, {}, false, true, "."},
         {"", "", "", "tolerates pH: Acid", "", "Zone 8", "Width:", 3}},
        {"a temperature with the locale's separator, a zone range without its start, a height alone",
         {"", {9}, {}, {}, -250, {}, 9, true, false, ","},
         {"semi-evergreen", "", "", "", "", "minimum temperature -2,5°C (27.5°F)", "Height:", 2}},
    };
    for (const TextsCase& c : cases) {
        const PlantPageTexts texts = ComposePlantPageTexts(c.row);
        EXPECT_EQ(texts.characteristics, c.texts.characteristics) << c.name;
        EXPECT_EQ(texts.caution, c.texts.caution) << c.name;
        EXPECT_EQ(texts.position, c.texts.position) << c.name;
        EXPECT_EQ(texts.soil, c.texts.soil) << c.name;
        EXPECT_EQ(texts.groundCover, c.texts.groundCover) << c.name;
        EXPECT_EQ(texts.hardiness, c.texts.hardiness) << c.name;
        EXPECT_EQ(texts.sizeLabel, c.texts.sizeLabel) << c.name;
        // The level follows the temperature or the zone: -15°C gives 4, zone 8 alone gives 3.
        EXPECT_EQ(texts.level, c.texts.level) << c.name;
    }
}

}  // namespace
