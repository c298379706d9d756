// The plant selector and the commands of the select plants view (see plant_selector.h).
#include "find/plant_selector.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <string_view>
#include <numeric>
#include <string>
#include <vector>

#include "database/database_connections.h"
#include "find/find_conditions.h"
#include "find/find_numbers.h"
#include "find/find_state.h"
#include "find/selector_results.h"
#include "frame/control_dispatch.h"
#include "frame/control_helpers.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "mainwindow/main_layout.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/view_switching.h"
#include "plants/plant_names.h"
#include "plants/plant_state.h"
#include "plants/plants_numbers.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/cursors.h"
#include "runtime/events.h"
#include "runtime/keys.h"
#include "runtime/menus.h"
#include "runtime/requesters.h"
#include "runtime/shortcuts.h"
#include "runtime/statusbar.h"
#include "runtime/tooltips.h"
#include "runtime/windows.h"
#include "tabbar/tabbar.h"

namespace {

// The name criteria and their columns, in the order of appending.
struct NameCriterion {
    int control;
    const char* column;
};
const NameCriterion kNameCriteria[] = {
    {ControlSelectBotanicalName, "Name"}, {ControlSelectCommonName, "Common_name"}, {ControlSelectSynonyms, "synonym"}};

// A combo criterion and how its chosen item's data becomes a condition.
enum class ComboRule { Equal, Colour, Season, PhTolerance, Origin };
struct ComboCriterion {
    int control;
    const char* column;
    ComboRule rule;
};
const ComboCriterion kFirstCombos[] = {
    {ControlSelectFamily, "FamilyID", ComboRule::Equal},
    {ControlSelectPlantType, "TypeID", ComboRule::Equal},
    {ControlSelectLeafColour, "leaf_colour_code", ComboRule::Colour},
    {ControlSelectFlowerColour, "flower_colour_code", ComboRule::Colour},
    {ControlSelectFruitColour, "fruit_colour_code", ComboRule::Colour},
    {ControlSelectStemColour, "stem_colour_code", ComboRule::Colour},
};
const ComboCriterion kLaterCombos[] = {
    {ControlSelectGrowthRate, "growth_rate", ComboRule::Equal},
    {ControlSelectGrowthHabit, "habitid", ComboRule::Equal},
    {ControlSelectLeafShape, "leafid", ComboRule::Equal},
    {ControlSelectSeason, "SeasonID", ComboRule::Season},
    {ControlSelectPhPreference, "PH_preference", ComboRule::Equal},
    {ControlSelectPhTolerance, "PH_tolerance", ComboRule::PhTolerance},
    {ControlSelectOrigin, "OriginID", ComboRule::Origin},
};

// A numeric criterion: its field, its column and how the value is compared.
enum class NumberRule { AtLeast, AtMost, MinimumTemperature, Zone };
struct NumberCriterion {
    int control;
    const char* column;
    NumberRule rule;
};
const NumberCriterion kNumberCriteria[] = {
    {ControlSelectMinTempSpin, "minimum_temp", NumberRule::MinimumTemperature},
    {ControlSelectZoneSpin, "zone", NumberRule::Zone},
    {ControlSelectWidthMin, "width", NumberRule::AtLeast},
    {ControlSelectWidthMax, "width", NumberRule::AtMost},
    {ControlSelectHeightMin, "height", NumberRule::AtLeast},
    {ControlSelectHeightMax, "height", NumberRule::AtMost},
};

// The flag boxes and their columns, in the order of appending; the No boxes test for 0.
struct FlagCriterion {
    int control;
    const char* column;
    int value;
};
const FlagCriterion kFlagCriteria[] = {
    {ControlSelectEvergreen, "evergreen", 1},      {ControlSelectSemiEvergreen, "semi_evergreen", 1},
    {ControlSelectGroundCover, "ground_cover", 1}, {ControlSelectScented, "scented", 1},
    {ControlSelectPoisonousYes, "poisonous", 1},   {ControlSelectPoisonousNo, "poisonous", 0},
    {ControlSelectSpinyYes, "spinescent", 1},      {ControlSelectSpinyNo, "spinescent", 0},
    {ControlSelectInvasiveYes, "invasive", 1},     {ControlSelectInvasiveNo, "invasive", 0},
    {ControlSelectEdible, "edible", 1},            {ControlSelectMedicinal, "medicinal", 1},
    {ControlSelectFullSun, "full_sun", 1},         {ControlSelectPartShade, "part_shade", 1},
    {ControlSelectShade, "shade", 1},              {ControlSelectClaySoil, "clay_soil", 1},
    {ControlSelectSandySoil, "sandy_soil", 1},     {ControlSelectDrySoil, "dry_soil", 1},
    {ControlSelectMoistSoil, "moist_soil", 1},     {ControlSelectWetSoil, "wet_soil", 1},
    {ControlSelectCoastal, "coastal", 1},          {ControlSelectVeryTolerant, "high_tolerance", 1},
};

// The Yes/No pairs.
const int kYesNoPairs[][2] = {{ControlSelectPoisonousYes, ControlSelectPoisonousNo},
                              {ControlSelectSpinyYes, ControlSelectSpinyNo},
                              {ControlSelectInvasiveYes, ControlSelectInvasiveNo}};

// The fields whose Return runs the selector.
constexpr int FirstReturnField = ControlSelectBotanicalName;  // 261
constexpr int LastReturnField = ControlSelectWidthMax;        // 267

// Near colours: codes within this distance of the chosen colour match.
constexpr long long NearColourDistance = 250;

// The seasons by their texts: the season's code and its three months.
struct SeasonCodes {
    const char* key;
    const char* codes;
};
const SeasonCodes kSeasons[] = {{"Spring", "(13,3,4,5)"}, {"Summer", "(14,6,7,8)"},
                                {"Autumn", "(15,9,10,11)"}, {"Winter", "(16,12,1,2)"}};

// The pH tolerance codes that tolerate the chosen pH code.
std::string PhToleranceSet(long long code)
{
    switch (code) {
    case 5: return " IN (5,6,0)";
    case 6: return " IN (5,6,7,0)";
    case 7: return " IN (6,7,8,0)";
    case 8: return " IN (7,8,9,0)";
    case 9: return " IN (8,9,0)";
    default: return " = 0";
    }
}

// The condition of a combo criterion, or empty when no item above item 0 is chosen.
std::string ComboCondition(const ComboCriterion& c)
{
    const int item = runtime::GetControlState(c.control);
    if (item <= 0)
        return "";
    const long long data = runtime::GetControlItemData(c.control, item);
    const std::string column = c.column;
    const std::string value = std::to_string(data);
    switch (c.rule) {
    case ComboRule::Equal:
        return column + " = " + value;
    case ComboRule::Colour:
        if (IsControlChecked(ControlSelectNearColours))
            return "(" + column + " BETWEEN " + std::to_string(data - NearColourDistance) + " AND " +
                   std::to_string(data + NearColourDistance) + ")";
        return column + " = " + value;
    case ComboRule::Season: {
        const std::string text = runtime::GetControlItemText(c.control, item);
        for (const SeasonCodes& season : kSeasons)
            if (text == LookupText("Season", season.key))
                return column + " IN " + season.codes;
        return column + " = " + value;
    }
    case ComboRule::PhTolerance:
        return column + PhToleranceSet(data);
    case ComboRule::Origin:
        return "(Plant_Master.OriginID = " + value + " OR OriginArea.InId = " + value + ")";
    }
    return "";
}

// `value` with `decimals` decimals, the point as separator.
std::string FormatFixed(double value, int decimals)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// The condition of a numeric criterion for `value`.
std::string NumberCondition(const NumberCriterion& c, double value)
{
    const std::string column = c.column;
    switch (c.rule) {
    case NumberRule::AtLeast:
        return column + " >= " + FormatFixed(value, 3);
    case NumberRule::AtMost:
        return column + " <= " + FormatFixed(value, 3);
    case NumberRule::MinimumTemperature:
        return column + " <= " + FormatFixed(value * 100, 0);
    case NumberRule::Zone:
        return ZoneCondition(std::llround(value));
    }
    return "";
}

// Tells the user that `control` must hold a number and gives it the focus.
void RefuseNumberField(int control)
{
    runtime::MessageRequester("Florivane", LookupText("Msg", "MustBeNumeric"),
                              runtime::MessageButtonsOk | runtime::MessageIconError);
    runtime::SetControlFocus(control);
}

// Keeps the Selected position inside the new set; a set that became empty is left for all
// records when it is browsed, and its toggles are withdrawn.
void SettleSelectedSet()
{
    const std::int64_t count = RecordSetCounts[RecordSetSelected];
    std::int64_t& position = RecordSetPositions[RecordSetSelected];
    if (count > 0) {
        if (position >= count)
            position = count - 1;
        SetSelectedTogglesAvailable(1);
        return;
    }
    position = -1;
    if (PlantViewState.CurrentRecordSet == RecordSetSelected)
        SwitchRecordSet(ControlDataSetAll);
    SetSelectedTogglesAvailable(0);
}

// 1 when the rows can be put in SortName order here exactly as SQLite's ORDER BY SortName puts
// them: the file's text is UTF-8 and Plant_Master.SortName has text affinity and the BINARY
// collation, so SQLite compares its values by class (NULL, then text, then blob) and within a
// class byte by byte, a shorter value first when one is the start of the other. Else 0, and
// SQLite sorts.
int SortNamesSortHere()
{
    if (!RunDatabaseQuery(DbMain, "PRAGMA main.encoding"))
        return 0;
    const std::string encoding = NextDatabaseRow(DbMain) ? DatabaseColumnText(DbMain, 0) : std::string();
    FinishDatabaseQuery(DbMain);
    if (encoding != "UTF-8")
        return 0;
    const char* type = nullptr;
    const char* collation = nullptr;
    if (sqlite3_table_column_metadata(DatabaseHandle(DbMain), "main", "Plant_Master", "SortName", &type, &collation,
                                      nullptr, nullptr, nullptr) != SQLITE_OK)
        return 0;
    std::string declared = type ? type : "";
    for (char& c : declared)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const bool textAffinity = declared.find("INT") == std::string::npos &&
                              (declared.find("CHAR") != std::string::npos || declared.find("CLOB") != std::string::npos ||
                               declared.find("TEXT") != std::string::npos);
    return textAffinity && collation && std::strcmp(collation, "BINARY") == 0 ? 1 : 0;
}

// The SortName values of the rows read, to put them in order: their bytes one after another,
// where each lies, and its kind (SortNameNull, SortNameText, SortNameBlob).
struct SortKeys {
    runtime::TextBlock bytes;
    std::vector<runtime::ListRowSpan> spans;
    std::vector<unsigned char> classes;
};

// The order of the rows by their keys as SQLite's sorter gives it (CompareSortNames); equal keys
// keep the order they were read in, as SQLite's sort keeps them.
std::vector<std::uint32_t> SortKeyOrder(const SortKeys& keys)
{
    std::vector<std::uint32_t> order(keys.spans.size());
    std::iota(order.begin(), order.end(), 0u);
    const char* bytes = keys.bytes.data();
    std::stable_sort(order.begin(), order.end(), [&keys, bytes](std::uint32_t a, std::uint32_t b) {
        const runtime::ListRowSpan ka = keys.spans[a];
        const runtime::ListRowSpan kb = keys.spans[b];
        return CompareSortNames(keys.classes[a], std::string_view(bytes + ka.start, ka.length), keys.classes[b],
                                std::string_view(bytes + kb.start, kb.length)) < 0;
    });
    return order;
}

}  // namespace

