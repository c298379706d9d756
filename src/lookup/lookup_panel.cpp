// The lookup maintenance panel (see lookup_panel.h).
#include "lookup/lookup_panel.h"

#include "database/database_connections.h"
#include "database/sql_helpers.h"
#include "frame/control_helpers.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "lookup/lookup_services.h"
#include "lookup/lookup_combos.h"
#include "lookup/lookup_numbers.h"
#include "lookup/lookup_panel_layout.h"
#include "lookup/lookup_state.h"
#include "lookup/lookup_tables.h"
#include "mainwindow/app_images.h"
#include "mainwindow/main_window_geometry.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/splitters.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/drawing.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/requesters.h"
#include "runtime/tooltips.h"

#include <string>

// The one record of the panel's state, shared by the functions below: the table shown, the mode,
// the edited row and the colours of the sample. Closing the panel resets it except for the side
// panel's colour.
LookupMaintStateRecord LookupMaintState;

namespace {

// BuildLookupMaintenancePanel places the table buttons 32 apart, so the faces touch. A wider face
// needs a larger step there too.
constexpr int FaceWidth = 32;
constexpr int FaceHeight = 30;
constexpr int IconX = 7;
constexpr int IconY = 6;
constexpr int ChosenTop = 0xFFFFFF;
// Blue is the highest byte of a screen colour: 115 * 65536 + 254 * 256 + 247 = 7601911.
constexpr int ChosenBottom = 7601911;   // red 247, green 254, blue 115
constexpr int OtherTop = 15329769;      // grey 233
constexpr int OtherBottom = 10329501;   // grey 157
// The inner squares in DrawMaintColourSample and the limits in ScreenColourIndexAt are plain
// numbers that fit a side of 60, so all three must change together.
constexpr int SampleSize = 60;
constexpr int SampleFrame = 0xCCCCCC;   // grey 204
constexpr int ResetGrey1 = 0x979797;    // grey 151
constexpr int ResetGrey2 = 0xB5B5B5;    // grey 181
constexpr int ResetGrey3 = 0xCDCDCD;    // grey 205
constexpr int CloseIconSize = 14;
constexpr int ListFlags = runtime::ListAlwaysShowSelection;

// ShowLookupMaintenanceTable hides these for each table and shows them again for the colours.
const int kColourControls[] = {ControlMaintColourCodeLabel, ControlMaintColourCode, ControlMaintSampleLabel,
                               ControlMaintColourSample,    ControlMaintAlphabetic, ControlMaintByCode};
// The two enclosing-area combos are left out on purpose: they start hidden, and SwapComboDisplay
// exchanges them with the text fields while a row is added or edited.
const int kAreaControls[] = {ControlMaintIncludedIn1Label, ControlMaintIncludedIn2Label, ControlMaintIncludedIn1,
                             ControlMaintIncludedIn2};

// A reference and not a copy, so the reset in CloseLookupMaintenancePanel reaches the shared
// record itself.
LookupMaintStateRecord& S = LookupMaintState;

// The table shown (never null while the panel exists).
const LookupTableInfo& ShownTable()
{
    // A kind that matches no table falls back to the families, so callers can use the result
    // without a check.
    const LookupTableInfo* table = FindLookupTable(S.Kind);
    return table ? *table : *FindLookupTable(LookupFamilies);
}

// `text` followed by ":".
std::string Caption(const char* group, const char* key)
{
    return LookupText(group, key) + ":";
}

// The sample caption: "colour samples:", with "click to change" below it while adding or editing.
std::string SampleCaption(int pending)
{
    // The label is created 32 high, which leaves room for the second line.
    std::string caption = Caption("Colour", "ColourSamples");
    if (pending)
        caption += "\r\n" + LookupText("Colour", "ClickToChange");
    return caption;
}

// Draws face `face`: a vertical gradient from `back` at the top to `front` at the bottom, with
// `icon` drawn over it by its alpha channel.
void DrawMaintButtonImage(int face, int icon, int front, int back)
{
    if (!runtime::StartDrawing(runtime::ImageOutput(face)))
        return;
    // Dividing by FaceHeight - 1 makes the last row exactly `front`. From grey 233 to grey 157,
    // row 0 is 233, row 15 is 233 - 76 * 15 / 29 = 194 and row 29 is 157.
    for (int y = 0; y < FaceHeight; ++y)
        runtime::Line(0, y, FaceWidth, 1, BlendScreenColours(back, front, y, FaceHeight - 1));
    // Without its icon the button still gets the plain gradient.
    if (runtime::IsImage(icon)) {
        runtime::DrawingMode(runtime::DrawingModeAlphaBlend);
        runtime::DrawAlphaImage(icon, IconX, IconY);
    }
    runtime::StopDrawing();
}

// Draws a table button, in the chosen colours when it is `chosen`, and shows its face again.
void DrawMaintTableButton(const LookupTableInfo& table, int chosen)
{
    // The bottom colour goes first, because the `front` parameter comes before `back`.
    DrawMaintButtonImage(table.face, table.icon, chosen ? ChosenBottom : OtherBottom, chosen ? ChosenTop : OtherTop);
    runtime::SetControlImage(table.button, table.face);
}

// The close icon's normal face on the panel's colour.
void DrawCloseIcon()
{
    if (!runtime::StartDrawing(runtime::CanvasOutput(ControlMaintPanelClose)))
        return;
    // The background is painted first because the icon is blended over it by its alpha channel.
    runtime::Box(0, 0, CloseIconSize, CloseIconSize, runtime::GetControlColour(ControlMaintPanel, runtime::ColourBack));
    runtime::DrawingMode(runtime::DrawingModeAlphaBlend);
    // The picture is shifted left by one icon width, so its pixel columns 14 to 27 land on the
    // canvas.
    runtime::DrawAlphaImage(ImageCloseIcons, -CloseIconSize, 0);
    runtime::StopDrawing();
}

// A read-only text field of the panel on the data background.
void MakeDataField(int control, int x, int y, int w, int h, int flags = 0)
{
    runtime::CreateTextField(control, x, y, w, h, "", flags | runtime::FieldReadOnly);
    runtime::SetControlColour(control, runtime::ColourBack, static_cast<int>(ConfigSettings.DataBackColour));
}

// Builds the panel inside the side panel, with its images, hiding what shares the side panel.
void BuildLookupMaintenancePanel()
{
    // This must be read before the colour is set to the default below; CloseLookupMaintenancePanel
    // puts the saved value back.
    S.SidePanelColour = runtime::GetControlColour(ControlSidePanel, runtime::ColourBack);
    // The current control list is kept and set again after the last control is made, so that
    // controls created later by other code do not end up in this panel.
    const runtime::ControlList list = runtime::GetControlList();
    const LookupTableInfo* const* tables = LookupTablesInButtonOrder();
    // The pictures and faces must exist before the image buttons are created from them.
    for (int i = 0; i < LookupTableCount; ++i) {
        CatchBuiltinPicture(tables[i]->icon, tables[i]->iconFile);
        runtime::CreateImage(tables[i]->face, FaceWidth, FaceHeight);
    }
    runtime::CreateImage(ImageColourSample, SampleSize, SampleSize);
    runtime::SetControlColour(ControlSidePanel, runtime::ColourBack, runtime::DefaultColour);

    const int width = runtime::ControlWidth(ControlSidePanel);
    const int height = runtime::ControlHeight(ControlSidePanel);
    runtime::OpenControlList(ControlSidePanel);
    // Closing the panel frees this container and no single control, so each control of the panel
    // has to be created inside it.
    runtime::CreateContainer(ControlMaintPanel, 0, 0, width, height);
    runtime::CreateText(ControlMaintHeading, 5, 0, 200, 14, "");
    runtime::CreateCanvas(ControlMaintPanelClose, width - 15, 0, CloseIconSize, CloseIconSize);
    for (int i = 0; i < LookupTableCount; ++i) {
        const LookupTableInfo& table = *tables[i];
        // The buttons stand side by side: button 0 at x 1, button 1 at 33, button 2 at 65.
        runtime::CreateImageButton(table.button, 1 + 32 * i, 15, FaceWidth, FaceHeight, table.face);
        runtime::SetControlToolTip(table.button, " " + LookupText(table.headingGroup, table.headingKey) + " ");
    }
    runtime::CreateText(ControlMaintListLabel, 5, 45, 120, 16, "");
    runtime::CreateListView(ControlMaintList, 5, 57, 120, 200, ListFlags);
    runtime::SetControlColour(ControlMaintList, runtime::ColourBack, static_cast<int>(ConfigSettings.DataBackColour));
    runtime::CreateButton(ControlMaintAdd, 130, 55, 70, 25, LookupText("Menu", "Add"));
    runtime::CreateButton(ControlMaintEdit, 130, 85, 70, 25, LookupText("Menu", "Edit"));
    runtime::CreateButton(ControlMaintSave, 130, 115, 70, 25, LookupText("Menu", "Save"));
    runtime::CreateButton(ControlMaintDelete, 130, 145, 70, 25, LookupText("Menu", "Delete"));
    runtime::CreateOption(ControlMaintByCode, 125, 219, 80, 16, LookupText("Colour", "ByCode"));
    runtime::CreateOption(ControlMaintAlphabetic, 125, 235, 80, 16, LookupText("Colour", "alphabetic"));
    // From here on several controls share a place. These positions are provisional:
    // LayoutLookupMaintenancePanel moves the controls before ShowLookupMaintenanceTable shows the
    // finished panel.
    runtime::CreateText(ControlMaintNameLabel, 5, 265, 120, 16, "");
    MakeDataField(ControlMaintName, 5, 281, 160, 20);
    runtime::CreateText(ControlMaintColourCodeLabel, 5, 295, 70, 16, Caption("Colour", "colourcode"));
    MakeDataField(ControlMaintColourCode, 5, 311, 60, 20);
    runtime::CreateText(ControlMaintIncludedIn1Label, 5, 295, 70, 16, Caption("Maint", "IncludedIn"));
    MakeDataField(ControlMaintIncludedIn1, 5, 311, 60, 20);
    // The combo lies on the read-only field of the same area, and one of the two is visible at a
    // time.
    runtime::CreateComboBox(ControlMaintIncludedIn1Combo, 5, 311, 60, 20);
    runtime::CreateText(ControlMaintIncludedIn2Label, 5, 295, 70, 42,
                        Caption("Maint", "AndIn") + "\r\n" + LookupText("Maint", "BothOptional"));
    MakeDataField(ControlMaintIncludedIn2, 5, 311, 60, 20);
    runtime::CreateComboBox(ControlMaintIncludedIn2Combo, 5, 311, 60, 20);
    runtime::CreateText(ControlMaintCommentLabel, 5, 315, 120, 16, Caption("Maint", "comment"));
    MakeDataField(ControlMaintComment, 5, 331, 160, 40, runtime::FieldMultiLine | runtime::FieldVerticalScroll);
    runtime::CreateText(ControlMaintSampleLabel, 5, 375, 80, 32, SampleCaption(0));
    runtime::CreateCanvas(ControlMaintColourSample, 90, 375, SampleSize, SampleSize);
    runtime::CreateText(ControlMaintStamp, 5, 375, 160, 50, "");
    runtime::SetControlList(list);

    // This is the browsing state that EndLookupAddEdit also returns to: Save off and the combos
    // hidden.
    runtime::DisableControl(ControlMaintSave, 1);
    runtime::HideControl(ControlMaintIncludedIn1Combo, 1);
    runtime::HideControl(ControlMaintIncludedIn2Combo, 1);
    // One option has to be checked before the first fill; this makes the colours start in code
    // order.
    runtime::SetControlState(ControlMaintByCode, 1);
    const int dark = static_cast<int>(SessionState.Colour3DDkShadow);
    runtime::SetControlColour(ControlMaintHeading, runtime::ColourFront, dark);
    runtime::SetControlColour(ControlMaintStamp, runtime::ColourFront, dark);
    DrawCloseIcon();
    SetPanelCloseOperation(ControlMaintPanelClose, CloseLookupMaintenancePanel);

    if (ConfigSettings.SmallScreen)
        runtime::HideControl(ControlThumbnailStrip, 1);
    // Remembered so that closing the panel does not reveal a list panel that was already hidden.
    // The control is tested first because it may not exist.
    S.ListPanelWasShown = runtime::IsControl(ControlListPanel) && !runtime::IsControlHidden(ControlListPanel);
    if (S.ListPanelWasShown)
        runtime::HideControl(ControlListPanel, 1);
    S.Mode = LookupBrowsing;
    S.EditedId = -1;
}

// The common start of adding and editing: the list, Delete and the order options off, Save on,
// the fields editable, the enclosing areas as combos, the sample caption's hint, and the keyboard
// in the name field.
void StartLookupAddEdit(int mode)
{
    S.Mode = mode;
    // The list and the order options are locked so that the selected row stays the one EditedId
    // names.
    runtime::DisableControl(ControlMaintList, 1);
    runtime::DisableControl(ControlMaintDelete, 1);
    runtime::DisableControl(ControlMaintByCode, 1);
    runtime::DisableControl(ControlMaintAlphabetic, 1);
    runtime::DisableControl(ControlMaintSave, 0);
    SetStringControlEditable(ControlMaintName, 1);
    SetStringControlEditable(ControlMaintComment, 1);
    // The swap chooses the combo item from the text in the field, so the fields must already hold
    // the row's values, or be cleared for a new row, before this function runs.
    if (S.Kind == LookupOrigins) {
        SwapComboDisplay(ControlMaintIncludedIn1, ControlMaintIncludedIn1Combo, 1);
        SwapComboDisplay(ControlMaintIncludedIn2, ControlMaintIncludedIn2Combo, 1);
    }
    if (S.Kind == LookupColours)
        runtime::SetControlText(ControlMaintSampleLabel, SampleCaption(1));
    runtime::SetControlFocus(ControlMaintName);
}

// Cancels adding or editing and shows the selected row again with its stored values, or empty
// fields when no row is selected.
void CancelLookupAddEdit()
{
    // This has to come first: it copies the combo choices into the text fields, and
    // ShowLookupRecord then replaces them with the stored values. In the other order the discarded
    // choices would stay on show.
    EndLookupAddEdit();
    if (runtime::GetControlState(ControlMaintList) >= 0) {
        ShowLookupRecord();
    } else {
        ClearLookupFields();
        if (S.Kind == LookupColours)
            ResetColourSamples();
    }
}

// Appends the rows of an id-and-name query to the list: column `nameColumn` as the text, column
// `idColumn` as the item data. A failed query leaves what was appended.
void FillLookupMaintListFromQuery(const std::string& query, int idColumn, int nameColumn)
{
    // Unlike the combo fillers, this shows no message when the query fails. The caller clears the
    // list beforehand, so it then stays empty.
    if (!RunDatabaseQuery(DbMain, query))
        return;
    while (NextDatabaseRow(DbMain)) {
        const int item = runtime::AddControlItem(ControlMaintList, -1, DatabaseColumnText(DbMain, nameColumn));
        if (item >= 0)
            runtime::SetControlItemData(ControlMaintList, item, DatabaseColumnQuad(DbMain, idColumn));
    }
    FinishDatabaseQuery(DbMain);
}

// The list of colours in the order of the checked option (by code unless alphabetic).
void FillColourRows()
{
    // Clearing the list also drops its selection; FillLookupColourList selects the row again by
    // its code.
    runtime::ClearControlItems(ControlMaintList);
    const bool byName = runtime::GetControlState(ControlMaintAlphabetic) == 1;
    // The name is column 0 and the code column 1, the reverse of the other list queries, hence the
    // arguments 1, 0.
    FillLookupMaintListFromQuery(std::string("SELECT colour, colour_code FROM Colour WHERE Upd>-1 ORDER BY ") +
                                     (byName ? "colour COLLATE NOCASE;" : "colour_code;"),
                                 1, 0);
}

// The text of column `column` of the current row, "" for NULL.
std::string ColumnText(int column)
{
    return IsDatabaseColumnNull(DbMain, column) ? std::string() : DatabaseColumnText(DbMain, column);
}

}  // namespace

