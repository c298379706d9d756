// The prepared plant query over the SQLite handle of DbMain.
#include "plants/plant_query.h"

#include "database/database_connections.h"

#include <sqlite3.h>

std::string PlantSelectClause;

namespace {

sqlite3_stmt* plantStatement = nullptr;
sqlite3* preparedOn = nullptr;  // the handle the statement belongs to
bool rowCurrent = false;

const char* const kClausePieces[] = {
    "Plant_Master.*, ",
    "Plant_Type.type, ",
    "Plant_Family.Family, ",
    "Shape.growth_habit, ",
    "Leaf.LeafShape, ",
    "OriginArea.Origin, ",
    "LeafColour.colour AS leafcolour, ",
    "FlowerColour.colour As flowercolour, ",
    "FruitColour.colour AS fruitcolour, ",
    "StemColour.colour As stemcolour, ",
    "Plant_Master.ROWID, ",
    "datetime(Plant_Master.[When]) ",
    "FROM Plant_Master ",
    "LEFT JOIN Plant_Type ON Plant_Master.TypeID = Plant_Type.TypeID ",
    "LEFT JOIN Plant_Family ON Plant_Master.FamilyID = Plant_Family.FamilyID ",
    "LEFT JOIN Shape ON Plant_Master.habitid = Shape.habitid ",
    "LEFT JOIN Leaf ON Plant_Master.leafid = Leaf.leafid ",
    "LEFT JOIN OriginArea ON Plant_Master.OriginID = OriginArea.OriginID ",
    "LEFT JOIN Colour As LeafColour ON Plant_Master.leaf_colour_code = LeafColour.colour_code ",
    "LEFT JOIN Colour As FlowerColour ON Plant_Master.flower_colour_code = FlowerColour.colour_code ",
    "LEFT JOIN Colour As FruitColour ON Plant_Master.fruit_colour_code = FruitColour.colour_code ",
    "LEFT JOIN Colour As StemColour ON Plant_Master.stem_colour_code = StemColour.colour_code ",
};

// Finalizes the plant query before the main database is closed, so the file is really closed.
void ReleaseBeforeClose(int connection)
{
    if (connection == DbMain)
        ReleasePlantQuery();
}

sqlite3_stmt* CurrentRow(int column)
{
    if (!plantStatement || !rowCurrent || column < 0 || column >= sqlite3_column_count(plantStatement))
        return nullptr;
    return plantStatement;
}

}  // namespace

int PreparePlantQuery()
{
    ReleasePlantQuery();
    PlantSelectClause.clear();
    for (const char* piece : kClausePieces)
        PlantSelectClause += piece;
    sqlite3* handle = DatabaseHandle(DbMain);
    if (!handle)
        return 0;
    AddDatabaseCloseHook(ReleaseBeforeClose);
    const std::string query = "SELECT " + PlantSelectClause + " WHERE Plant_Master.rowid=?";
    if (sqlite3_prepare_v3(handle, query.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &plantStatement, nullptr) !=
            SQLITE_OK ||
        !plantStatement) {
        sqlite3_finalize(plantStatement);
        plantStatement = nullptr;
        return 0;
    }
    preparedOn = handle;
    return 1;
}

int RunPlantQuery(std::int64_t rowid)
{
    FinishPlantQuery();
    if (!plantStatement || preparedOn != DatabaseHandle(DbMain))
        if (!PreparePlantQuery())
            return -1;
    sqlite3_bind_int64(plantStatement, 1, rowid);
    const int rc = sqlite3_step(plantStatement);
    if (rc == SQLITE_ROW) {
        rowCurrent = true;
        return 1;
    }
    sqlite3_reset(plantStatement);
    return rc == SQLITE_DONE ? 0 : -1;
}

void FinishPlantQuery()
{
    rowCurrent = false;
    if (plantStatement)
        sqlite3_reset(plantStatement);
}

void ReleasePlantQuery()
{
    rowCurrent = false;
    sqlite3_finalize(plantStatement);
    plantStatement = nullptr;
    preparedOn = nullptr;
}

int IsPlantColumnNull(int column)
{
    sqlite3_stmt* row = CurrentRow(column);
    return !row || sqlite3_column_type(row, column) == SQLITE_NULL ? 1 : 0;
}

std::int64_t PlantColumnInteger(int column)
{
    sqlite3_stmt* row = CurrentRow(column);
    return row ? sqlite3_column_int64(row, column) : 0;
}

float PlantColumnFloat(int column)
{
    sqlite3_stmt* row = CurrentRow(column);
    return row ? static_cast<float>(sqlite3_column_double(row, column)) : 0.0f;
}

std::string PlantColumnText(int column)
{
    sqlite3_stmt* row = CurrentRow(column);
    if (!row)
        return std::string();
    const unsigned char* text = sqlite3_column_text(row, column);
    const int length = sqlite3_column_bytes(row, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(length)) : std::string();
}