int BuildSelectorCondition(std::string& where, int& joinsOrigin)
{
    where.clear();
    int& count = FindState.SelectorConditionCount;
    count = 0;
    const int synonyms = IsControlChecked(ControlSelectIncludeSynonyms);
    for (const NameCriterion& c : kNameCriteria)
        AppendSelectorCondition(where, count,
                                SelectorNameCondition(c.column, runtime::GetControlText(c.control),
                                                      c.control == ControlSelectBotanicalName ? synonyms : 0));
    for (const ComboCriterion& c : kFirstCombos)
        AppendSelectorCondition(where, count, ComboCondition(c));
    for (const NumberCriterion& c : kNumberCriteria) {
        std::string text;
        for (char ch : runtime::GetControlText(c.control))
            if (ch != ' ')
                text += ch;
        if (text.empty())
            continue;
        double value = 0;
        if (!ParseSelectorNumber(text, SessionState.DecimalSeparator, value)) {
            RefuseNumberField(c.control == ControlSelectMinTempSpin ? ControlSelectMinTemp : c.control);
            return 0;
        }
        AppendSelectorCondition(where, count, NumberCondition(c, value));
    }
    for (const ComboCriterion& c : kLaterCombos)
        AppendSelectorCondition(where, count, ComboCondition(c));
    for (const FlagCriterion& c : kFlagCriteria)
        if (IsControlChecked(c.control))
            AppendSelectorCondition(where, count, std::string(c.column) + " = " + std::to_string(c.value));
    if (!FindState.FreeTextCondition.empty())
        AppendSelectorCondition(where, count, "(" + FindState.FreeTextCondition + ")");
    if (!IsControlChecked(ControlSelectIncludeCultivars))
        AppendSelectorCondition(where, count,
                                "Name NOT LIKE '%''' AND Name NOT LIKE '% gx' AND Name NOT LIKE '% grex'");
    if (count == 0)
        where = "1";
    joinsOrigin = runtime::GetControlState(ControlSelectOrigin) > 0;
    return 1;
}

