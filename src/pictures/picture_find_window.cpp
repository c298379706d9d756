// Window 18 and the picture finder (see picture_find_window.h).
#include "pictures/picture_find_window.h"

#include "database/database_connections.h"
#include "find/find_conditions.h"
#include "frame/control_helpers.h"
#include "frame/frame_numbers.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/preferences_file.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "frame/window_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "pictures/picture_libraries.h"
#include "pictures/picture_maintenance.h"
#include "pictures/picture_state.h"
#include "pictures/pictures_numbers.h"
#include "platform/text_utf8.h"
#include "mainwindow/record_edit_mode.h"
#include "runtime/controls.h"
#include "runtime/cursors.h"
#include "runtime/keys.h"
#include "runtime/numbers.h"
#include "runtime/requesters.h"
#include "runtime/shortcuts.h"
#include "runtime/windows.h"

#include <algorithm>

// FindPictures replaces this list as a whole, and StepFoundPicture walks it with
// PictureState.FoundPictureIndex as the position. The ids are looked up again in LibraryPictureIds
// for each hit shown, because the positions in the two lists differ.
std::vector<std::int64_t> FoundPictureIds;

namespace {

constexpr int WindowWidth = 470;
constexpr int WindowHeight = 120;
// A saved position is used only when this area from it fits on the desktop.
constexpr int PlacementWidth = 430;
// On a 1920 x 1080 desktop a saved x may be at most 1490 and a saved y at most 925. Beyond that
// the window is centred.
constexpr int PlacementHeight = 155;
// A saved y must be greater than this, so 20 itself still centres the window.
constexpr int PlacementTopMargin = 20;

// The messages of the picture finder, titled "Find Picture Record".
void TellPictureFinder(const char* key, int icon)
{
    runtime::MessageRequester(LookupText("Find", "FindPictureRecord"), LookupText("Msg", key),
                              runtime::MessageButtonsOk | icon);
}

// 1 when the prepared text starts with an x-word ("x" or "X" not followed by a space).
int StartsWithXWord(const std::string& t)
{
    // "xFes" counts as an x-word, "x alba" does not, and neither does a lone "x", which the size
    // test turns away before t[1] is read.
    return t.size() >= 2 && (t[0] == 'x' || t[0] == 'X') && t[1] != ' ';
}

// The controls of window 18, in creation order.
void CreatePictureFindControls()
{
    runtime::CreateText(runtime::FreeNumber, 10, 6, 290, 16, LookupText("Find", "LookFor"));
    runtime::CreateTextField(ControlPicFindText, 10, 24, 295, 22, "");
    // FindPictures tests the name and the caption option and takes photo when neither is checked.
    // It reads the second group the same way, with the whole name as the remaining case.
    runtime::CreateOption(ControlPicFindName, 20, 66, 125, 16, LookupText("Find", "BotanicalName"));
    runtime::CreateOption(ControlPicFindCaption, 20, 82, 125, 16, LookupText("Find", "Caption"));
    runtime::CreateOption(ControlPicFindPhoto, 20, 98, 125, 16, LookupText("Find", "Photo"));
    runtime::CreateFrame(runtime::FreeNumber, 10, 50, 145, 68, LookupText("Find", "Find"));
    runtime::CreateOption(ControlPicFindStartingWith, 170, 66, 130, 16, LookupText("Find", "StartingWith"));
    runtime::CreateOption(ControlPicFindAnywhere, 170, 82, 130, 16, LookupText("Find", "anywhere"));
    runtime::CreateOption(ControlPicFindWholeName, 170, 98, 130, 16, LookupText("Find", "WholeName"));
    runtime::CreateFrame(runtime::FreeNumber, 160, 50, 145, 68, LookupText("Find", "How"));
    runtime::CreateButton(ControlPicFindRecord, 320, 8, 140, 26, LookupText("Find", "FindRecord"));
    runtime::CreateButton(ControlPicFindPrev, 320, 40, 68, 24, LookupText("Find", "FindPrev"));
    runtime::CreateButton(ControlPicFindNext, 392, 40, 68, 24, LookupText("Find", "FindNext"));
    runtime::CreateButton(ControlPicFindClose, 320, 88, 140, 26, LookupText("Btn", "Close"));
}

// The shortcuts of window 18 (it has no help key).
void AddPictureFindShortcuts()
{
    // The letter keys are reckoned from KeyA by their distance in the alphabet, so C is KeyA + 2.
    const int letterC = runtime::KeyA + ('C' - 'A');
    const int letterF = runtime::KeyA + ('F' - 'A');
    const int letterN = runtime::KeyA + ('N' - 'A');
    const int letterP = runtime::KeyA + ('P' - 'A');
    runtime::AddKeyboardShortcut(WindowFindPicture, runtime::ModifierAlt | letterC, MenuCloseDialog);
    runtime::AddKeyboardShortcut(WindowFindPicture, runtime::ModifierAlt | letterF, MenuFindFirst);
    // Return raises the same menu event as Alt+F, so both start a new find.
    runtime::AddKeyboardShortcut(WindowFindPicture, runtime::KeyReturn, MenuFindFirst);
    runtime::AddKeyboardShortcut(WindowFindPicture, runtime::ModifierAlt | letterN, MenuFindNext);
    runtime::AddKeyboardShortcut(WindowFindPicture, runtime::ModifierAlt | letterP, MenuFindPrevious);
}

// Makes the picture maintenance view current when another view is.
void SelectMaintenanceView()
{
    if (SessionState.CurrentView != ViewPictureMaintenance)
        SelectViewTab(ViewPictureMaintenance);
}

// Shows hit `index` in the maintenance view. Returns 1, or 0 when the hit is no longer in the
// library's list (the user is told; nothing moves).
int ShowFoundPicture(std::int64_t index)
{
    // The library's list may have changed since the find, so the hit is looked up by its id. The
    // caller must pass an index inside FoundPictureIds. With hits {40, 12} and the library list
    // {7, 12, 40}, hit 0 has id 40 and stands at position 2 of the library.
    const auto at = std::find(LibraryPictureIds.begin(), LibraryPictureIds.end(),
                              FoundPictureIds[static_cast<size_t>(index)]);
    if (at == LibraryPictureIds.end()) {
        TellPictureFinder("PicNotFound", runtime::MessageIconWarning);
        return 0;
    }
    // PictureIndex is the position in the library's list and FoundPictureIndex the one among the
    // hits. Both are set before the picture is shown, as the call names only the current step and
    // not a picture.
    PictureForm.PictureIndex = at - LibraryPictureIds.begin();
    PictureState.FoundPictureIndex = index;
    ShowLibraryPicture(PictureStepCurrent);
    return 1;
}

// Steps the hits by `direction` (1 or -1) and sets the buttons for the new position.
void StepFoundPicture(int direction)
{
    // The size is made signed before 1 is subtracted, so an empty list gives -1 and not a huge
    // number.
    const std::int64_t last = static_cast<std::int64_t>(FoundPictureIds.size()) - 1;
    const std::int64_t index = PictureState.FoundPictureIndex + direction;
    // The list is tested for being empty before its first element is read. The test for 0 or less
    // catches the single -1 left by a find without hits, so stepping then does nothing.
    if (FoundPictureIds.empty() || FoundPictureIds[0] <= 0 || index < 0 || index > last)
        return;
    if (ShowFoundPicture(index)) {
        if (runtime::IsWindow(WindowFindPicture)) {
            // With three hits, a step forward from index 1 reaches index 2, which is the last:
            // Next is disabled and Prev enabled. When the hit could not be shown, both buttons
            // stay as they were.
            runtime::DisableControl(direction > 0 ? ControlPicFindNext : ControlPicFindPrev,
                                    (direction > 0 ? index == last : index == 0) ? 1 : 0);
            runtime::DisableControl(direction > 0 ? ControlPicFindPrev : ControlPicFindNext, 0);
        }
    }
    SelectMaintenanceView();
}

}  // namespace