int IsLookupRowPending()
{
    // Adding and editing both count as pending. The panel is tested first, so without it the
    // answer is 0 whatever the mode says.
    return runtime::IsControl(ControlMaintPanel) && S.Mode != LookupBrowsing ? 1 : 0;
}

void ShowLookupMaintenanceTable(int button)
{
    // A button that belongs to no table is ignored before anything is built or changed.
    const LookupTableInfo* table = FindLookupTableOfButton(button);
    if (!table)
        return;
    // While a row is being added or edited the table cannot be changed, which keeps the unsaved
    // input. A panel built just now is browsing and needs no test.
    if (runtime::IsControl(ControlMaintPanel)) {
        if (S.Mode != LookupBrowsing)
            return;
    } else {
        BuildLookupMaintenancePanel();
    }
    // The kind must be set before the layout below, which places the controls according to it.
    S.Kind = table->kind;
    const LookupTableInfo* const* tables = LookupTablesInButtonOrder();
    // All faces are redrawn so that the table chosen before loses its colours. The chosen one is
    // told by its address, so both lookup functions must return pointers to the same entries.
    for (int i = 0; i < LookupTableCount; ++i)
        DrawMaintTableButton(*tables[i], tables[i] == table);

    // The panel stays hidden during the change, so the user does not see a mixture of two tables.
    // The special controls of both kinds are hidden first, and then those of the new table are
    // shown.
    runtime::HideControl(ControlMaintPanel, 1);
    for (int control : kColourControls)
        runtime::HideControl(control, 1);
    for (int control : kAreaControls)
        runtime::HideControl(control, 1);
    ClearLookupFields();
    runtime::SetControlText(ControlMaintHeading, LookupText("Maint", "MaintHead") + " - " +
                                                     LookupText(table->headingGroup, table->headingKey));
    runtime::SetControlText(ControlMaintListLabel, LookupText("Maint", table->listCaption));
    runtime::SetControlText(ControlMaintNameLabel, LookupText("Maint", table->nameCaption));
    FillLookupMaintList(table->kind);
    // The area combos are filled now because SwapComboDisplay later looks up the field's text
    // among their items.
    if (table->kind == LookupOrigins) {
        FillIncludedInCombos();
        for (int control : kAreaControls)
            runtime::HideControl(control, 0);
    } else if (table->kind == LookupColours) {
        ResetColourSamples();
        for (int control : kColourControls)
            runtime::HideControl(control, 0);
    }
    // The layout shows the panel itself, except when it gets no places and returns early; the line
    // after it covers that case.
    LayoutLookupMaintenancePanel();
    runtime::HideControl(ControlMaintPanel, 0);
}

