// Filling the lookup combos from the lookup tables and the code tables.
#include "lookup/lookup_combos.h"

#include "database/database_connections.h"
#include "frame/control_helpers.h"
#include "frame/language_table.h"
#include "lookup/lookup_services.h"
#include "lookup/lookup_numbers.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/requesters.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t ColourSpecialData = -99;
constexpr std::int64_t CodeSpecialData = 999;
constexpr std::int64_t PhAllData = -1;
constexpr std::int64_t PhUnknownData = 99;

// The combos of the two forms, as their subsystems named them.
LookupComboSet RecordFormCombos;
LookupComboSet SelectorCombos;

// One lookup table and the member of LookupComboSet that names its combo in each form.
struct LookupComboPair {
    const char* query;
    int LookupComboSet::*combo;
    bool unknownLast;  // the data view combo ends with the unknown item
};

const LookupComboPair kFamilies = {"SELECT FamilyID, Family FROM Plant_Family WHERE Upd>-1 ORDER BY Family COLLATE NOCASE;",
                                   &LookupComboSet::family, false};
const LookupComboPair kTypes = {"SELECT TypeID,type FROM Plant_Type WHERE Upd>-1 ORDER BY type COLLATE NOCASE;",
                                &LookupComboSet::plantType, false};
const LookupComboPair kHabits = {"SELECT HabitID,growth_habit FROM Shape WHERE Upd>-1 ORDER BY growth_habit COLLATE NOCASE;",
                                 &LookupComboSet::growthHabit, true};
const LookupComboPair kLeafShapes = {"SELECT leafid,LeafShape FROM Leaf WHERE Upd>-1 ORDER BY LeafShape COLLATE NOCASE;",
                                     &LookupComboSet::leafShape, true};
const LookupComboPair kOrigins = {"SELECT OriginID, Origin FROM OriginArea WHERE Upd>-1 ORDER BY Origin COLLATE NOCASE;",
                                  &LookupComboSet::origin, false};

// The choice a combo shows before a refill: whether an item was selected, and its item data.
struct ComboChoice {
    bool selected = false;
    std::int64_t data = 0;
};

// The choice `combo` shows now.
ComboChoice RememberChoice(int combo)
{
    const int item = runtime::GetControlState(combo);
    if (item < 0)
        return {};
    return {true, runtime::GetControlItemData(combo, item)};
}

// Selects the first item from `first` to `last` (inclusive) whose data is the remembered one;
// nothing when there was no choice or no item matches.
void RestoreChoice(int combo, const ComboChoice& choice, int first, int last)
{
    runtime::SetControlState(combo, -1);
    if (!choice.selected)
        return;
    for (int item = first; item <= last; ++item)
        if (runtime::GetControlItemData(combo, item) == choice.data) {
            runtime::SetControlState(combo, item);
            return;
        }
}

// Appends an item with its data.
void AddItem(int combo, const std::string& text, std::int64_t data)
{
    const int item = runtime::AddControlItem(combo, -1, text);
    if (item >= 0)
        runtime::SetControlItemData(combo, item, data);
}

// Shows the user that a combo could not be filled: the database's error text and the query.
// Without an open main database there is nothing to fill and nothing is shown.
void ReportFillFailure(const std::string& query)
{
    if (!IsDatabaseConnectionOpen(DbMain))
        return;
    runtime::MessageRequester(LookupText("Msg", "Error"), DatabaseErrorText(DbMain) + "\r\n\r\n" + query,
                              runtime::MessageButtonsOk | runtime::MessageIconError);
}

// Runs `query` and gives each row to `add`; a query that cannot be run, or that breaks off with
// an error, is reported. Returns 1 when every row was read.
template <typename AddRow>
int ReadLookupRows(const char* query, AddRow add)
{
    if (!RunDatabaseQuery(DbMain, query)) {
        ReportFillFailure(query);
        return 0;
    }
    while (NextDatabaseRow(DbMain))
        add();
    const bool failed = !DatabaseErrorText(DbMain).empty();
    FinishDatabaseQuery(DbMain);
    if (failed) {
        ReportFillFailure(query);
        return 0;
    }
    return 1;
}

// Refills the two combos of one lookup table, restoring their choices.
void FillLookupPair(const LookupComboPair& pair)
{
    const int dataCombo = RecordFormCombos.*pair.combo;
    const int selectCombo = SelectorCombos.*pair.combo;
    const ComboChoice dataChoice = RememberChoice(dataCombo);
    const ComboChoice selectChoice = RememberChoice(selectCombo);
    runtime::ClearControlItems(dataCombo);
    runtime::ClearControlItems(selectCombo);
    AddItem(selectCombo, AllComboItemText(), 0);
    int rows = 0;
    ReadLookupRows(pair.query, [&] {
        const std::int64_t id = DatabaseColumnQuad(DbMain, 0);
        const std::string name = DatabaseColumnText(DbMain, 1);
        AddItem(dataCombo, name, id);
        AddItem(selectCombo, name, id);
        ++rows;
    });
    if (pair.unknownLast)
        AddItem(dataCombo, UnknownComboItemText(), 0);
    RestoreChoice(dataCombo, dataChoice, 0, rows - 1);
    RestoreChoice(selectCombo, selectChoice, 1, rows);
}