std::string PictureFindCondition(const std::string& t, int what)
{
    if (what == PictureFindCaption)
        return "Caption LIKE '" + t + "'";
    if (what == PictureFindPhoto)
        return "Photo LIKE '" + t + "' OR PicNote LIKE '" + t + "'";
    // The brackets tie the NOT to the plain name alone, so the forms added after them by OR are
    // not excluded by it.
    std::string c = "(Name LIKE '" + t + "'";
    if (StartsWithXWord(t))
        c += " AND NOT Name LIKE 'x %'";
    c += ")";
    // A text that begins with "%" already matches whatever stands in front, so the extra forms are
    // needed only otherwise. For "rosa%" the result is (Name LIKE 'rosa%') OR Name LIKE 'x rosa%'
    // OR Name LIKE '+ rosa%'.
    if (t.empty() || t[0] != '%')
        c += " OR Name LIKE 'x " + t + "' OR Name LIKE '+ " + t + "'";
    return c;
}

std::string PictureFindQuery(int library, const std::string& t, int what)
{
    // The condition may hold bare ORs and is the only one after WHERE. Joining another with AND
    // would require brackets around it.
    return "SELECT rowid FROM " + PictureTableName(library) + " WHERE " + PictureFindCondition(t, what) +
           " ORDER BY Name COLLATE NOCASE;";
}

