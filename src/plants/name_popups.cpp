// The family-note and name-list pop-ups of the data view.
#include "plants/name_popups.h"

#include "database/database_connections.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/plants_numbers.h"
#include "plants/plant_state.h"
#include "runtime/controls.h"
#include "runtime/keys.h"
#include "runtime/numbers.h"
#include "runtime/shortcuts.h"
#include "runtime/text_fields.h"
#include "runtime/windows.h"

#include <algorithm>
#include <string>

namespace {

// Shows text from the data view in the read-only window 13, sized to its content. The two public
// functions build the text, one from a database note and one by splitting a list of names, and
// return early when there is nothing to show. OpenNotePopup then creates the window invisible
// together with its field, and ShowNotePopup sizes and reveals it, so the final size is set before
// the window appears. Both public functions first record the owning control in PlantViewState,
// even when no window follows.
constexpr int PopupFlags = runtime::WindowBorderless | runtime::WindowThinBorder | runtime::WindowInvisible;
constexpr int PopupFieldFlags = runtime::FieldReadOnly | runtime::FieldMultiLine | runtime::FieldBorderless;

// Opens window 13 at the screen position of `owner`'s corner, `w` x `h`, with a read-only field
// holding `text`, and the keys that close it. Returns the field's number, or 0.
int OpenNotePopup(int owner, int w, int h, const std::string& text)
{
    if (!runtime::OpenWindow(WindowNotePopup, runtime::ControlScreenX(owner), runtime::ControlScreenY(owner), w, h, "",
                             PopupFlags, WindowMain))
        return 0;
    runtime::UseWindowControls(WindowNotePopup);
    const int field = runtime::CreateTextField(runtime::FreeNumber, 0, 0, w, h, text, PopupFieldFlags);
    runtime::SetControlColour(field, runtime::ColourBack, static_cast<int>(ConfigSettings.DataBackColour));
    runtime::SetControlFont(field, FontVerdana9Edit);
    // 'C' - 'A' is 2, so this is the key two after A: Alt+C and Escape raise the same
    // MenuCloseDialog command.
    runtime::AddKeyboardShortcut(WindowNotePopup, runtime::ModifierAlt | (runtime::KeyA + ('C' - 'A')), MenuCloseDialog);
    runtime::AddKeyboardShortcut(WindowNotePopup, runtime::KeyEscape, MenuCloseDialog);
    // The main window's controls are put back in use for whatever is created next. A failed
    // OpenWindow returns before the switch, so it needs no undoing.
    runtime::UseWindowControls(WindowMain);
    return field;
}

// Fits window 13 and its field to `height`, shows it and gives the activation back to window 0.
void ShowNotePopup(int field, int w, int height)
{
    runtime::ResizeWindow(WindowNotePopup, runtime::Unchanged, runtime::Unchanged, w, height);
    runtime::ResizeControl(field, 0, 0, w, height);
    runtime::HideWindow(WindowNotePopup, 0);
    runtime::ActivateWindow(WindowMain);
}

}  // namespace

void ShowFamilyNotePopup()
{
    PlantViewState.PopupOwnerControl = ControlDataFamily;
    const std::string family = runtime::GetControlText(ControlDataFamily);
    std::string note;
    // The family name is bound as a parameter, so a quote in it cannot break the statement.
    BindDatabaseText(DbMain, 0, family);
    if (RunDatabaseQuery(DbMain, "Select Family_Note FROM Plant_Family WHERE Family=?")) {
        if (NextDatabaseRow(DbMain))
            note = DatabaseColumnText(DbMain, 0);
        // Only a query that ran is finished; a family without a row still gets here, with the note
        // left empty.
        FinishDatabaseQuery(DbMain);
    }
    if (note.empty())
        return;
    const int w = runtime::ControlWidth(ControlDataSynonyms);
    const int field = OpenNotePopup(ControlDataFamily, w, 20, family + "\r\n\r\n" + note);
    if (!field)
        return;
    runtime::ResizeControl(field, 0, 0, w, 200);
    // Six pixels of the required height count once and the rest once per line: with a required
    // height of 20 and 5 lines, 5 * 14 + 6 = 76.
    const int height = runtime::CountTextLines(field) * (runtime::ControlRequiredHeight(field) - 6) + 6;
    ShowNotePopup(field, w, height);
}

void ShowNameListPopup(int control)
{
    PlantViewState.PopupOwnerControl = control;
    const std::string text = runtime::GetControlText(control);
    int separators = 0;
    // Counts the ", " pairs, so "a, b, c" gives 2 separators and later 3 lines.
    for (size_t at = text.find(", "); at != std::string::npos; at = text.find(", ", at + 2))
        ++separators;
    if (separators == 0)
        return;
    int widest = 0;
    std::string lines;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        const std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // The synonyms label serves as a measuring tool: it takes each name in turn and its
        // required width is read back. Its own caption must be restored after the loop.
        runtime::SetControlText(ControlDataSynonymsLabel, piece);
        widest = std::max(widest, runtime::ControlRequiredWidth(ControlDataSynonymsLabel));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    runtime::SetControlText(ControlDataSynonymsLabel, LookupText("PM", "Synonyms"));
    for (size_t at = 0; at < text.size();) {
        if (text.compare(at, 2, ", ") == 0) {
            lines += "\r\n";
            at += 2;
        } else {
            lines += text[at++];
        }
    }
    // The pop-up is at least as wide as the field it covers, and otherwise the widest name plus
    // 60.
    const int w = std::max(runtime::ControlWidth(control), widest + 60);
    // The same line arithmetic as for the family note: three names at a required height of 20 give
    // 3 * 14 + 6 = 48.
    const int h = (separators + 1) * (runtime::ControlRequiredHeight(control) - 6) + 6;
    const int field = OpenNotePopup(control, w, h, lines);
    if (field)
        ShowNotePopup(field, w, h);
}