void CloseLookupMaintenancePanel()
{
    // A call without a panel does nothing, so the saved colour and the list panel are not touched
    // twice.
    if (!runtime::IsControl(ControlMaintPanel))
        return;
    runtime::ClearControlItems(ControlMaintList);
    // The buttons go before the face images they show.
    runtime::FreeControl(ControlMaintPanel);
    const LookupTableInfo* const* tables = LookupTablesInButtonOrder();
    for (int i = 0; i < LookupTableCount; ++i) {
        runtime::FreeImage(tables[i]->face);
        runtime::FreeImage(tables[i]->icon);
    }
    runtime::FreeImage(ImageColourSample);
    runtime::SetControlColour(ControlSidePanel, runtime::ColourBack, S.SidePanelColour);
    if (ConfigSettings.SmallScreen)
        runtime::HideControl(ControlThumbnailStrip, 0);
    // The list panel may have been removed in the meantime, so its existence is tested again.
    if (S.ListPanelWasShown && runtime::IsControl(ControlListPanel))
        runtime::HideControl(ControlListPanel, 0);
    // The record is replaced last, because the steps above still read it. The fresh record means
    // browsing again, and the side panel's colour is carried over.
    const int colour = S.SidePanelColour;
    S = LookupMaintStateRecord{};
    S.SidePanelColour = colour;
}

