// Loading and saving the plant history.
#include "frame/plant_history_store.h"

#include "database/database_connections.h"
#include "database/write_transaction.h"
#include "frame/program_state.h"

namespace {

// Stores the shared PlantHistory array as one row per index and reads it back in index order.
// Saving replaces the whole table in one transaction. Loading checks that the table exists, then
// overwrites the array from entry 0.
constexpr int SavedHistoryEntries = 201;
constexpr int LoadedHistoryEntries = 200;

}  // namespace

void LoadPlantHistory()
{
    long long count = 0;
    if (RunDatabaseQuery(DbMain, "SELECT count(*) FROM sqlite_master WHERE type='table' and name='PM_History';")) {
        if (NextDatabaseRow(DbMain))
            count = DatabaseColumnQuad(DbMain, 0);
        FinishDatabaseQuery(DbMain);
    }
    if (count == 0)
        return;
    if (!RunDatabaseQuery(DbMain, "SELECT * FROM PM_History ORDER BY histrowindx LIMIT 200;"))
        return;
    // The bound is tested before a row is fetched; with fewer rows, say 30, entries 30 onward keep
    // their earlier values.
    for (int entry = 0; entry < LoadedHistoryEntries && NextDatabaseRow(DbMain); ++entry)
        PlantHistory[entry] = DatabaseColumnQuad(DbMain, 1);
    FinishDatabaseQuery(DbMain);
}

int SavePlantHistory()
{
    // The drop is inside the transaction too, so a failed insert costs no saved history.
    WriteTransaction transaction(DbMain);
    if (!transaction.begun())
        return 0;
    bool saved = RunDatabaseUpdate(DbMain, "DROP TABLE IF EXISTS PM_History;") &&
                 RunDatabaseUpdate(DbMain, "CREATE TABLE PM_History (histrowindx INTEGER PRIMARY KEY Not NULL, PMrowid INTEGER);");
    for (int entry = 0; saved && entry < SavedHistoryEntries; ++entry) {
        BindDatabaseInteger(DbMain, 0, entry);
        BindDatabaseInteger(DbMain, 1, PlantHistory[entry]);
        saved = RunDatabaseUpdate(DbMain, "INSERT INTO PM_History (histrowindx, PMrowid) VALUES (?,?);");
    }
    return saved && transaction.commit() ? 1 : 0;
}