std::string SelectorQuery(const std::string& where, int joinsOrigin, int sortsHere)
{
    std::string query = "SELECT Name, Common_name, synonym, Plant_Master.rowid";
    if (sortsHere)
        query += ", SortName, CASE WHEN SortName IS NULL THEN " + std::to_string(SortNameNull) +
                 " WHEN typeof(SortName) = 'blob' THEN " + std::to_string(SortNameBlob) + " ELSE " +
                 std::to_string(SortNameText) + " END";
    query += " FROM Plant_Master ";
    if (joinsOrigin)
        query += "LEFT JOIN OriginArea ON Plant_Master.OriginID = OriginArea.OriginID ";
    return query + "WHERE " + where + (sortsHere ? "" : " ORDER BY SortName");
}

int RunPlantSelector()
{
    for (const NameCriterion& c : kNameCriteria)
        runtime::SetControlText(c.control, NormalisePlantName(runtime::GetControlText(c.control)));
    std::string where;
    int joinsOrigin = 0;
    if (!BuildSelectorCondition(where, joinsOrigin))
        return 0;
    runtime::SetStatusBarFieldText(StatusBarMain, 0, "Searching database for matching plants");
    runtime::BeginWaitCursor();
    // The rows are read into one block of text; their SortName order is made here when that
    // gives SQLite's order exactly, so the sort needs neither a temporary file nor a second copy
    // of every row inside SQLite.
    const int sortsHere = SortNamesSortHere();
    runtime::ListRowTexts rows;
    std::vector<std::int64_t> ids;
    SortKeys keys;
    int ok = RunDatabaseQuery(DbMain, SelectorQuery(where, joinsOrigin, sortsHere));
    // The rows of the run before are let go before the new ones are read, so that the two are
    // never held together; the list shows no rows meanwhile. A query that cannot start leaves
    // them as they were.
    const int released = ok ? EmptySelectorResultsForRun() : 0;
    while (ok && NextDatabaseRow(DbMain)) {
        if (!runtime::AppendListRow(rows, {DatabaseColumnText(DbMain, 0), DatabaseColumnText(DbMain, 1),
                                           DatabaseColumnText(DbMain, 2)})) {
            SetDatabaseErrorText(DbMain, "out of memory");
            ok = 0;
            break;
        }
        ids.push_back(DatabaseColumnQuad(DbMain, 3));
        if (sortsHere) {
            const std::string key = DatabaseColumnText(DbMain, 4);
            keys.spans.push_back({static_cast<std::uint32_t>(keys.bytes.size()), static_cast<std::uint32_t>(key.size())});
            if (!keys.bytes.append(key)) {
                SetDatabaseErrorText(DbMain, "out of memory");
                ok = 0;
                break;
            }
            keys.classes.push_back(static_cast<unsigned char>(DatabaseColumnLong(DbMain, 5)));
        }
    }
    // A step that fails ends the rows as their end does; the error text it leaves tells them
    // apart (the query starts with none).
    if (ok && !DatabaseErrorText(DbMain).empty())
        ok = 0;
    const std::string error = ok ? std::string() : DatabaseErrorText(DbMain);
    FinishDatabaseQuery(DbMain);
    if (ok && sortsHere) {
        const std::vector<std::uint32_t> order = SortKeyOrder(keys);
        keys = SortKeys();
        std::vector<runtime::ListRowSpan> spans(order.size());
        std::vector<std::int64_t> sortedIds(order.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            spans[i] = rows.rows[order[i]];
            sortedIds[i] = ids[order[i]];
        }
        rows.rows = std::move(spans);
        ids = std::move(sortedIds);
    }
    if (!ok) {
        rows = runtime::ListRowTexts();
        ids = std::vector<std::int64_t>();
        runtime::EndWaitCursor();
        runtime::SetStatusBarFieldText(StatusBarMain, 0, "");
        runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "SQLError") + "\r\n\r\n" + error,
                                  runtime::MessageButtonsOk | runtime::MessageIconError);
        // The rows of the run before are gone: the panel goes with them.
        if (released)
            CloseSelectorResultsPanel();
        malloc_trim(0);
        return 0;
    }

    CreateSelectorResultsPanel();
    runtime::HideControl(ControlResultsPane, 1);
    FillSelectorResults(std::move(rows));
    RecordSetCounts[RecordSetSelected] = static_cast<std::int64_t>(ids.size());
    if (ids.empty())
        ids.assign(1, 0);
    SelectedRecordIds = std::move(ids);
    SessionState.ResultsPanelShown = 1;
    runtime::DisableMenuItem(MenuMain, MenuAddalltoList, 0);
    SettleSelectedSet();

    if (ConfigSettings.SmallScreen) {
        SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[ViewSelectorResults]);
        ApplyMainTab();
    } else if (!SessionState.ReferencesPanelShown) {
        for (int view : {ViewPlantPage, ViewDataView})
            ViewSplitterPositions[view][2] = ViewSplitterPositions[view][1] + MainWindowLayout.ThumbStripHeight;
        // A record view shown now gives the bottom panel to the results at once.
        const std::int64_t view = SessionState.CurrentView;
        if (view == ViewPlantPage || view == ViewDataView)
            MainWindowLayout.MainSplitH2 = ViewSplitterPositions[view][2];
    }
    ShowSelectorResultsPanel();
    LayoutMainWindow();
    // What the run freed (the sort keys, the Selected set before) goes back to the system rather
    // than staying with the process.
    malloc_trim(0);
    runtime::EndWaitCursor();
    runtime::SetStatusBarFieldText(StatusBarMain, 0, "");
    return 1;
}