void LayoutLookupMaintenancePanel()
{
    if (!runtime::IsControl(ControlMaintPanel))
        return;
    // The places depend on the side panel's present size and on the table shown, so this has to
    // run again after either changes.
    const std::vector<LookupPanelPlace> places = PlanLookupPanelLayout(
        runtime::ControlWidth(ControlSidePanel), runtime::ControlHeight(ControlSidePanel), S.Kind);
    // Without places the panel keeps its arrangement and its visibility.
    if (places.empty())
        return;
    runtime::HideControl(ControlMaintPanel, 1);
    for (const LookupPanelPlace& p : places)
        runtime::ResizeControl(p.control, p.x, p.y, p.w, p.h);
    runtime::HideControl(ControlMaintPanel, 0);
}

void ToggleLookupAddEdit(int adding)
{
    if (!runtime::IsControl(ControlMaintPanel))
        return;
    // With `adding` 1, a press while adding cancels, a press while editing is ignored and a press
    // while browsing starts a new row.
    const int own = adding ? LookupAdding : LookupEditing;
    if (S.Mode == own) {
        CancelLookupAddEdit();
        return;
    }
    if (S.Mode != LookupBrowsing)
        return;
    if (adding) {
        // The fields are emptied before StartLookupAddEdit, which would otherwise preset the area
        // combos from the row shown before.
        ClearLookupFields();
        if (S.Kind == LookupColours)
            ResetColourSamples();
        runtime::DisableControl(ControlMaintEdit, 1);
        runtime::SetControlText(ControlMaintAdd, LookupText("Btn", "Cancel"));
        // The code can be typed for a new colour and not while editing, because it is the id by
        // which the list and the row query know the colour.
        if (S.Kind == LookupColours)
            SetStringControlEditable(ControlMaintColourCode, 1);
        S.EditedId = -1;
    } else {
        // Editing needs a selected row with its name on show. The test comes before any change, so
        // a refused press leaves the panel browsing.
        const int item = runtime::GetControlState(ControlMaintList);
        if (runtime::GetControlText(ControlMaintName).empty() || item < 0)
            return;
        // The id is kept and not the position in the list, since positions change with the order
        // of the rows.
        S.EditedId = runtime::GetControlItemData(ControlMaintList, item);
        runtime::DisableControl(ControlMaintAdd, 1);
        runtime::SetControlText(ControlMaintEdit, LookupText("Btn", "Cancel"));
    }
    StartLookupAddEdit(own);
}

