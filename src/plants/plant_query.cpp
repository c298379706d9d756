// The prepared plant query on DbMain.
#include "plants/plant_query.h"

#include "database/database_connections.h"
#include "database/database_schema.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"

// Keeps one prepared statement that fetches a single plant with its looked-up names.
// PreparePlantQuery builds the shared clause and the statement, RunPlantQuery binds a rowid and
// steps to the row, the column readers read from that row, and FinishPlantQuery resets the
// statement for the next plant. The readers address columns by position, so the order of the
// clause pieces must match the column numbers used elsewhere.
std::string PlantSelectClause;

namespace {

ScopedStatement plantStatement;  // also finalized by the database layer when DbMain is closed

// The pieces of the plant query after its Plant_Master columns.
const char* const kClausePieces[] = {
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

}  // namespace

int PreparePlantQuery()
{
    ReleasePlantQuery();
    PlantSelectClause.clear();
    // Each column ends with a comma because the joined names follow directly.
    for (const char* column : PlantMasterColumns)
        PlantSelectClause += std::string("Plant_Master.[") + column + "], ";
    for (const char* piece : kClausePieces)
        PlantSelectClause += piece;
    // The WHERE part stays out of PlantSelectClause, so other queries can put their own condition
    // after it.
    plantStatement = ScopedStatement(DbMain, "SELECT " + PlantSelectClause + " WHERE Plant_Master.rowid=?");
    return IsStatement(plantStatement);
}

int RunPlantQuery(std::int64_t rowid)
{
    // SQLite refuses new bindings on a statement that is still on a row, so the last run is reset
    // first. This happens before the check below, so ResetStatement must accept an empty
    // statement.
    FinishPlantQuery();
    if (!IsStatement(plantStatement) && !PreparePlantQuery())
        return -1;
    BindStatementInteger(plantStatement, 0, rowid);
    const int result = StepStatement(plantStatement);
    // Without a row the statement is reset here, so callers need FinishPlantQuery only after a
    // result of 1.
    if (result != 1)
        ResetStatement(plantStatement);
    return result;
}

void FinishPlantQuery()
{
    ResetStatement(plantStatement);
}

void ReleasePlantQuery()
{
    plantStatement = ScopedStatement();
}

int IsPlantColumnNull(int column)
{
    return IsStatementColumnNull(plantStatement, column);
}

std::int64_t PlantColumnInteger(int column)
{
    return StatementColumnInteger(plantStatement, column);
}

float PlantColumnFloat(int column)
{
    return static_cast<float>(StatementColumnDouble(plantStatement, column));
}

double PlantColumnDouble(int column)
{
    return StatementColumnDouble(plantStatement, column);
}

std::string PlantColumnText(int column)
{
    return StatementColumnText(plantStatement, column);
}
