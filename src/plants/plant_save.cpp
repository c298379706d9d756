// The save of a plant record from the data view's edit form, with its checks and questions and
// the move of a renamed plant's pictures, references and list entries.
#include "plants/plant_save.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "database/database_connections.h"
#include "database/write_transaction.h"
#include "frame/control_helpers.h"
#include "frame/control_sql_helpers.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "frame/subsystem.h"
#include "lookup/lookup_combos.h"
#include "lookup/lookup_save.h"
#include "plants/fahrenheit_entry_window.h"
#include "frame/number_fields.h"
#include "plants/plant_name_index.h"
#include "plants/plant_names.h"
#include "plants/plant_state.h"
#include "plants/plant_statements.h"
#include "plants/plants_numbers.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "plants/synonym_lists.h"
#include "runtime/controls.h"
#include "runtime/requesters.h"

namespace {

constexpr int PictureLibraryCount = 3;

// A message box titled with the save's title. Returns the answer.
int AskSave(const std::string& text, int flags)
{
    return runtime::MessageRequester(LookupText("Msg", "PMUpdate"), text, flags);
}

// Asks whether to save a name that other plants list as a synonym. Returns 1 to go on, 0 when
// the user answered No.
int ConfirmSynonymUse(const std::string& name)
{
    std::string error;
    const long long count = CountPlantsListingSynonym(name, error);
    if (count < 1)
        return 1;
    const std::string text = LookupText("Msg", "Synonym-1") + " " + std::to_string(count) + " " +
                             LookupText("Msg", count == 1 ? "Synonym-2" : "Synonym-3") + "\r\n\r\n" +
                             LookupText("Msg", "Synonym-4");
    return AskSave(text, runtime::MessageButtonsYesNo | runtime::MessageIconQuestion) == runtime::MessageResultYes;
}

// A lookup table that the save may add a row to.
struct LookupOffer {
    int combo;
    const std::string* original;  // the text shown when editing began
    const char* missingKey;       // message of group `Msg` after the quoted text
    const char* table;
    const char* nameColumn;
    void (*refill)();
};

// Chooses the combo's item for its typed text, offering to add a text the table lacks; an added
// row is committed on its own in `transaction`, which then takes the lock again. Returns 1 to go
// on, 0 when the user cancelled or the added row could not be written (the user has been told).
int SettleLookupCombo(const LookupOffer& offer, WriteTransaction& transaction)
{
    const std::string typed = runtime::GetControlText(offer.combo);
    if (typed.empty()) {
        runtime::SetControlState(offer.combo, -1);
        return 1;
    }
    if (typed == *offer.original || SelectComboItemByText(offer.combo, typed))
        return 1;
    const std::string text = "'" + typed + "' " + LookupText("Msg", offer.missingKey) + "\r\n\r\n" +
                             LookupText("Msg", "add now?") + "\r\n" + LookupText("Msg", "skip or cancel");
    const int answer = AskSave(text, runtime::MessageButtonsYesNoCancel | runtime::MessageIconWarning);
    if (answer == runtime::MessageResultCancel)
        return 0;
    if (answer == runtime::MessageResultYes) {
        std::string error;
        PrepareLookupRowInsert(offer.table);
        const std::string sql = std::string("INSERT INTO ") + offer.table + " (" + offer.nameColumn +
                                ",[When],Upd,checktext) VALUES (?, datetime('now'),9999,?)";
        // The added row stays whatever becomes of the save: it is committed on its own, and the
        // save's write lock is taken again.
        if (!RunBound(sql, {TextValue(typed), TextValue(typed)}, error) || !transaction.commit() ||
            !transaction.begin()) {
            ReportFailedStatement(error.empty() ? transaction.errorText() : error);
            return 0;
        }
        offer.refill();
        ShowAddedLookupRow(offer.table);
        SelectComboItemByText(offer.combo, typed);
        return 1;
    }
    SelectComboItemByText(offer.combo, *offer.original);
    return 1;
}

// A number field of the row and how its value is stored.
struct NumberField {
    int control;
    int temperature;  // 1: degrees Celsius stored in hundredths
    int whole;        // 1: stored as a whole number
    const PlantViewStateRecord::ShownSize* shown;  // a size as stored with the text shown for it
};

const NumberField kNumberFields[] = {
    {ControlDataZoneFromSpin, 0, 1, nullptr},
    {ControlDataZoneToSpin, 0, 1, nullptr},
    {ControlDataMinTempSpin, 1, 1, nullptr},
    {ControlDataHeight, 0, 0, &PlantViewState.ShownHeight},
    {ControlDataWidth, 0, 0, &PlantViewState.ShownWidth},
};

// Reads a number field as one number. Returns 1 with `value` set (NULL for an empty field), or 0
// when the text is no number: the user is told and the field becomes the active control. While
// `editing` a stored record, a size whose field still shows the text shown for it keeps the value
// as stored, at full precision.
int ReadNumberField(const NumberField& field, int editing, SqlValue& value)
{
    const platform::LocaleSeparators separators{SessionState.DecimalSeparator, SessionState.ThousandSeparator};
    const std::string text = runtime::GetControlText(field.control);
    if (editing && field.shown && !field.shown->text.empty() && text == field.shown->text) {
        value = RealValue(field.shown->metres);
        return 1;
    }
    int read = 0;
    if (field.temperature) {
        std::string literal;
        read = FormatTypedTemperatureAsSql(text, separators, literal);
        if (read)
            value = IntegerLiteralValue(literal);
    } else {
        double number = 0;
        const int result = ReadTypedNumber(text, separators, number);
        read = result != TypedNumberInvalid;
        if (result == TypedNumberEmpty)
            value = SqlValue{};
        else if (result == TypedNumberRead)
            value = field.whole ? IntegerValue(std::llround(number)) : RealValue(number);
    }
    if (!read) {
        AskSave(LookupText("Msg", "MustBeNumeric"), runtime::MessageButtonsOk | runtime::MessageIconError);
        runtime::SetControlFocus(field.control);
    }
    return read;
}

// The columns of the row after Name, with the control each comes from.
struct RowColumn {
    const char* column;
    int control;
    enum Form { Text, Combo, Check, Number } form;
};

const RowColumn kRowColumns[] = {
    {"Common_name", ControlDataCommonName, RowColumn::Text},
    {"synonym", ControlDataSynonyms, RowColumn::Text},
    {"FamilyID", ControlDataFamilyCombo, RowColumn::Combo},
    {"TypeID", ControlDataPlantTypeCombo, RowColumn::Combo},
    {"evergreen", ControlDataEvergreenCheck, RowColumn::Check},
    {"semi_evergreen", ControlDataSemiEvergreenCheck, RowColumn::Check},
    {"ground_cover", ControlDataGroundCoverCheck, RowColumn::Check},
    {"scented", ControlDataScentedCheck, RowColumn::Check},
    {"poisonous", ControlDataPoisonousCheck, RowColumn::Check},
    {"spinescent", ControlDataSpinyCheck, RowColumn::Check},
    {"invasive", ControlDataInvasiveCheck, RowColumn::Check},
    {"edible", ControlDataEdibleCheck, RowColumn::Check},
    {"medicinal", ControlDataMedicinalCheck, RowColumn::Check},
    {"full_sun", ControlDataFullSunCheck, RowColumn::Check},
    {"part_shade", ControlDataPartShadeCheck, RowColumn::Check},
    {"shade", ControlDataShadeCheck, RowColumn::Check},
    {"clay_soil", ControlDataClaySoilCheck, RowColumn::Check},
    {"sandy_soil", ControlDataSandySoilCheck, RowColumn::Check},
    {"dry_soil", ControlDataDrySoilCheck, RowColumn::Check},
    {"moist_soil", ControlDataMoistSoilCheck, RowColumn::Check},
    {"wet_soil", ControlDataWetSoilCheck, RowColumn::Check},
    {"coastal", ControlDataCoastalCheck, RowColumn::Check},
    {"high_tolerance", ControlDataVeryTolerantCheck, RowColumn::Check},
    {"PH_preference", ControlDataPhPreferenceCombo, RowColumn::Combo},
    {"PH_tolerance", ControlDataPhToleranceCombo, RowColumn::Combo},
    {"growth_rate", ControlDataGrowthRateCombo, RowColumn::Combo},
    {"habitid", ControlDataGrowthHabitCombo, RowColumn::Combo},
    {"leafid", ControlDataLeafShapeCombo, RowColumn::Combo},
    {"SeasonID", ControlDataSeasonCombo, RowColumn::Combo},
    {"zone", ControlDataZoneFromSpin, RowColumn::Number},
    {"zonemax", ControlDataZoneToSpin, RowColumn::Number},
    {"minimum_temp", ControlDataMinTempSpin, RowColumn::Number},
    {"height", ControlDataHeight, RowColumn::Number},
    {"width", ControlDataWidth, RowColumn::Number},
    {"leaf_colour_code", ControlDataLeafColourCombo, RowColumn::Combo},
    {"flower_colour_code", ControlDataFlowerColourCombo, RowColumn::Combo},
    {"fruit_colour_code", ControlDataFruitColourCombo, RowColumn::Combo},
    {"stem_colour_code", ControlDataStemColourCombo, RowColumn::Combo},
    {"OriginID", ControlDataOriginCombo, RowColumn::Combo},
    {"description", ControlDataDescription, RowColumn::Text},
    {"cultivation", ControlDataCultivation, RowColumn::Text},
    {"propagation", ControlDataPropagation, RowColumn::Text},
    {"design_note", ControlDataDesignUse, RowColumn::Text},
    {"user_note", ControlDataOtherNotes, RowColumn::Text},
};

// The value of one column from its control; numbers come from `numbers`, read before.
SqlValue ColumnValue(const RowColumn& column, const std::vector<std::pair<int, SqlValue>>& numbers)
{
    switch (column.form) {
    case RowColumn::Text:
        return TextValue(runtime::GetControlText(column.control));
    case RowColumn::Combo:
        return IntegerLiteralValue(FormatComboIdAsSql(column.control));
    case RowColumn::Check:
        return IntegerLiteralValue(FormatCheckBoxAsSql(column.control));
    case RowColumn::Number:
        for (const auto& n : numbers)
            if (n.first == column.control)
                return n.second;
    }
    return SqlValue{};
}

// The UPDATE of every column of the row, a "?" for each value and the rowid last.
std::string RowUpdateSql()
{
    std::string sql = "UPDATE Plant_Master SET Upd = 9999, [When] = datetime('now'), Name = ?, SortName = ?";
    for (const RowColumn& column : kRowColumns)
        sql += std::string(", ") + column.column + " = ?";
    return sql + " WHERE rowid = ?";
}

// What one save writes.
struct SaveJob {
    std::string name;
    std::string oldName;  // empty when the name did not change
    int adding = 0;
    std::int64_t rowid = -1;
    std::vector<SqlValue> row;  // the UPDATE's values before the rowid
};

// The statements of one save, run in the transaction that the save opened on the main database:
// the new row when adding (its rowid kept in `job`), the row's columns, and a rename's moves of
// pictures, references and list entries with the journal row of the old name. Returns 1 when all
// ran and were committed, 0 with `error` set and the transaction still to roll back.
int RunSaveJob(SaveJob& job, std::string& error, WriteTransaction& transaction)
{
    int ok = 1;
    if (job.adding) {
        job.rowid = QueryInteger("INSERT INTO Plant_Master (Name) VALUES (?) RETURNING rowid", {TextValue(job.name)},
                                 error);
        ok = job.rowid >= 0;
    }
    if (ok) {
        std::vector<SqlValue> values = job.row;
        values.push_back(IntegerValue(job.rowid));
        ok = RunBound(RowUpdateSql(), values, error);
    }
    if (ok && !job.oldName.empty()) {
        const std::vector<SqlValue> names = {TextValue(job.name), TextValue(job.oldName)};
        for (int n = 1; ok && n <= PictureLibraryCount; ++n)
            if (PictureLibraryAvailable[n])
                ok = RunBound("UPDATE PictureLib" + std::to_string(n) +
                                  " SET Name = ?, Upd = 9999, [When] = datetime('now') WHERE Name = ?",
                              names, error);
        ok = ok && RunBound("UPDATE Reference SET Name=?, Upd = 9999, [When]=datetime('now') WHERE Name=?", names, error);
        ok = ok && RunBound("UPDATE Plant_List SET Name=?, [When]=datetime('now') WHERE Name=?", names, error);
        ok = ok && RunBound("INSERT INTO PM_Deletes (Name, Upd, orig_when, del_when) VALUES (?,?,?, datetime('now'))",
                            {TextValue(job.oldName), IntegerValue(PlantViewState.ShownRecordUpd),
                             TextValue(PlantViewState.ShownRecordWhen)},
                            error);
    }
    if (!ok)
        return 0;
    if (transaction.commit())
        return 1;
    error = transaction.errorText();
    return 0;
}

// After a new row: All is reloaded and positioned on it, and browsing switches to All.
void ShowNewRowInAll(std::int64_t rowid)
{
    LoadAllRecordIds();
    RecordSetPositions[RecordSetAll] = FindRecordInSet(RecordSetAll, rowid);
    if (PlantViewState.CurrentRecordSet == RecordSetAll)
        return;
    PlantViewState.CurrentRecordSet = RecordSetAll;
    for (int control : {ControlDataSetAll, ControlPageSetAll})
        runtime::SetControlState(control, 1);
    for (int control : {ControlDataSetSelected, ControlDataSetListed, ControlPageSetSelected, ControlPageSetListed})
        runtime::SetControlState(control, 0);
}

// The save of the record named `name` inside `transaction`, which SavePlantRecord opened: its
// checks and questions, its statements and the views updated after the commit. Returns 1 when
// the record was saved, 0 when a check, the user or a statement stopped it (the user has been
// told; a failed statement's transaction is rolled back before, any other is left to roll back).
int SaveRecordInTransaction(const std::string& name, WriteTransaction& transaction)
{
    const std::string& original = PlantEditState.EditOriginalName;
    std::string error;
    if (original.empty() || original != name) {
        if (QueryInteger("SELECT count(*) FROM Plant_Master WHERE Name=?", {TextValue(name)}, error) > 0) {
            AskSave(LookupText("Msg", "DuplicateName-1") + "\r\n\r\n" + LookupText("Msg", "DuplicateName-2") + "\r\n" +
                        LookupText("Msg", "DuplicateName-3"),
                    runtime::MessageButtonsOk | runtime::MessageIconWarning);
            runtime::SetControlFocus(ControlDataName);
            return 0;
        }
    }
    if (!ConfirmSynonymUse(name))
        return 0;
    const LookupOffer offers[] = {
        {ControlDataFamilyCombo, &PlantEditState.EditOriginalFamily, "no family", "Plant_Family", "Family",
         FillFamilyCombos},
        {ControlDataOriginCombo, &PlantEditState.EditOriginalOrigin, "no origin", "OriginArea", "Origin",
         FillOriginCombos},
    };
    // Before the lookup rows the save may add, which leave the plant names as they are.
    NotePlantNamesBeforeWrite();
    for (const LookupOffer& offer : offers)
        if (!SettleLookupCombo(offer, transaction))
            return 0;
    if (!runtime::GetControlText(ControlDataZoneFromSpin).empty())
        FillMinTempFromZone();
    std::vector<std::pair<int, SqlValue>> numbers;
    for (const NumberField& field : kNumberFields) {
        SqlValue value;
        if (!ReadNumberField(field, original.empty() ? 0 : 1, value))
            return 0;
        numbers.emplace_back(field.control, value);
    }
    for (int list : {ControlDataCommonName, ControlDataSynonyms})
        runtime::SetControlText(list, NormaliseNameList(runtime::GetControlText(list)));

    SaveJob job;
    job.name = name;
    job.adding = original.empty() ? 1 : 0;
    if (!job.adding) {
        job.rowid = RecordSetCurrentRowId(static_cast<int>(PlantViewState.CurrentRecordSet));
        if (original != name)
            job.oldName = original;
    }
    job.row = {TextValue(name), TextValue(MakeSortName(name))};
    for (const RowColumn& column : kRowColumns)
        job.row.push_back(ColumnValue(column, numbers));
    NoteSynonymListsBeforeSave();
    if (!RunSaveJob(job, error, transaction)) {
        transaction.rollBack();
        PlantNamesWritten({job.rowid});
        ReportFailedStatement(error);
        return 0;
    }
    SynonymListSaved(job.oldName, job.name);
    PlantNamesWritten({job.rowid});
    if (job.adding)
        ShowNewRowInAll(job.rowid);
    NotifySubsystemsOfPlantRecordsChanged(job.rowid, job.oldName.empty() ? 0 : 1);
    return 1;
}

}  // namespace

int SavePlantRecord()
{
    const std::string typed = runtime::GetControlText(ControlDataName);
    const std::string name = NormalisePlantName(typed);
    if (name.empty()) {
        AskSave(LookupText("Msg", "no name"), runtime::MessageButtonsOk | runtime::MessageIconError);
        runtime::SetControlFocus(ControlDataName);
        return 0;
    }
    // The write lock is taken before the save reads anything, so that while another program
    // holds the file the save waits once and fails here, with the form as the user left it.
    WriteTransaction transaction(DbMain);
    if (!transaction.begun()) {
        ReportFailedStatement(transaction.errorText());
        return 0;
    }
    return SaveRecordInTransaction(name, transaction);
}