void OpenFindPictureWindow()
{
    // A hidden window still exists with its text and options, so it is shown again instead of
    // being built anew.
    if (runtime::IsWindow(WindowFindPicture)) {
        runtime::HideWindow(WindowFindPicture, 0);
        runtime::ActivateWindow(WindowFindPicture);
        return;
    }
    // Zero fails the test of the position below, so the window is centred when the settings file
    // cannot be opened.
    std::int64_t x = 0;
    std::int64_t y = 0;
    PreferencesFile file;
    if (OpenSettingsFile(file)) {
        x = ReadSetting(file, SettingPicFindX);
        y = ReadSetting(file, SettingPicFindY);
        ClosePreferences(file);
    }
    int flags = runtime::WindowToolWindow | runtime::WindowSystemMenu;
    if (!(x > 0 && y > PlacementTopMargin && x + PlacementWidth <= runtime::DesktopWidth() &&
          y + PlacementHeight <= runtime::DesktopHeight()))
        flags |= runtime::WindowWindowCentered;
    if (!runtime::OpenWindow(WindowFindPicture, static_cast<int>(x), static_cast<int>(y), WindowWidth, WindowHeight,
                             LookupText("Find", "FindPictureRecord"), flags, WindowMain))
        return;
    // The current control list is kept and set back after the controls are made, so that controls
    // created later do not go into this window.
    const runtime::ControlList list = runtime::GetControlList();
    runtime::UseWindowControls(WindowFindPicture);
    CreatePictureFindControls();
    runtime::SetControlList(list);
    runtime::SetControlFont(ControlPicFindText, FontTahoma10);
    runtime::SetControlState(ControlPicFindName, 1);
    runtime::SetControlState(ControlPicFindStartingWith, 1);
    // There is nothing to step through yet. FindPictures enables Next when it has more than one
    // hit, and Prev is enabled by the first step forward.
    runtime::DisableControl(ControlPicFindPrev, 1);
    runtime::DisableControl(ControlPicFindNext, 1);
    runtime::SetControlFocus(ControlPicFindText);
    AddPictureFindShortcuts();
    runtime::ActivateWindow(WindowFindPicture);
}