void RunPlantSelectorForUser()
{
    if (RunPlantSelector() && PlantViewState.CurrentRecordSet == RecordSetSelected &&
        RecordSetCounts[RecordSetSelected] > 0)
        ShowPlantRecord(RecordSetSelected, StepCurrent);
}

int RerunSelectorWhenShown()
{
    if (!runtime::IsControl(ControlResultsList) || !IsControlVisible(ControlResultsList))
        return 0;
    return RunPlantSelector();
}

void RefreshSelectorResults(std::int64_t savedRowid)
{
    if (!RerunSelectorWhenShown() || savedRowid < 0)
        return;
    const std::int64_t index = RecordSetCounts[RecordSetSelected] > 0 ? FindRecordInSet(RecordSetSelected, savedRowid) : -1;
    RecordSetPositions[RecordSetSelected] = index;
    if (index >= 0 || PlantViewState.CurrentRecordSet != RecordSetSelected)
        return;
    PlantViewState.CurrentRecordSet = RecordSetAll;
    RecordSetPositions[RecordSetAll] = FindRecordInSet(RecordSetAll, savedRowid);
    PressRecordSetToggles(RecordSetAll);
}

void UncheckYesNoPartner(int control)
{
    if (!IsControlChecked(control))
        return;
    for (const auto& pair : kYesNoPairs) {
        if (control == pair[0])
            runtime::SetControlState(pair[1], 0);
        else if (control == pair[1])
            runtime::SetControlState(pair[0], 0);
    }
}

