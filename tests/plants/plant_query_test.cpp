// The plant query reads the Plant_Master columns by name: a main file that keeps them in another
// order shows every plant as the file holds it.
#include "database/database_schema.h"
#include "plant_window_fixture.h"
#include "plants/record_browsing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace planttest {
namespace {

// Rebuilds the plant table with its columns in reverse order, opens the file again and browses
// through the plants. The name, common name, family and flower colour on the data view are
// compared with a direct query of the same file, so a value read by column number would appear in
// the wrong control.
class PlantQueryColumns : public PlantViewsTest {};

TEST_F(PlantQueryColumns, AFileWithThePlantColumnsInAnotherOrderShowsTheRightValues)
{
    std::vector<std::string> reversed(std::begin(PlantMasterColumns), std::end(PlantMasterColumns));
    std::reverse(reversed.begin(), reversed.end());
    std::string columns;
    // Brackets quote each name, so one that is also an SQL keyword can stand in the list.
    for (const std::string& column : reversed)
        columns += (columns.empty() ? "[" : ", [") + column + "]";
    CloseDatabaseConnection(DbMain);
    // The select names the columns in the new table's own order, so each value lands under its own
    // name.
    ASSERT_EQ(database_->Sql("CREATE TABLE pm (" + columns + "); INSERT INTO pm SELECT " + columns +
                             " FROM Plant_Master ORDER BY rowid; DROP TABLE Plant_Master;"
                             " ALTER TABLE pm RENAME TO Plant_Master;"),
              "");
    // Confirms that the order really changed; without this the test could pass on the usual
    // layout.
    ASSERT_EQ(database_->Sql("SELECT name FROM pragma_table_info('Plant_Master') WHERE cid = 0;"), "user_note\n");
    ASSERT_EQ(OpenDatabaseConnection(DbMain, database_->path()), 1);
    StartRecordBrowsing();

    // Joining text with NULL gives NULL in SQL, so missing values are turned into empty text, as
    // an empty control reads.
    const std::vector<std::string> rows = database_->Lines(
        "SELECT p.Name || '|' || ifnull(p.Common_name, '') || '|' || ifnull(f.Family, '') || '|' ||"
        " ifnull(c.colour, '') FROM Plant_Master p LEFT JOIN Plant_Family f ON p.FamilyID = f.FamilyID"
        " LEFT JOIN Colour c ON p.flower_colour_code = c.colour_code ORDER BY p.SortName;");
    ASSERT_EQ(rows.size(), 298u);
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string shown = runtime::GetControlText(ControlDataName) + "|" +
                                  runtime::GetControlText(ControlDataCommonName) + "|" +
                                  runtime::GetControlText(ControlDataFamily) + "|" +
                                  runtime::GetControlText(ControlDataFlowerColour);
        ASSERT_EQ(shown, rows[i]) << "plant " << i;
        GoToNextRecord();
    }
}

}  // namespace
}  // namespace planttest
