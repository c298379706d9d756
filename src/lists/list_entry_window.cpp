// The list entry window (see list_entry_window.h). Opened by the Edit command on the list-detail
// view and by the grid's pop-up menu.
#include "lists/list_entry_window.h"

#include "database/database_connections.h"
#include "frame/frame_numbers.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "lists/list_detail_view.h"
#include "lists/list_panel.h"
#include "lists/list_state.h"
#include "lists/lists_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "frame/number_fields.h"
#include "plants/plant_statements.h"
#include "platform/text_utf8.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/keys.h"
#include "runtime/requesters.h"
#include "runtime/shortcuts.h"
#include "runtime/windows.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int WindowWidth = 550;
constexpr int WindowHeight = 300;
constexpr int LabelWidth = 100;
constexpr int FieldX = 120;
constexpr int FirstFieldY = 40;
constexpr int FieldStep = 25;
constexpr int FieldHeight = 21;

// One field of the window: its control, label key (group `List`), width, and whether it holds a
// number (whole or real).
enum class FieldKind { Text, Whole, Real };
struct EntryField {
    int control;
    const char* label;
    int width;
    FieldKind kind;
    const char* column;
};

// The fields from top to bottom, with the column of Plant_List each one shows and saves.
constexpr EntryField kFields[] = {
    {ControlListEntrySize, "SizeEdit", 410, FieldKind::Text, "Size"},
    {ControlListEntryQuantity, "Quantity", 100, FieldKind::Whole, "Quantity"},
    {ControlListEntryLocation, "LocationEdit", 410, FieldKind::Text, "Location"},
    {ControlListEntryPlanRef, "PlanRefEdit", 100, FieldKind::Whole, "Plan_Ref"},
    {ControlListEntryLatitude, "Latitude", 100, FieldKind::Real, "lat"},
    {ControlListEntryLongitude, "Longitude", 100, FieldKind::Real, "lon"},
    {ControlListEntryElevation, "Elevation", 100, FieldKind::Real, "ele"},
    {ControlListEntryNotes, "NotesEdit", 410, FieldKind::Text, "Notes"},
    {ControlListEntryCost, "CostPrice", 100, FieldKind::Real, "Purchase_cost"},
};
constexpr int FieldCount = static_cast<int>(std::size(kFields));

// The order in which the number fields are checked before a save.
constexpr int kCheckOrder[] = {ControlListEntryQuantity, ControlListEntryLatitude, ControlListEntryLongitude,
                               ControlListEntryElevation, ControlListEntryPlanRef, ControlListEntryCost};

// The user's separators for reading typed numbers.
platform::LocaleSeparators Separators()
{
    return platform::LocaleSeparators{SessionState.DecimalSeparator, SessionState.ThousandSeparator};
}

// The field of `control`.
const EntryField& FieldOf(int control)
{
    for (const EntryField& field : kFields)
        if (field.control == control)
            return field;
    return kFields[0];
}

// What the window started with: the texts of the grid row, and the values stored for them.
struct EntryStart {
    std::string texts[FieldCount];
    SqlValue stored[FieldCount];
};
EntryStart ShownEntry;

// The stored value of `field` from column `column` of the current row of the entry query.
SqlValue StoredFieldValue(const EntryField& field, int column)
{
    if (IsDatabaseColumnNull(DbMain, column))
        return SqlValue{};
    switch (field.kind) {
    case FieldKind::Whole:
        return IntegerValue(DatabaseColumnQuad(DbMain, column));
    case FieldKind::Real:
        return RealValue(DatabaseColumnDouble(DbMain, column));
    default:
        return TextValue(DatabaseColumnText(DbMain, column));
    }
}

// The index of `control` in kFields.
int FieldIndexOf(int control)
{
    for (int i = 0; i < FieldCount; ++i)
        if (kFields[i].control == control)
            return i;
    return 0;
}

// Reads the number field `field` into `value` (Null when empty). A field that still shows the
// grid's text keeps the value as stored, at full precision. Returns 1, or 0 when the text is not
// one number (a whole number for a whole field).
int ReadNumberField(const EntryField& field, SqlValue& value)
{
    const int index = FieldIndexOf(field.control);
    if (platform::TrimBlanks(runtime::GetControlText(field.control)) == platform::TrimBlanks(ShownEntry.texts[index])) {
        value = ShownEntry.stored[index];
        return 1;
    }
    double number = 0;
    const int read = ReadTypedNumber(runtime::GetControlText(field.control), Separators(), number);
    if (read == TypedNumberEmpty) {
        value = SqlValue{};
        return 1;
    }
    if (read != TypedNumberRead)
        return 0;
    if (field.kind == FieldKind::Whole) {
        if (number != std::floor(number) || std::fabs(number) > 9.0e15)
            return 0;
        value = IntegerValue(static_cast<long long>(number));
    } else {
        value = RealValue(number);
    }
    return 1;
}

