// Deleting a plant record, and the copy and paste of a record's values.
#include "plants/plant_delete_copy.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "database/database_connections.h"
#include "database/write_transaction.h"
#include "frame/control_helpers.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/subsystem.h"
#include "lookup/colour_chooser_window.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/record_edit_mode.h"
#include "plants/plant_editing.h"
#include "plants/plant_history.h"
#include "plants/plant_name_index.h"
#include "plants/plant_record_display.h"
#include "plants/plant_state.h"
#include "plants/plant_statements.h"
#include "plants/plants_numbers.h"
#include "plants/record_browsing.h"
#include "plants/record_form_modes.h"
#include "plants/record_sets.h"
#include "runtime/controls.h"
#include "runtime/menus.h"
#include "runtime/requesters.h"

namespace {

// Where a copied value comes from and where a paste puts it.
struct CopiedValue {
    int from;
    int into;
    // Copying treats only Tick specially, since a tick's value is the number of its image; pasting
    // has a case for each form.
    enum Form { Text, Combo, Tick, Temperature, Zone } form;
};

// One row per copied value, walked in the same order by CopyPlantRecord and PastePlantRecord. The
// row's index is also the index into CopiedPlantRecord, so the number of rows must match
// CopiedPlantValueCount. Text rows read and write the same field, while the other forms read a
// display control and write the separate edit control that belongs to it.
const CopiedValue kCopiedValues[CopiedPlantValueCount] = {
    {ControlDataName, ControlDataName, CopiedValue::Text},
    {ControlDataCommonName, ControlDataCommonName, CopiedValue::Text},
    {ControlDataSynonyms, ControlDataSynonyms, CopiedValue::Text},
    {ControlDataFamily, ControlDataFamilyCombo, CopiedValue::Combo},
    {ControlDataPlantType, ControlDataPlantTypeCombo, CopiedValue::Combo},
    {ControlDataOrigin, ControlDataOriginCombo, CopiedValue::Combo},
    {ControlDataSeason, ControlDataSeasonCombo, CopiedValue::Combo},
    {ControlDataLeafShape, ControlDataLeafShapeCombo, CopiedValue::Combo},
    {ControlDataGrowthHabit, ControlDataGrowthHabitCombo, CopiedValue::Combo},
    {ControlDataGrowthRate, ControlDataGrowthRateCombo, CopiedValue::Combo},
    {ControlDataHeight, ControlDataHeight, CopiedValue::Text},
    {ControlDataWidth, ControlDataWidth, CopiedValue::Text},
    {ControlDataMinTemp, ControlDataMinTempSpin, CopiedValue::Temperature},
    {ControlDataZoneFrom, ControlDataZoneFromSpin, CopiedValue::Zone},
    {ControlDataZoneTo, ControlDataZoneToSpin, CopiedValue::Zone},
    {ControlDataPhPreference, ControlDataPhPreferenceCombo, CopiedValue::Combo},
    {ControlDataPhTolerance, ControlDataPhToleranceCombo, CopiedValue::Combo},
    {ControlDataEvergreenTick, ControlDataEvergreenCheck, CopiedValue::Tick},
    {ControlDataSemiEvergreenTick, ControlDataSemiEvergreenCheck, CopiedValue::Tick},
    {ControlDataGroundCoverTick, ControlDataGroundCoverCheck, CopiedValue::Tick},
    {ControlDataScentedTick, ControlDataScentedCheck, CopiedValue::Tick},
    {ControlDataPoisonousTick, ControlDataPoisonousCheck, CopiedValue::Tick},
    {ControlDataSpinyTick, ControlDataSpinyCheck, CopiedValue::Tick},
    {ControlDataInvasiveTick, ControlDataInvasiveCheck, CopiedValue::Tick},
    {ControlDataEdibleTick, ControlDataEdibleCheck, CopiedValue::Tick},
    {ControlDataMedicinalTick, ControlDataMedicinalCheck, CopiedValue::Tick},
    {ControlDataFullSunTick, ControlDataFullSunCheck, CopiedValue::Tick},
    {ControlDataPartShadeTick, ControlDataPartShadeCheck, CopiedValue::Tick},
    {ControlDataShadeTick, ControlDataShadeCheck, CopiedValue::Tick},
    {ControlDataClaySoilTick, ControlDataClaySoilCheck, CopiedValue::Tick},
    {ControlDataSandySoilTick, ControlDataSandySoilCheck, CopiedValue::Tick},
    {ControlDataDrySoilTick, ControlDataDrySoilCheck, CopiedValue::Tick},
    {ControlDataMoistSoilTick, ControlDataMoistSoilCheck, CopiedValue::Tick},
    {ControlDataWetSoilTick, ControlDataWetSoilCheck, CopiedValue::Tick},
    {ControlDataCoastalTick, ControlDataCoastalCheck, CopiedValue::Tick},
    {ControlDataVeryTolerantTick, ControlDataVeryTolerantCheck, CopiedValue::Tick},
    {ControlDataLeafColour, ControlDataLeafColourCombo, CopiedValue::Combo},
    {ControlDataFlowerColour, ControlDataFlowerColourCombo, CopiedValue::Combo},
    {ControlDataFruitColour, ControlDataFruitColourCombo, CopiedValue::Combo},
    {ControlDataStemColour, ControlDataStemColourCombo, CopiedValue::Combo},
    {ControlDataDescription, ControlDataDescription, CopiedValue::Text},
    {ControlDataCultivation, ControlDataCultivation, CopiedValue::Text},
    {ControlDataPropagation, ControlDataPropagation, CopiedValue::Text},
    {ControlDataDesignUse, ControlDataDesignUse, CopiedValue::Text},
    {ControlDataOtherNotes, ControlDataOtherNotes, CopiedValue::Text},
};

// The copied record: texts as shown, ticks as the number of the image shown.
std::array<std::string, CopiedPlantValueCount> CopiedPlantRecord;

// The whole number at the start of `text` (decimals dropped), 0 when there is none.
int LeadingInteger(const std::string& text)
{
    // std::stoi stops at the first character that is no digit, so "-5.5" gives -5 and "7a" gives
    // 7. It throws on text without a leading number and on a number too large for int, and both
    // cases end as 0.
    try {
        return std::stoi(text);
    } catch (...) {
        return 0;
    }
}

// Puts `value` into a spin: an empty value empties its text, any other sets its value.
void PasteIntoSpin(int spin, const std::string& value)
{
    // Empty is handled apart because LeadingInteger would turn it into 0, and an unknown value
    // would then look like a real zero.
    if (value.empty())
        runtime::SetControlText(spin, "");
    else
        runtime::SetControlState(spin, LeadingInteger(value));
}

// Removes `rowid` from the Selected or Listed set, keeping its position on the plant before it.
void DropFromSet(int set, std::int64_t rowid)
{
    std::vector<std::int64_t>& ids = RecordSetIds(set);
    const std::int64_t index = FindRecordInSet(set, rowid);
    // The count, not the size of the list, tells whether a set is empty, because an empty set
    // keeps one placeholder entry.
    if (index < 0 || RecordSetCounts[set] == 0)
        return;
    ids.erase(ids.begin() + index);
    RecordSetCounts[set] -= 1;
    if (RecordSetCounts[set] == 0) {
        // An emptied set keeps a single 0 in its list, with count 0 and position -1, so the list
        // itself never becomes empty here.
        ids.assign(1, 0);
        RecordSetPositions[set] = -1;
    } else if (RecordSetPositions[set] >= index) {
        // With plants 10, 20, 30 and the position on 30 (2), removing 20 at index 1 moves the
        // position to 1, which is still 30. Removing the current plant moves to the one before it,
        // or stays at 0 when it was the first.
        RecordSetPositions[set] = std::max<std::int64_t>(0, RecordSetPositions[set] - 1);
    }
}

// The journal row, the plant's row and its list entries and references deleted in one
// transaction, which takes the write lock before anything is read; the finder's names in memory
// follow. Returns 1, or 0 after a rollback with `error` set.
int RunDelete(const std::string& name, std::int64_t rowid, std::string& error)
{
    WriteTransaction transaction(DbMain);
    if (!transaction.begun()) {
        error = transaction.errorText();
        return 0;
    }
    // Paired with PlantNamesWritten below: this one must run before the plant rows change, and the
    // other runs after the commit or the rollback.
    NotePlantNamesBeforeWrite();
    std::string ignored;
    // The row the delete finds by its name, should it not be the record shown.
    const std::int64_t named = QueryInteger("SELECT rowid FROM Plant_Master WHERE Name=?", {TextValue(name)}, ignored);
    // A negative Upd is journalled as 0.
    const long long upd =
        std::max(0LL, QueryInteger("SELECT Upd FROM Plant_Master WHERE rowid=?", {IntegerValue(rowid)}, ignored));
    const std::vector<SqlValue> byName = {TextValue(name)};
    // Each step runs only while ok is still 1, so the first failure skips the remaining statements
    // and its message stays in error.
    int ok = 1;
    // Must come before the plant's row is deleted, because the SELECT takes [When] from that row
    // and would find nothing afterwards. The brackets are needed as WHEN is an SQL keyword, and
    // datetime('now') gives the time in UTC.
    ok = ok && RunBound("INSERT INTO PM_Deletes (Name,Upd,orig_when,del_when) SELECT ?, ?, [When], datetime('now') "
                        "FROM Plant_Master WHERE rowid=?",
                        {TextValue(name), IntegerValue(upd), IntegerValue(rowid)}, error);
    ok = ok && RunBound("DELETE FROM Plant_Master WHERE Name=?", byName, error);
    ok = ok && RunBound("DELETE FROM Plant_List WHERE Name=?", byName, error);
    ok = ok && RunBound("DELETE FROM Reference WHERE Name=?", byName, error);
    // The commit is tried only when all four statements succeeded.
    const int deleted = ok && transaction.commit() ? 1 : 0;
    if (!deleted) {
        // With ok still set, it was the commit that failed, so its text is fetched before the
        // rollback. Otherwise error already holds the failed statement's message.
        if (ok)
            error = transaction.errorText();
        transaction.rollBack();
    }
    // Runs on success and on failure alike. Both row ids are passed, as the row deleted by name
    // can differ from the record shown.
    PlantNamesWritten({rowid, named});
    return deleted;
}

}  // namespace

