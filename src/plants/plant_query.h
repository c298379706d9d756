// The joined plant query: the plant row with the names of its type, family, growth habit, leaf
// shape, origin and four colours. Its text is built and its statement prepared once per opening
// of the main database, and the statement is reused for every plant shown.
#pragma once

#include <cstdint>
#include <string>

// The column list and joins of the plant query ("Plant_Master.[Upd], Plant_Master.[When], …FROM
// Plant_Master LEFT JOIN …"). The Plant_Master columns are named one by one in the order of
// PlantMasterColumns, so result columns 0 to 47 are those columns whatever order the file keeps
// them in. The HTML report builds its own query on it.
extern std::string PlantSelectClause;

// Result columns of the plant query: Plant_Master columns by their place in PlantMasterColumns,
// then the joined names, the rowid and the time of the last change.
constexpr int PlantColumnUpd = 0;
constexpr int PlantColumnName = 2;
constexpr int PlantColumnTypeName = 48;
constexpr int PlantColumnFamilyName = 49;
constexpr int PlantColumnRowId = 57;
constexpr int PlantColumnWhen = 58;

// Builds PlantSelectClause and prepares "SELECT " + PlantSelectClause + " WHERE
// Plant_Master.rowid=?" on DbMain, dropping a statement of an earlier opening. Returns 1 when the
// statement is ready, 0 when it cannot be prepared.
int PreparePlantQuery();

// Runs the plant query for `rowid`. Returns 1 when a row is current (read it with the PlantColumn…
// readers, then call FinishPlantQuery), 0 when no plant has that rowid, -1 when the query cannot
// be run. Prepares the statement first when DbMain was opened again since it was prepared.
int RunPlantQuery(std::int64_t rowid);

// Ends the use of the current row; the statement stays prepared for the next plant.
void FinishPlantQuery();

// Drops the prepared statement; closing DbMain drops it too, so no statement keeps the old file open.
void ReleasePlantQuery();

// Columns of the current row; without one, 1 for the null test and empty values otherwise.
int IsPlantColumnNull(int column);
std::int64_t PlantColumnInteger(int column);
float PlantColumnFloat(int column);
double PlantColumnDouble(int column);
std::string PlantColumnText(int column);