void FindPictures()
{
    if (!runtime::IsWindow(WindowFindPicture))
        return;
    const std::string text = platform::TrimBlanks(runtime::GetControlText(ControlPicFindText));
    if (text.empty())
        return;
    // Showing a hit changes the picture in the maintenance view, which must not happen while a
    // record is being edited. The test stands before the query, so the former hits stay untouched.
    if (IsEditLockHeld() || PictureForm.PictureMode != PictureModeViewing) {
        TellPictureFinder("FindLock", runtime::MessageIconWarning);
        return;
    }
    const int how = IsControlChecked(ControlPicFindStartingWith) ? FindHowStartingWith
                    : IsControlChecked(ControlPicFindAnywhere)   ? FindHowAnywhere
                                                                 : FindHowWholeName;
    const int what = IsControlChecked(ControlPicFindName)      ? PictureFindName
                     : IsControlChecked(ControlPicFindCaption) ? PictureFindCaption
                                                               : PictureFindPhoto;
    runtime::BeginWaitCursor();
    // The ids are gathered in a local list, so a query that fails part-way leaves FoundPictureIds
    // as the last completed find set it.
    std::vector<std::int64_t> hits;
    const int run = RunDatabaseQuery(
        DbMain, PictureFindQuery(static_cast<int>(PictureForm.PictureLibrary), PrepareFindText(text, how), what));
    while (run && NextDatabaseRow(DbMain))
        hits.push_back(DatabaseColumnQuad(DbMain, 0));
    // The error text has to be read before the query is finished. A loop that ended on an error
    // looks the same as one that ran out of rows.
    const int ok = run && DatabaseErrorText(DbMain).empty();  // a search broken off part-way failed
    FinishDatabaseQuery(DbMain);
    runtime::EndWaitCursor();
    if (!ok) {
        TellPictureFinder("SQLError", runtime::MessageIconError);
    } else if (hits.empty()) {
        // The -1 is no picture's id but a mark that StepFoundPicture tests for.
        FoundPictureIds.assign(1, -1);
        TellPictureFinder("PicNotFound", runtime::MessageIconWarning);
    } else {
        // The list must be in place before ShowFoundPicture, which takes the id from it.
        FoundPictureIds = std::move(hits);
        ShowFoundPicture(0);
        // ShowFoundPicture leaves the old position when the first hit is gone from the library's
        // list. Setting 0 here makes the next step go to hit 1 of the new list in that case as
        // well.
        PictureState.FoundPictureIndex = 0;
        runtime::DisableControl(ControlPicFindNext, FoundPictureIds.size() > 1 ? 0 : 1);
    }
    // The maintenance view becomes current after each of the three outcomes, also after an error
    // or a find without hits.
    SelectMaintenanceView();
}

void FindNextPicture()
{
    StepFoundPicture(1);
}

void FindPreviousPicture()
{
    StepFoundPicture(-1);
}

void DisableFindPicturePrevNext()
{
    // Only the buttons change: the hits and the position are kept until the next find replaces
    // them.
    runtime::DisableControl(ControlPicFindPrev, 1);
    runtime::DisableControl(ControlPicFindNext, 1);
    runtime::SetControlFocus(ControlPicFindText);
}

void CloseFindPictureWindow()
{
    if (!runtime::IsWindow(WindowFindPicture))
        return;
    PreferencesFile file;
    if (OpenSettingsFile(file)) {
        // The position can be read only while the window exists, so it is written before the
        // window is discarded. If the settings file cannot be opened, the window closes all the
        // same.
        WriteSetting(file, SettingPicFindX, runtime::WindowX(WindowFindPicture));
        WriteSetting(file, SettingPicFindY, runtime::WindowY(WindowFindPicture));
        ClosePreferences(file);
    }
    DiscardFindPictureWindow();
}

void HideFindPictureWindow()
{
    // The window is kept, not closed, so its text, options and place are still there when
    // OpenFindPictureWindow shows it again.
    if (runtime::IsWindow(WindowFindPicture))
        runtime::HideWindow(WindowFindPicture, 1);
}

void DiscardFindPictureWindow()
{
    if (!runtime::IsWindow(WindowFindPicture))
        return;
    // The shortcuts are removed while the window still exists, and the next opening adds them
    // anew.
    runtime::RemoveAllKeyboardShortcuts(WindowFindPicture);
    runtime::CloseWindow(WindowFindPicture);
}

int IsFindPictureWindowActive()
{
    return runtime::IsWindow(WindowFindPicture) && runtime::GetActiveWindow() == WindowFindPicture;
}