void EndLookupAddEdit()
{
    // Ends the mode without reading the row again: the fields keep what they show, and
    // CancelLookupAddEdit restores the stored values itself.
    S.Mode = LookupBrowsing;
    S.EditedId = -1;
    runtime::DisableControl(ControlMaintSave, 1);
    runtime::DisableControl(ControlMaintAdd, 0);
    runtime::DisableControl(ControlMaintEdit, 0);
    runtime::SetControlText(ControlMaintAdd, LookupText("Menu", "Add"));
    runtime::SetControlText(ControlMaintEdit, LookupText("Menu", "Edit"));
    SetStringControlEditable(ControlMaintName, 0);
    SetStringControlEditable(ControlMaintComment, 0);
    if (S.Kind == LookupColours) {
        SetStringControlEditable(ControlMaintColourCode, 0);
        runtime::SetControlText(ControlMaintSampleLabel, SampleCaption(0));
    }
    if (S.Kind == LookupOrigins) {
        // Swapping back writes the chosen item's text into the field, or an empty text when
        // nothing is chosen.
        SwapComboDisplay(ControlMaintIncludedIn1, ControlMaintIncludedIn1Combo, 0);
        SwapComboDisplay(ControlMaintIncludedIn2, ControlMaintIncludedIn2Combo, 0);
    }
    runtime::DisableControl(ControlMaintList, 0);
    runtime::DisableControl(ControlMaintDelete, 0);
    runtime::DisableControl(ControlMaintByCode, 0);
    runtime::DisableControl(ControlMaintAlphabetic, 0);
}