void ClearSelectorCriteria()
{
    for (int field : {ControlSelectBotanicalName, ControlSelectCommonName, ControlSelectSynonyms,
                      ControlSelectFreeText, ControlSelectWidthMin, ControlSelectWidthMax, ControlSelectHeightMin,
                      ControlSelectHeightMax, ControlSelectMinTemp, ControlSelectMinTempSpin, ControlSelectZoneSpin})
        runtime::SetControlText(field, "");
    FindState.FreeTextCondition.clear();
    FindState.FreeTextText.clear();
    for (const ComboCriterion& c : kFirstCombos)
        runtime::SetControlState(c.control, -1);
    for (const ComboCriterion& c : kLaterCombos)
        runtime::SetControlState(c.control, -1);
    for (const FlagCriterion& c : kFlagCriteria)
        runtime::SetControlState(c.control, 0);
    runtime::SetControlToolTip(ControlSelectMinTempSpin, "");
    if (runtime::IsWindow(WindowImperialSize))
        for (int field = ControlImperialHeightMinFeet; field <= ControlImperialWidthMaxInches; ++field)
            runtime::SetControlText(field, "");
    if (runtime::IsWindow(WindowFahrenheit))
        runtime::SetControlText(ControlFahrenheitSpin, "");
}

void SetSelectReturnShortcut(int control, int eventType)
{
    if (control < FirstReturnField || control > LastReturnField)
        return;
    if (eventType == runtime::EventTypeFocus)
        runtime::AddKeyboardShortcut(WindowMain, runtime::KeyReturn, MenuSelectorReturn);
    else if (eventType == runtime::EventTypeLostFocus)
        runtime::RemoveKeyboardShortcut(WindowMain, runtime::KeyReturn);
}

void RunSelectorOnReturn()
{
    if (SessionState.CurrentView == ViewSelectPlants)
        RunPlantSelectorForUser();
}