// The window's place: centred over the grid, near the mouse, on the desktop.
void PlaceOfWindow(int& x, int& y)
{
    x = runtime::WindowX(WindowMain) + runtime::ControlX(ControlWorkArea) +
        (runtime::ControlWidth(ControlListDetailList) - 400) / 2;
    const int top = runtime::WindowY(WindowMain) + static_cast<int>(MainWindowLayout.ToolBarHeight);
    y = std::min(runtime::DesktopHeight() - WindowHeight, std::max(runtime::DesktopMouseY() - 20, top));
}

}  // namespace

void OpenListEntryWindow()
{
    if (!IsListDetailOpen())
        return;
    const int row = runtime::GetControlState(ControlListDetailList);
    if (row < 0)
        return;
    const std::int64_t counter = runtime::GetControlItemData(ControlListDetailList, row);
    std::string sql = "SELECT Name";
    for (const EntryField& field : kFields)
        sql += std::string(", ") + field.column;
    sql += " FROM Plant_List WHERE [Counter]=?";
    EntryStart start;
    int found = 0;
    BindDatabaseInteger(DbMain, 0, counter);
    if (!RunDatabaseQuery(DbMain, sql))
        return;
    if (NextDatabaseRow(DbMain)) {
        found = 1;
        for (int i = 0; i < FieldCount; ++i) {
            start.texts[i] = runtime::GetControlItemText(ControlListDetailList, row, i + 1);
            start.stored[i] = StoredFieldValue(kFields[i], i + 1);
        }
    }
    FinishDatabaseQuery(DbMain);
    if (!found) {
        runtime::MessageRequester(LookupText("List", "PlantList"), LookupText("Msg", "NoListRec"),
                                  runtime::MessageButtonsOk | runtime::MessageIconError);
        return;
    }
    int x = 0, y = 0;
    PlaceOfWindow(x, y);
    if (runtime::IsWindow(WindowPlantListEdit))
        runtime::CloseWindow(WindowPlantListEdit);
    if (!runtime::OpenWindow(WindowPlantListEdit, x, y, WindowWidth, WindowHeight, LookupText("List", "PlantListEdit"),
                             runtime::WindowSystemMenu | runtime::WindowToolWindow, WindowMain))
        return;
    ListState.EditedEntry = counter;
    ShownEntry = start;
    runtime::UseWindowControls(WindowPlantListEdit);
    runtime::CreateText(ControlListEntryPlant, 10, 10, 530, 18, runtime::GetControlItemText(ControlListDetailList, row));
    runtime::SetControlFont(ControlListEntryPlant, FontArial8Bold);
    for (int i = 0; i < FieldCount; ++i) {
        const int fieldY = FirstFieldY + i * FieldStep;
        runtime::CreateText(-1, 10, fieldY + 2, LabelWidth, 18, LookupText("List", kFields[i].label));
        runtime::CreateTextField(kFields[i].control, FieldX, fieldY, kFields[i].width, FieldHeight, start.texts[i]);
    }
    runtime::CreateButton(ControlListEntryCancel, 330, 268, 100, 24, LookupText("Btn", "Cancel"));
    runtime::CreateButton(ControlListEntrySave, 440, 268, 100, 24, LookupText("Menu", "Save"));
    runtime::CloseControlList();
    runtime::DisableWindow(WindowMain, 1);
    runtime::AddKeyboardShortcut(WindowPlantListEdit, runtime::ModifierAlt | (runtime::KeyA + ('C' - 'A')),
                                 MenuCloseDialog);
}

void CloseListEntryWindow()
{
    runtime::DisableWindow(WindowMain, 0);
    if (runtime::IsWindow(WindowPlantListEdit)) {
        runtime::RemoveAllKeyboardShortcuts(WindowPlantListEdit);
        runtime::CloseWindow(WindowPlantListEdit);
    }
    ListState.EditedEntry = -1;
}

void SavePlantListEntry()
{
    if (!runtime::IsWindow(WindowPlantListEdit) || ListState.EditedEntry < 0)
        return;
    for (int control : kCheckOrder) {
        SqlValue ignored;
        if (!ReadNumberField(FieldOf(control), ignored)) {
            runtime::SetControlFocus(control);
            runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "MustBeNumeric"),
                                      runtime::MessageButtonsOk | runtime::MessageIconError);
            return;
        }
    }
    std::string sql = "UPDATE Plant_List SET ";
    std::vector<SqlValue> values;
    for (const EntryField& field : kFields) {
        sql += std::string(field.column) + " = ?, ";
        SqlValue value;
        if (field.kind == FieldKind::Text)
            value = TextValue(platform::TrimBlanks(runtime::GetControlText(field.control)));
        else
            ReadNumberField(field, value);
        values.push_back(value);
    }
    sql += "[When] = datetime('now') WHERE [Counter] = ?";
    values.push_back(IntegerValue(ListState.EditedEntry));
    std::string error;
    if (!RunBound(sql, values, error)) {
        ReportFailedStatement(error);
        return;
    }
    CloseListEntryWindow();
    FillListPanel();
    FillListDetail();
}