void ClearLookupFields()
{
    // The colour sample is not part of this; callers that show the colours also call
    // ResetColourSamples.
    for (int control : {ControlMaintName, ControlMaintComment, ControlMaintColourCode, ControlMaintIncludedIn1,
                        ControlMaintIncludedIn2, ControlMaintStamp})
        runtime::SetControlText(control, "");
}

void ShowLookupRecord()
{
    if (!runtime::IsControl(ControlMaintPanel))
        return;
    const int item = runtime::GetControlState(ControlMaintList);
    // Without a selection the fields stay as they are; emptying them is left to the caller.
    if (item < 0)
        return;
    const std::int64_t id = runtime::GetControlItemData(ControlMaintList, item);
    // The name is taken from the list item, as the row query is read from the comment onwards.
    runtime::SetControlText(ControlMaintName, runtime::GetControlItemText(ControlMaintList, item));
    const LookupTableInfo& table = ShownTable();
    // The id is the query's parameter 0 and must be bound before the query runs.
    BindDatabaseInteger(DbMain, 0, id);
    if (!RunDatabaseQuery(DbMain, table.rowQuery))
        return;
    // The tables share columns 0 to 2: comment, time and Upd. Column 3 is the record id except for
    // colours, and columns 4 and 5 hold the enclosing areas of an origin.
    if (NextDatabaseRow(DbMain)) {
        runtime::SetControlText(ControlMaintComment, ColumnText(0));
        const std::string when = ColumnText(1);
        S.LookupUpd = DatabaseColumnQuad(DbMain, 2);
        if (table.kind == LookupColours) {
            runtime::SetControlText(ControlMaintColourCode, std::to_string(id));
            // Screen colours 1 to 3 come from columns 4 to 6.
            for (int i = 1; i <= 3; ++i)
                S.ColourScreenCodes[i] = DatabaseColumnQuad(DbMain, 3 + i);
            // The -1 leaves out the record id line; a colour shows its code in a field of its own.
            ShowMaintRecordStamp(when, -1);
            DrawMaintColourSample();
        } else {
            ShowMaintRecordStamp(when, DatabaseColumnQuad(DbMain, 3));
        }
        if (table.kind == LookupOrigins) {
            runtime::SetControlText(ControlMaintIncludedIn1, ColumnText(4));
            runtime::SetControlText(ControlMaintIncludedIn2, ColumnText(5));
        }
    }
    FinishDatabaseQuery(DbMain);
}

