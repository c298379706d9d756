// The sample data release of the program folder imported into a copy of the sample database: it
// adds its plants with their pictures and the new lookup row, updates the plants it changed and
// deletes the ones its journal records.
#include "import_fixture.h"

#include "database/kind_stamp.h"
#include "exchange/exchange_numbers.h"
#include "exchange/import_rules.h"
#include "runtime/controls.h"
#include "support/sample_database.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace importtest {
namespace {

class SampleRelease : public ImportTest {};

TEST_F(SampleRelease, AddsChangesAndDeletesPlantsOfTheSampleDatabase)
{
    const std::string release = std::string(PROGRAM_FOLDER) + "Florivane-release-2.gvb2";
    ASSERT_TRUE(std::filesystem::exists(release)) << release;
    std::filesystem::copy_file(testsupport::SampleDatabaseFile(), own());
    ASSERT_EQ(UnstampDatabaseHeader(own()), DatabaseKindMain);
    std::filesystem::copy_file(release, source());
    const std::string plantsBefore = Sql(own(), "SELECT count(*) FROM Plant_Master;");
    const std::string picturesBefore = Sql(own(), "SELECT count(*) FROM PictureLib1 JOIN PicBlob1 USING (Counter);");
    StartProgram();
    Import(ImportModeProtectUser, 1);
    EXPECT_EQ(Sql(own(), "SELECT count(*) FROM Plant_Master;"), std::to_string(std::stoi(plantsBefore) + 5 - 2));
    EXPECT_EQ(Sql(own(), "SELECT count(*) FROM Plant_Master WHERE Name IN ('Zantedeschia aethiopica','Zinnia elegans');"), "0");
    EXPECT_EQ(Sql(own(), "SELECT count(*) FROM Plant_Master WHERE Upd = 2 AND description LIKE '%Revised in data release 2.';"), "3");
    EXPECT_EQ(Sql(own(), "SELECT o.Origin FROM Plant_Master p JOIN OriginArea o USING (OriginID) WHERE p.Name='Parrotia persica';"),
              "Caucasus and northern Iran");
    EXPECT_EQ(Sql(own(), "SELECT count(*) FROM PictureLib1 JOIN PicBlob1 USING (Counter);"),
              std::to_string(std::stoi(picturesBefore) + 5));
    EXPECT_EQ(runtime::GetControlText(ControlImportResultText), "Records imported = 19   Records deleted = 2");
    EXPECT_NE(HeadBytes(source()).find("Florivane2 main."), std::string::npos);
}

}  // namespace
}  // namespace importtest