// The order is: ask, delete in the database, tell the subsystems, rebuild the record sets, then
// choose what to show. Nothing in memory changes its sets or position until RunDelete has
// succeeded, so a refusal or a failure leaves the display as it was.
void DeletePlantRecord()
{
    const int set = static_cast<int>(PlantViewState.CurrentRecordSet);
    if (IsEditLockHeld() || RecordSetCounts[set] == 0)
        return;
    const std::string name = runtime::GetControlText(ControlDataName);
    const std::string question = LookupText("Msg", "DeletePM-1") + " :  " + " " + name + " \r\n" +
                                 LookupText("Msg", "DeletePM-2");
    if (runtime::MessageRequester(LookupText("Msg", "DeletePlantRecord"), question,
                                  runtime::MessageButtonsYesNo | runtime::MessageIconQuestion) !=
        runtime::MessageResultYes)
        return;
    // Read before the sets are reloaded, since both the removal from the other sets and the delete
    // itself need the id of the record shown now.
    const std::int64_t rowid = RecordSetCurrentRowId(set);
    std::string error;
    if (!RunDelete(name, rowid, error)) {
        ReportFailedStatement(error);
        return;
    }
    NotifySubsystemsOfPlantDeleted(name);
    // Saved first because reloading and DropFromSet may move the position; the plant to show next
    // is worked out from this value.
    const std::int64_t oldPosition = RecordSetPositions[set];
    LoadAllRecordIds();
    // The set of all plants is read anew from the database, while the Selected and Listed sets are
    // edited in place and lose only this one id.
    DropFromSet(RecordSetSelected, rowid);
    DropFromSet(RecordSetListed, rowid);
    NotifySubsystemsOfPlantRecordsChanged(-1, 0);
    // No plant is left at all, so there is no record to show and none to add to the history.
    if (RecordSetCounts[RecordSetAll] == 0) {
        RecordSetPositions[RecordSetAll] = -1;
        ClearRecordDisplay();
        return;
    }
    // The Selected or Listed set that was being browsed has run empty while other plants remain,
    // so browsing moves to the set of all plants, by way of that set's button number.
    if (set != RecordSetAll && RecordSetCounts[set] == 0) {
        SwitchRecordSet(ControlDataSetAll);
        return;
    }
    // From position 4 this goes to 3. From 0 it stays at 0, which is now the plant that followed
    // the deleted one.
    RecordSetPositions[set] = std::max<std::int64_t>(0, oldPosition - 1);
    ShowPlantRecord(set, StepCurrent);
    PushPlantHistory();
}