// Fills combos with the entries of a code table: the all item first in each of `selectCombos`,
// the unknown item last in each of `dataCombos`; nothing is selected.
template <size_t N>
void FillCodeCombos(const std::array<CodeText, N>& codes, std::initializer_list<int> dataCombos,
                    std::initializer_list<int> selectCombos, std::int64_t allData, std::int64_t unknownData)
{
    for (int combo : dataCombos)
        runtime::ClearControlItems(combo);
    for (int combo : selectCombos) {
        runtime::ClearControlItems(combo);
        AddItem(combo, AllComboItemText(), allData);
    }
    for (const CodeText& code : codes) {
        for (int combo : dataCombos)
            AddItem(combo, code.Text, code.Code);
        for (int combo : selectCombos)
            AddItem(combo, code.Text, code.Code);
    }
    for (int combo : dataCombos)
        AddItem(combo, UnknownComboItemText(), unknownData);
}

}  // namespace

void SetRecordFormLookupCombos(const LookupComboSet& combos)
{
    RecordFormCombos = combos;
}

void SetSelectorLookupCombos(const LookupComboSet& combos)
{
    SelectorCombos = combos;
}

void FillFamilyCombos() { FillLookupPair(kFamilies); }
void FillTypeCombos() { FillLookupPair(kTypes); }
void FillGrowthHabitCombos() { FillLookupPair(kHabits); }
void FillLeafShapeCombos() { FillLookupPair(kLeafShapes); }
void FillOriginCombos() { FillLookupPair(kOrigins); }

void FillColourCombos()
{
    const std::array<int, 4>& dataColours = RecordFormCombos.colours;
    const std::array<int, 4>& selectColours = SelectorCombos.colours;
    ComboChoice dataChoices[4], selectChoices[4];
    for (int i = 0; i < 4; ++i) {
        dataChoices[i] = RememberChoice(dataColours[i]);
        selectChoices[i] = RememberChoice(selectColours[i]);
        runtime::ClearControlItems(dataColours[i]);
        runtime::ClearControlItems(selectColours[i]);
    }
    ColourTable.assign(1, ColourEntry{});
    for (int combo : selectColours)
        AddItem(combo, AllComboItemText(), ColourSpecialData);
    static const char* const query =
        "SELECT colour, colour_code, screen_code1, screen_code2, screen_code3 FROM Colour WHERE Upd>-1 ORDER BY colour_code;";
    std::vector<ColourEntry> entries;
    const int read = ReadLookupRows(query, [&] {
        ColourEntry entry;
        entry.ColourName = DatabaseColumnText(DbMain, 0);
        entry.colour_code = DatabaseColumnLong(DbMain, 1);
        entry.screen_code1 = DatabaseColumnLong(DbMain, 2);
        entry.screen_code2 = DatabaseColumnLong(DbMain, 3);
        entry.screen_code3 = DatabaseColumnLong(DbMain, 4);
        for (int combo : dataColours)
            AddItem(combo, entry.ColourName, entry.colour_code);
        for (int combo : selectColours)
            AddItem(combo, entry.ColourName, entry.colour_code);
        entries.push_back(entry);
    });
    if (!entries.empty())
        ColourTable = entries;
    const int rows = static_cast<int>(entries.size());
    if (read)
        for (int combo : dataColours)
            AddItem(combo, UnknownComboItemText(), ColourSpecialData);
    for (int i = 0; i < 4; ++i) {
        RestoreChoice(dataColours[i], dataChoices[i], 0, rows - 1);
        RestoreChoice(selectColours[i], selectChoices[i], 1, rows);
    }
}

void FillGrowthRateCombos()
{
    FillCodeCombos(GrowthRateCodes, {RecordFormCombos.growthRate}, {SelectorCombos.growthRate}, CodeSpecialData,
                   CodeSpecialData);
}

void FillSeasonCombos()
{
    FillCodeCombos(SeasonCodes, {RecordFormCombos.season}, {SelectorCombos.season}, CodeSpecialData,
                   CodeSpecialData);
}

void FillSoilPhCombos()
{
    FillCodeCombos(SoilPhCodes, {RecordFormCombos.phPreference, RecordFormCombos.phTolerance},
                   {SelectorCombos.phPreference, SelectorCombos.phTolerance}, PhAllData, PhUnknownData);
}

void FillIncludedInCombos()
{
    for (int combo : {ControlMaintIncludedIn1Combo, ControlMaintIncludedIn2Combo}) {
        runtime::ClearControlItems(combo);
        AddItem(combo, NoneComboItemText(), 0);
    }
    ReadLookupRows(kOrigins.query, [&] {
        const std::int64_t id = DatabaseColumnQuad(DbMain, 0);
        const std::string name = DatabaseColumnText(DbMain, 1);
        AddItem(ControlMaintIncludedIn1Combo, name, id);
        AddItem(ControlMaintIncludedIn2Combo, name, id);
    });
}

void FillAllLookupCombos()
{
    FillFamilyCombos();
    FillGrowthHabitCombos();
    FillLeafShapeCombos();
    FillOriginCombos();
    FillGrowthRateCombos();
    FillSeasonCombos();
    FillTypeCombos();
    FillColourCombos();
    FillSoilPhCombos();
}

void SwapComboDisplay(int textControl, int comboControl, int editing)
{
    runtime::HideControl(textControl, editing ? 1 : 0);
    runtime::HideControl(comboControl, editing ? 0 : 1);
    if (editing) {
        SelectComboItemByText(comboControl, runtime::GetControlText(textControl));
        return;
    }
    const int item = runtime::GetControlState(comboControl);
    const std::string chosen = item >= 0 ? runtime::GetControlItemText(comboControl, item) : std::string();
    runtime::SetControlText(textControl, item >= 0 && chosen != UnknownComboItemText() ? chosen : std::string());
}
