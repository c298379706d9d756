// The refresh of the main window's views after a data import.
#include "exchange/import_refresh.h"

#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "exchange/import_rules.h"
#include "frame/program_state.h"
#include "frame/subsystem.h"
#include "lookup/lookup_combos.h"
#include "lookup/lookup_numbers.h"
#include "lookup/lookup_save.h"
#include "plants/plant_state.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "runtime/controls.h"

#include <cstdint>

namespace {

// The rowid of the plant named CurrentPlantName, or -1.
std::int64_t CurrentPlantRowId()
{
    // Without a current plant there is nothing to look up, and the caller falls back to the first
    // record of the set.
    if (SessionState.CurrentPlantName.empty())
        return -1;
    const ScopedStatement query(DbMain, "SELECT rowid FROM Plant_Master WHERE Name = ?;");
    BindStatementText(query, 0, SessionState.CurrentPlantName);
    const std::int64_t rowid = query >= 0 && StepStatement(query) == 1 ? StatementColumnInteger(query, 0) : -1;
    return rowid;
}

// Puts `set` at the plant shown (else at its first record) and shows it.
void ShowSetAtCurrentPlant(int set)
{
    // The fallback is set first: position 0, or -1 for an empty set. It stays when the plant was
    // deleted by the import or does not belong to this set.
    RecordSetPositions[set] = RecordSetCounts[set] > 0 ? 0 : -1;
    const std::int64_t rowid = CurrentPlantRowId();
    const std::int64_t index = rowid < 0 ? -1 : FindRecordInSet(set, rowid);
    // Only an index inside the set replaces the fallback, so the position is never beyond the
    // record count.
    if (index >= 0 && index < RecordSetCounts[set])
        RecordSetPositions[set] = index;
    ShowPlantRecord(set, StepCurrent);
}

// Refills the combos of every lookup table whose counter is not zero.
void RefillChangedCombos()
{
    if (ImportCounts.PlantFamilyRows)
        FillFamilyCombos();
    if (ImportCounts.OriginAreaRows) {
        FillOriginCombos();
        // This combo belongs to a panel that need not exist at the moment, so it is filled only if
        // it was created.
        if (runtime::IsControl(ControlMaintIncludedIn1Combo))
            FillIncludedInCombos();
    }
    if (ImportCounts.ColourRows)
        FillColourCombos();
    if (ImportCounts.ShapeRows)
        FillGrowthHabitCombos();
    if (ImportCounts.LeafRows)
        FillLeafShapeCombos();
    if (ImportCounts.PlantTypeRows)
        FillTypeCombos();
}

}  // namespace

void RefreshAfterImport()
{
    RefillChangedCombos();
    ImportChanges changes;
    // Deletions count as plant changes too, because they make the loaded record ids just as stale
    // as added rows do.
    changes.plantRows = ImportCounts.PlantRows + ImportCounts.PlantDeleteRows;
    changes.referenceRows = ImportCounts.ReferenceRows;
    changes.pictureRows = ImportCounts.PictureRows[1] + ImportCounts.PictureRows[2] + ImportCounts.PictureRows[3] +
                          ImportCounts.PictureDeleteRows;
    // The ids are reloaded before the subsystems refresh and before ShowSetAtCurrentPlant searches
    // a set for the plant's rowid; with the old ids it could land on a wrong or deleted record.
    if (changes.plantRows)
        LoadAllRecordIds();
    // Called even when no plant changed, since references or pictures alone may need showing
    // again. The result tells whether the Selected set was made again and may be positioned below.
    const int selectedAgain = RefreshSubsystemsAfterImport(changes);
    if (changes.plantRows) {
        if (selectedAgain && PlantViewState.CurrentRecordSet == RecordSetSelected)
            ShowSetAtCurrentPlant(RecordSetSelected);
        if (PlantViewState.CurrentRecordSet == RecordSetAll)
            ShowSetAtCurrentPlant(RecordSetAll);
    }
    ShowLookupPanelTableAgain();
}