// The values come from the display controls, not from the database, and replace the previous copy
// completely. The copy is held in memory only.
void CopyPlantRecord()
{
    for (int i = 0; i < CopiedPlantValueCount; ++i) {
        const CopiedValue& v = kCopiedValues[i];
        CopiedPlantRecord[i] = v.form == CopiedValue::Tick ? std::to_string(runtime::GetControlState(v.from))
                                                           : runtime::GetControlText(v.from);
    }
    // A disable state of 0 enables the item.
    runtime::DisableMenuItem(MenuMain, MenuPasteRecord, 0);
}

void PastePlantRecord()
{
    // ToggleAddMode is called only from viewing, so a form already open keeps its mode and simply
    // has its values overwritten. An open form is filled only while the data view is shown.
    if (PlantEditState.Mode == PlantFormViewing)
        ToggleAddMode();
    else if (SessionState.CurrentView != ViewDataView)
        return;
    for (int i = 0; i < CopiedPlantValueCount; ++i) {
        const CopiedValue& v = kCopiedValues[i];
        const std::string& value = CopiedPlantRecord[i];
        switch (v.form) {
        case CopiedValue::Text:
            runtime::SetControlText(v.into, value);
            break;
        case CopiedValue::Combo:
            SelectComboItemByText(v.into, value);
            break;
        case CopiedValue::Tick:
            // An empty value, as every entry is before the first copy, means not ticked; it must
            // not become image number 0.
            SetCheckFromImage(v.into, value.empty() ? ImageTickOff : LeadingInteger(value));
            break;
        case CopiedValue::Temperature:
            PasteIntoSpin(v.into, value);
            // The spin takes whole degrees only, while the edit field beside it gets the copied
            // text unchanged: "-5.5" sets the spin to -5 and the field to "-5.5". This comes after
            // the spin is set, so the full text is what remains.
            runtime::SetControlText(ControlDataMinTempEdit, value);
            break;
        case CopiedValue::Zone:
            PasteIntoSpin(v.into, value);
            break;
        }
    }
    // Runs after the loop, when all four colour combos hold their pasted values.
    for (int combo : {ControlDataLeafColourCombo, ControlDataFlowerColourCombo, ControlDataFruitColourCombo,
                      ControlDataStemColourCombo})
        UpdateColourSwatch(combo);
}