void FillLookupMaintList(int kind)
{
    const LookupTableInfo* table = FindLookupTable(kind);
    if (!table)
        return;
    // Colours take their own way because their order follows the checked option.
    if (kind == LookupColours) {
        FillColourRows();
        return;
    }
    runtime::ClearControlItems(ControlMaintList);
    FillLookupMaintListFromQuery(table->listQuery, 0, 1);
}

void FillLookupColourList(int)
{
    // The order changes while colours are browsed and at no other time, so a refill cannot disturb
    // a pending row.
    if (S.Kind != LookupColours || S.Mode != LookupBrowsing)
        return;
    // The code is remembered because the new order moves the rows: the item at position 2 by code
    // may stand at 5 by name.
    const int item = runtime::GetControlState(ControlMaintList);
    const std::int64_t code = item >= 0 ? runtime::GetControlItemData(ControlMaintList, item) : -1;
    FillColourRows();
    if (item >= 0)
        SelectLookupListRow(code);
}

void SelectLookupListRow(std::int64_t id)
{
    // Deselecting first means that an id missing from the list leaves no row selected. The fields
    // are not filled here; that is the work of ShowLookupRecord.
    runtime::SetControlState(ControlMaintList, -1);
    for (int item = 0; item < runtime::CountControlItems(ControlMaintList); ++item)
        if (runtime::GetControlItemData(ControlMaintList, item) == id) {
            runtime::SetControlState(ControlMaintList, item);
            return;
        }
}

