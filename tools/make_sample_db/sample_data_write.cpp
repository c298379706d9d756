// Writing the sample data into a new main database file: one INSERT per row with every value
// bound as a "?" parameter, all inside one transaction, then the control row.
#include "sample_data.h"

#include "database/database_connections.h"

namespace {

// How the rows of one sample table are stored: the table, the column that keeps the time of the
// row, whether rows carry the data release in `Upd`, and the name column whose text is copied
// into `checktext` (empty: the table keeps none).
struct SampleTableInfo {
    const char* table;
    const char* timeColumn;
    bool hasUpd;
    const char* checkTextFrom;
};

// Binds `value` as parameter `index` of the next statement on `connection`.
void BindSampleValue(int connection, int index, const SampleValue& value)
{
    switch (value.kind) {
    case SampleValueText:
        BindDatabaseText(connection, index, value.text);
        break;
    case SampleValueInteger:
        BindDatabaseInteger(connection, index, value.integer);
        break;
    case SampleValueReal:
        BindDatabaseDouble(connection, index, value.real);
        break;
    default:
        BindDatabaseNull(connection, index);
        break;
    }
}

// The first value of `row` as text, to name the row in a fault message.
std::string DescribeSampleRow(const SampleRow& row)
{
    if (row.empty())
        return "";
    const SampleValue& value = row.front().second;
    return value.kind == SampleValueText ? value.text : std::to_string(value.integer);
}

// Inserts `row` into the table of `info` with the release `release`, the time of now and its
// check text. Returns 1, or 0 with the table, the row and the database's reason in `error`.
int InsertSampleRow(int connection, const SampleTableInfo& info, const SampleRow& row, long long release,
                    std::string& error)
{
    SampleRow values = row;
    if (info.hasUpd) {
        SampleValue upd;
        upd.kind = SampleValueInteger;
        upd.integer = release;
        values.emplace_back("Upd", upd);
    }
    if (*info.checkTextFrom)
        values.emplace_back("checktext", SampleRowValue(row, info.checkTextFrom));

    std::string columns;
    std::string marks;
    for (const auto& [column, value] : values) {
        columns += "[" + column + "],";
        marks += "?,";
    }
    const std::string statement = std::string("INSERT INTO [") + info.table + "] (" + columns + "[" +
                                  info.timeColumn + "]) VALUES (" + marks + "datetime('now'));";
    for (size_t n = 0; n < values.size(); ++n)
        BindSampleValue(connection, int(n), values[n].second);
    if (RunDatabaseUpdate(connection, statement))
        return 1;
    error = std::string(info.table) + " \"" + DescribeSampleRow(row) + "\": " + DatabaseErrorText(connection);
    return 0;
}

// Inserts every row of `rows` into the table of `info`. Returns 1, or 0 at the first failure.
int InsertSampleRows(int connection, const SampleTableInfo& info, const std::vector<SampleRow>& rows,
                     long long release, std::string& error)
{
    for (const auto& row : rows)
        if (!InsertSampleRow(connection, info, row, release, error))
            return 0;
    return 1;
}

// Writes the data release, the current plant and the current list into the control row that
// the new file already holds. Returns 1, or 0 with the reason in `error`.
int WriteSampleControlRow(int connection, const SampleData& data, std::string& error)
{
    BindDatabaseInteger(connection, 0, data.release);
    BindDatabaseText(connection, 1, data.currentPlantName);
    BindDatabaseText(connection, 2, data.currentListName);
    if (RunDatabaseUpdate(connection, "UPDATE [Control] SET DBRelease = ?, Current_PlantName = ?, "
                                      "Current_List = ? WHERE CtrlNum = 1;") &&
        DatabaseChangedRows(connection) == 1)
        return 1;
    error = "Control: " + (DatabaseErrorText(connection).empty() ? std::string("the control row is missing")
                                                                 : DatabaseErrorText(connection));
    return 0;
}

// Makes the three picture libraries inside the sample file (libraries 1 and 2 with their picture
// data tables, library 3 for linked picture files), empty, so the program finds them there and a
// new user is not asked for library files. Returns 1, or 0 with the reason in `error`.
int CreateSamplePictureLibraries(int connection, std::string& error)
{
    for (const char* n : {"1", "2"}) {
        const std::string statements =
            std::string("CREATE TABLE [PictureLib") + n +
            "] ([Counter] INTEGER PRIMARY KEY Not NULL, [Name] TEXT(70) Not NULL, "
            "[picwidth] INTEGER Default 0, [picheight] INTEGER Default 0, [filesize] INTEGER Default 0, "
            "[path] TEXT(255), [Caption] TEXT(255), [Photo] TEXT(255), [PicNote] TEXT(0), "
            "[Upd] INTEGER Default 0, [When] DATETIME); "
            "CREATE TABLE [PicBlob" + n + "] ([Counter] INTEGER PRIMARY KEY Not NULL, [Picture] BLOB);";
        if (!RunDatabaseUpdate(connection, statements)) {
            error = std::string("PictureLib") + n + ": " + DatabaseErrorText(connection);
            return 0;
        }
    }
    if (!RunDatabaseUpdate(connection,
                           "CREATE TABLE [PictureLib3] ([Counter] INTEGER PRIMARY KEY NOT NULL, [Name] TEXT(70) NOT NULL, "
                           "[picwidth] INTEGER Default 0, [picheight] INTEGER Default 0, [filesize] INTEGER Default 0, "
                           "[path] TEXT(255), [Caption] TEXT(255), [Photo] TEXT(255), [PicNote] TEXT(0), "
                           "[Upd] INTEGER Default 0, [When] DATETIME);")) {
        error = "PictureLib3: " + DatabaseErrorText(connection);
        return 0;
    }
    return 1;
}

}  // namespace

int WriteSampleData(int connection, const SampleData& data, std::string& error)
{
    const std::vector<std::pair<SampleTableInfo, const std::vector<SampleRow>*>> tables = {
        {{"Plant_Family", "When", true, "Family"}, &data.families},
        {{"Plant_Type", "When", true, "type"}, &data.plantTypes},
        {{"Shape", "When", true, "growth_habit"}, &data.growthHabits},
        {{"Leaf", "RecWhen", true, "LeafShape"}, &data.leafShapes},
        {{"OriginArea", "When", true, "Origin"}, &data.originAreas},
        {{"Colour", "When", true, ""}, &data.colours},
        {{"Plant_Master", "When", true, ""}, &data.plants},
        {{"Plant_List_Name", "When", false, ""}, &data.listNames},
        {{"Plant_List", "When", false, ""}, &data.listEntries},
    };
    if (!RunDatabaseUpdate(connection, "BEGIN TRANSACTION;")) {
        error = "BEGIN TRANSACTION: " + DatabaseErrorText(connection);
        return 0;
    }
    int result = CreateSamplePictureLibraries(connection, error);
    for (const auto& [info, rows] : tables)
        if (result)
            result = InsertSampleRows(connection, info, *rows, data.release, error);
    if (result)
        result = WriteSamplePictures(connection, data, error);
    if (result)
        result = WriteSampleControlRow(connection, data, error);
    if (result && !RunDatabaseUpdate(connection, "COMMIT;")) {
        error = "COMMIT: " + DatabaseErrorText(connection);
        result = 0;
    }
    if (!result)
        RunDatabaseUpdate(connection, "ROLLBACK;");
    return result;
}