void ShowMaintRecordStamp(const std::string& when, std::int64_t id)
{
    std::string stamp = LookupText("Maint", "RecordLastUpdated") + ": " + FormatDbDateTime(when);
    // An id of 0 is still shown; a negative one leaves the line out.
    if (id >= 0)
        stamp += "\r\n" + LookupText("Pic", "Record ID") + ": " + std::to_string(id);
    runtime::SetControlText(ControlMaintStamp, stamp);
}

void ResetColourSamples()
{
    // Element 0 is a filler, so that indexes 1 to 3 agree with the screen colour numbers and with
    // ScreenColourIndexAt.
    S.ColourScreenCodes = {0, ResetGrey1, ResetGrey2, ResetGrey3};
    DrawMaintColourSample();
}

void DrawMaintColourSample()
{
    // The sample is drawn into the image first and then copied to the canvas in one step. The
    // squares are painted from the outside in, each over the one before, and the frame last, as
    // the outer square covers the edge.
    if (runtime::StartDrawing(runtime::ImageOutput(ImageColourSample))) {
        runtime::Box(0, 0, SampleSize, SampleSize, static_cast<int>(S.ColourScreenCodes[1]));
        runtime::Box(10, 10, 40, 40, static_cast<int>(S.ColourScreenCodes[2]));
        runtime::Box(20, 20, 20, 20, static_cast<int>(S.ColourScreenCodes[3]));
        runtime::Line(0, 0, SampleSize, 1, SampleFrame);
        runtime::Line(0, SampleSize - 1, SampleSize, 1, SampleFrame);
        runtime::Line(0, 0, 1, SampleSize, SampleFrame);
        runtime::Line(SampleSize - 1, 0, 1, SampleSize, SampleFrame);
        runtime::StopDrawing();
    }
    if (runtime::StartDrawing(runtime::CanvasOutput(ControlMaintColourSample))) {
        runtime::DrawImage(ImageColourSample, 0, 0);
        runtime::StopDrawing();
    }
}

int ScreenColourIndexAt(int x, int y)
{
    // The rings are tested from the outside in: (5, 30) gives 1, (15, 30) passes the first test
    // and gives 2, and (30, 30) passes both and gives 3.
    if (x < 10 || x > 50 || y < 10 || y > 50)
        return 1;
    if (x < 20 || x > 40 || y < 20 || y > 40)
        return 2;
    return 3;
}

void ChooseScreenColour()
{
    ChooseScreenColourAt(runtime::EventMouseX(), runtime::EventMouseY());
}

void ChooseScreenColourAt(int x, int y)
{
    // A click while browsing is ignored, so the colours of a stored row cannot change on show
    // without Add or Edit.
    if (!IsLookupRowPending())
        return;
    const int index = ScreenColourIndexAt(x, y);
    const int chosen = runtime::ColorRequester(static_cast<int>(S.ColourScreenCodes[index]));
    // The requester returns -1 when the user cancels, and the colour then stays.
    if (chosen == -1)
        return;
    // The new colour changes the state record and the sample, not the database. Cancelling the
    // edit reads the stored colours back through ShowLookupRecord.
    S.ColourScreenCodes[index] = chosen;
    DrawMaintColourSample();
}
