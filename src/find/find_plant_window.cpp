// Window 17 and the plant finder (see find_plant_window.h).
#include "find/find_plant_window.h"

#include <cstdio>
#include <string>
#include <vector>

#include "find/find_conditions.h"
#include "find/find_numbers.h"
#include "find/find_state.h"
#include "find/plant_jumps.h"
#include "frame/control_helpers.h"
#include "frame/frame_numbers.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/preferences_file.h"
#include "frame/settings_keys.h"
#include "frame/window_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "platform/text_utf8.h"
#include "plants/plant_history.h"
#include "plants/plant_name_index.h"
#include "plants/plant_state.h"
#include "plants/plants_numbers.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "runtime/controls.h"
#include "runtime/fonts.h"
#include "runtime/keys.h"
#include "runtime/numbers.h"
#include "runtime/requesters.h"
#include "runtime/shortcuts.h"
#include "runtime/windows.h"

namespace {

constexpr int WindowWidth = 470;
// The height leaves 7 pixels below the lowest controls, which end at 128, and the width leaves 10
// to the right of the button column, which ends at 460.
constexpr int WindowHeight = 135;
// A saved position is used only when this area from it fits on the desktop.
constexpr int PlacementWidth = 430;
constexpr int PlacementHeight = 155;
// The saved top edge must lie below this margin. On a desktop of 1920 by 1080, x from 1 to 1490
// and y from 21 to 925 are accepted; anything else centres the window.
constexpr int PlacementTopMargin = 20;

// The options of the two groups with their setting values.
const int kWhatOptions[] = {ControlFindBotanical, ControlFindCommon, ControlFindEither};
// The order in both arrays must follow the FindWhat and FindHow constants: ChosenOption returns
// index + 1, and the settings are turned back into an option with value - 1.
const int kHowOptions[] = {ControlFindStartingWith, ControlFindAnywhere, ControlFindWholeName};

// The value (1 to 3) of the chosen option of `group`, 0 when none is chosen.
template <std::size_t N>
int ChosenOption(const int (&group)[N])
{
    // The first checked option wins, so with the third one checked the index 2 gives 3, which is
    // FindWhatEither or FindHowWholeName.
    for (std::size_t i = 0; i < N; ++i)
        if (IsControlChecked(group[i]))
            return static_cast<int>(i) + 1;
    return 0;
}

// A pattern of the finder's condition as LIKE reads it: its doubled apostrophes made single.
std::string UndoubleApostrophes(const std::string& pattern)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The first apostrophe of a pair is copied and the second skipped, so "O''Brien%" becomes
        // "O'Brien%". Four in a row become two, and a single one stays as it is.
        text += pattern[i];
        if (pattern[i] == '\'' && i + 1 < pattern.size() && pattern[i + 1] == '\'')
            ++i;
    }
    return text;
}

// The message boxes of the finder, titled "Find Record".
void TellFinder(const char* key, int icon)
{
    runtime::MessageRequester(LookupText("Msg", "FindRecord"), LookupText("Msg", key),
                              runtime::MessageButtonsOk | icon);
}

// The controls of window 17, in creation order; the frame between the option groups ends the
// first group.
void CreateFindControls()
{
    runtime::CreateText(runtime::FreeNumber, 10, 6, 290, 16, LookupText("Find", "PartOrAll"));
    runtime::CreateTextField(ControlFindText, 10, 24, 295, 22, "");
    runtime::CreateOption(ControlFindBotanical, 20, 68, 125, 16, LookupText("Find", "BotanicalName"));
    runtime::CreateOption(ControlFindCommon, 20, 86, 125, 16, LookupText("PM", "CommonName"));
    runtime::CreateOption(ControlFindEither, 20, 104, 125, 16, LookupText("Find", "Either"));
    // The frame is created after its three options although it surrounds them: it spans 50 to 128
    // downwards, and the options sit at 68, 86 and 104.
    runtime::CreateFrame(runtime::FreeNumber, 10, 50, 145, 78, LookupText("Find", "Find"));
    runtime::CreateOption(ControlFindStartingWith, 170, 68, 130, 16, LookupText("Find", "StartingWith"));
    runtime::CreateOption(ControlFindAnywhere, 170, 86, 130, 16, LookupText("Find", "anywhere"));
    runtime::CreateOption(ControlFindWholeName, 170, 104, 130, 16, LookupText("Find", "WholeName"));
    runtime::CreateFrame(runtime::FreeNumber, 160, 50, 145, 78, LookupText("Find", "How"));
    runtime::CreateButton(ControlFindRecord, 320, 8, 140, 26, LookupText("Find", "FindRecord"));
    runtime::CreateButton(ControlFindPrev, 320, 40, 68, 24, LookupText("Find", "FindPrev"));
    runtime::CreateButton(ControlFindNext, 392, 40, 68, 24, LookupText("Find", "FindNext"));
    runtime::CreateButton(ControlFindClose, 320, 102, 140, 26, LookupText("Btn", "Close"));
    runtime::CreateCheckBox(ControlFindSynonyms, 320, 74, 140, 20, LookupText("Find", "IncludeSynonyms"));
}

// The options of window 17 from group `Config`; none is chosen when the file does not open or
// a value lies outside 1 to 3.
void ApplyFindOptionsFromSettings()
{
    PreferencesFile file;
    // Without the settings file the controls stay as created, and ChosenOption then gives 0 for
    // both groups.
    if (!OpenSettingsFile(file))
        return;
    const std::int64_t synonyms = ReadSetting(file, SettingFindSynonyms);
    const std::int64_t what = ReadSetting(file, SettingFindWhat);
    const std::int64_t how = ReadSetting(file, SettingFindHow);
    ClosePreferences(file);
    runtime::SetControlState(ControlFindSynonyms, synonyms == 1 ? 1 : 0);
    // The range test also guards the array index: 3 picks element 2, while 0 or 4 would reach
    // outside the array.
    if (what >= 1 && what <= 3)
        runtime::SetControlState(kWhatOptions[what - 1], 1);
    if (how >= 1 && how <= 3)
        runtime::SetControlState(kHowOptions[how - 1], 1);
    // This mirrors what SaveFindOptions does when the user changes an option, so the box starts in
    // the right state.
    runtime::DisableControl(ControlFindSynonyms, what == FindWhatCommon ? 1 : 0);
}

// The shortcuts of window 17.
void AddFindShortcuts()
{
    // Letter keys are reckoned as an offset from KeyA, so C is KeyA + 2.
    const int letterC = runtime::KeyA + ('C' - 'A');
    const int letterF = runtime::KeyA + ('F' - 'A');
    const int letterN = runtime::KeyA + ('N' - 'A');
    const int letterP = runtime::KeyA + ('P' - 'A');
    runtime::AddKeyboardShortcut(WindowFindPlant, runtime::ModifierAlt | letterC, MenuCloseDialog);
    runtime::AddKeyboardShortcut(WindowFindPlant, runtime::ModifierAlt | letterF, MenuFindFirst);
    // Return raises the same event as Alt+F, so typing a name and pressing Return starts the find.
    runtime::AddKeyboardShortcut(WindowFindPlant, runtime::KeyReturn, MenuFindFirst);
    runtime::AddKeyboardShortcut(WindowFindPlant, runtime::ModifierAlt | letterN, MenuFindNext);
    runtime::AddKeyboardShortcut(WindowFindPlant, runtime::ModifierAlt | letterP, MenuFindPrevious);
    runtime::AddKeyboardShortcut(WindowFindPlant, runtime::KeyF1, MenuContextHelp);
}

// Shows hit `index` of the last find as a record of all records: switches to all records when
// another set is current, sets its position, shows the plant, pushes the history and selects a
// record view. Returns 1, or 0 when the plant is no longer among all records (nothing shown).
int ShowFoundPlant(std::int64_t index)
{
    // The lookup comes before any change, so when the plant is gone the record set, its position,
    // the history and the current hit all stay as they were. StepFoundPlant relies on this to go
    // on from the same place.
    const std::int64_t position = FindRecordInSet(RecordSetAll, FindState.FoundPlantIds[index]);
    if (position < 0)
        return 0;
    if (PlantViewState.CurrentRecordSet != RecordSetAll)
        SwitchRecordSet(ControlDataSetAll);
    // The position must be set before ShowPlantRecord is called with StepCurrent, which takes no
    // plant id and so depends on the set's position.
    RecordSetPositions[RecordSetAll] = position;
    FindState.FoundPlantIndex = index;
    ShowPlantRecord(RecordSetAll, StepCurrent);
    PushPlantHistory();
    SelectDefaultRecordView();
    return 1;
}

// Sets the step buttons for the hit shown: Next while a later hit exists, Prev while an earlier
// one exists.
void SetStepButtons()
{
    // The size is made signed before 1 is taken off, so an empty list gives -1 and not a huge
    // number.
    const std::int64_t last = static_cast<std::int64_t>(FindState.FoundPlantIds.size()) - 1;
    if (!runtime::IsWindow(WindowFindPlant))
        return;
    // With three hits, index 0 enables Next alone, index 1 enables both and index 2 enables Prev
    // alone. The list holding just the -1 marker disables both.
    runtime::DisableControl(ControlFindNext, FindState.FoundPlantIndex < last ? 0 : 1);
    runtime::DisableControl(ControlFindPrev, FindState.FoundPlantIndex > 0 ? 0 : 1);
}

// 1 when the last find has hits to step through.
int HasFoundPlants()
{
    // A find without result leaves the single entry -1, and before the first find the list may be
    // empty; both count as no hits.
    return !FindState.FoundPlantIds.empty() && FindState.FoundPlantIds[0] >= 1;
}

// Steps by `direction` (1 or -1) to the next hit whose plant is still among all records and
// shows it. Hits whose plant is gone are dropped from the hits and reported once.
void StepFoundPlant(int direction)
{
    if (RefuseJumpUnderEditLock() || !HasFoundPlants())
        return;
    std::vector<std::int64_t>& hits = FindState.FoundPlantIds;
    int gone = 0;
    for (;;) {
        // FoundPlantIndex still names the last hit shown, as ShowFoundPlant moves it only on
        // success. Running past either end leaves the loop with that hit still on view.
        const std::int64_t next = FindState.FoundPlantIndex + direction;
        if (next < 0 || next >= static_cast<std::int64_t>(hits.size()))
            break;
        if (ShowFoundPlant(next)) {
            SetStepButtons();
            break;
        }
        // Going forward, the erase moves the following hit into the same place, so the next round
        // tries the same index: with 5, 8, 9 at index 0 and 8 gone, index 1 then holds 9. Going
        // back, the hit on view itself slides down by one, so the index must follow or the next
        // round would try the wrong hit.
        hits.erase(hits.begin() + next);
        if (direction < 0)
            FindState.FoundPlantIndex -= 1;
        ++gone;
    }
    // The list can run empty when FindPlants starts the stepping at -1 and no hit is left among
    // all records; the marker is put back so that HasFoundPlants says no.
    if (hits.empty())
        hits.assign(1, -1);
    // The same case leaves the index at -1, which is no valid position once the stepping is over.
    if (FindState.FoundPlantIndex < 0)
        FindState.FoundPlantIndex = 0;
    // The message waits until the loop is over, so several dropped hits are told in one box. The
    // buttons are set again because the loop may have ended without showing a hit, with the list
    // now shorter.
    if (gone) {
        TellFinder("ErrorPMRecord", runtime::MessageIconInformation);
        SetStepButtons();
    }
}

}  // namespace

void OpenFindPlantWindow()
{
    // A window that was hidden still exists, so it is brought back with its text and options as
    // they were and nothing is read from the settings again.
    if (runtime::IsWindow(WindowFindPlant)) {
        runtime::HideWindow(WindowFindPlant, 0);
        runtime::ActivateWindow(WindowFindPlant);
        return;
    }
    // The zeros stand when the settings file does not open; they fail the test x > 0 below, and
    // the window is centred.
    std::int64_t x = 0;
    std::int64_t y = 0;
    PreferencesFile file;
    if (OpenSettingsFile(file)) {
        x = ReadSetting(file, SettingPMFindX);
        y = ReadSetting(file, SettingPMFindY);
        ClosePreferences(file);
    }
    int flags = runtime::WindowToolWindow | runtime::WindowSystemMenu;
    if (!(x > 0 && y > PlacementTopMargin && x + PlacementWidth <= runtime::DesktopWidth() &&
          y + PlacementHeight <= runtime::DesktopHeight()))
        flags |= runtime::WindowWindowCentered;
    if (!runtime::OpenWindow(WindowFindPlant, static_cast<int>(x), static_cast<int>(y), WindowWidth, WindowHeight,
                             LookupText("Find", "FindPlantRecord"), flags, WindowMain))
        return;
    // The current control list is kept and set again after the controls are created, so that
    // controls created later do not land in this window.
    const runtime::ControlList list = runtime::GetControlList();
    runtime::UseWindowControls(WindowFindPlant);
    CreateFindControls();
    runtime::SetControlList(list);
    runtime::SetControlFont(ControlFindText, FontVerdana10);
    // Both step buttons start disabled even when FindState still holds the hits of an earlier
    // find.
    runtime::DisableControl(ControlFindPrev, 1);
    runtime::DisableControl(ControlFindNext, 1);
    runtime::SetControlFocus(ControlFindText);
    AddFindShortcuts();
    // The options can be applied only now, as this sets the state of controls that must already
    // exist.
    ApplyFindOptionsFromSettings();
    runtime::ActivateWindow(WindowFindPlant);
}

// Searches without showing anything: the result is 1 when the search ran, even with no hits, and 0
// when it failed. The ids of an earlier call are cleared first in every case.
int FindPlantIds(const std::string& text, int what, int how, int synonyms, std::vector<std::int64_t>& ids)
{
    ids.clear();
    const std::string trimmed = platform::TrimBlanks(text);
    // Blank text must stop here, because PrepareFindText would turn it into "%" or "%%", which is
    // no longer empty and matches every name.
    if (trimmed.empty())
        return 1;
    // The terms come in the form meant for SQL text: "O'Brien" with starting with becomes
    // "O''Brien%".
    const std::vector<FindConditionTerm> terms =
        FindConditionTerms(PrepareFindText(trimmed, how), what, how, synonyms);
    std::vector<PlantNameTerm> nameTerms;
    for (const FindConditionTerm& term : terms) {
        // FindConditionTerms uses three column names, so what is neither Name nor Common_name is
        // the synonym column.
        const int column = term.column == "Name"          ? PlantNameColumnName
                           : term.column == "Common_name" ? PlantNameColumnCommon
                                                          : PlantNameColumnSynonym;
        // The patterns are handed over as values and not inside an SQL literal, so the doubling is
        // taken back, for the exception pattern as well. The grouped mark matters only to the
        // written SQL and is left behind.
        nameTerms.push_back({column, UndoubleApostrophes(term.pattern), UndoubleApostrophes(term.unless)});
    }
    std::string error;
    if (!FindPlantsByName(nameTerms, ids, error)) {
        // The details go to the error stream, while the caller decides whether to tell the user.
        std::fprintf(stderr, "Florivane2: the plant names cannot be searched: %s\n", error.c_str());
        return 0;
    }
    return 1;
}

void FindPlants()
{
    if (RefuseJumpUnderEditLock() || !runtime::IsWindow(WindowFindPlant))
        return;
    const std::string text = platform::TrimBlanks(runtime::GetControlText(ControlFindText));
    // An empty field ends the find without a message, and the hits of the last find stay in place.
    if (text.empty())
        return;
    // The hits are collected in a local list, so a failed search leaves those of the last find
    // untouched.
    std::vector<std::int64_t> hits;
    if (!FindPlantIds(text, ChosenOption(kWhatOptions), ChosenOption(kHowOptions),
                      IsControlChecked(ControlFindSynonyms), hits)) {
        TellFinder("SQLError", runtime::MessageIconError);
        return;
    }
    if (hits.empty()) {
        // The marker replaces the old hits, so Next and Previous do nothing until another find
        // succeeds.
        FindState.FoundPlantIds.assign(1, -1);
        TellFinder("PlantNotFound", runtime::MessageIconInformation);
        return;
    }
    FindState.FoundPlantIds = std::move(hits);
    FindState.FoundPlantIndex = 0;
    if (!ShowFoundPlant(0)) {
        // The first hit is not among all records: step on to the first that is.
        FindState.FoundPlantIndex = -1;
        // Stepping forward from -1 tries index 0 once more, drops it as gone and goes on. With
        // hits 7 and 12 and 7 gone, 12 moves to index 0 and is shown, and the user is told once
        // that a record is missing.
        StepFoundPlant(1);
        return;
    }
    runtime::DisableControl(ControlFindNext, FindState.FoundPlantIds.size() > 1 ? 0 : 1);
}

void FindNextPlant()
{
    StepFoundPlant(1);
}

void FindPreviousPlant()
{
    // At the first hit the step would lead to -1, so the loop ends at once and the plant on view
    // stays.
    StepFoundPlant(-1);
}

void SaveFindOptions()
{
    if (!runtime::IsWindow(WindowFindPlant))
        return;
    // The hits belong to the options they were found with, so after a change stepping waits for a
    // new find.
    DisableFindPrevNext();
    const int common = IsControlChecked(ControlFindCommon);
    runtime::DisableControl(ControlFindSynonyms, common);
    // With no option chosen the last value of each group is saved, either and whole name, although
    // ChosenOption would give 0 for the same state.
    const int what = common ? FindWhatCommon : (IsControlChecked(ControlFindBotanical) ? FindWhatBotanical : FindWhatEither);
    const int how = IsControlChecked(ControlFindStartingWith) ? FindHowStartingWith
                    : IsControlChecked(ControlFindAnywhere) ? FindHowAnywhere
                                                             : FindHowWholeName;
    PreferencesFile file;
    if (OpenSettingsFile(file)) {
        WriteSetting(file, SettingFindWhat, what);
        WriteSetting(file, SettingFindHow, how);
        WriteSetting(file, SettingFindSynonyms, IsControlChecked(ControlFindSynonyms));
        ClosePreferences(file);
    }
    // The focus returns to the text field, so the user can type or press Return straight after
    // choosing an option.
    runtime::SetControlFocus(ControlFindText);
}

void DisableFindPrevNext()
{
    // This touches the buttons alone: the hits and the index stay in FindState.
    runtime::DisableControl(ControlFindPrev, 1);
    runtime::DisableControl(ControlFindNext, 1);
}

void CloseFindPlantWindow()
{
    if (!runtime::IsWindow(WindowFindPlant))
        return;
    PreferencesFile file;
    if (OpenSettingsFile(file)) {
        // The position must be read while the window still exists, hence before CloseWindow.
        // OpenFindPlantWindow tests it against the desktop when it is next used.
        WriteSetting(file, SettingPMFindX, runtime::WindowX(WindowFindPlant));
        WriteSetting(file, SettingPMFindY, runtime::WindowY(WindowFindPlant));
        ClosePreferences(file);
    }
    runtime::RemoveAllKeyboardShortcuts(WindowFindPlant);
    runtime::CloseWindow(WindowFindPlant);
}

void HideFindPlantWindow()
{
    // Hiding keeps the window, its controls and its shortcuts, and does not save the position;
    // OpenFindPlantWindow shows it again.
    if (runtime::IsWindow(WindowFindPlant))
        runtime::HideWindow(WindowFindPlant, 1);
}

int IsFindPlantWindowActive()
{
    // A hidden window still passes the first test, so the comparison with the active window
    // decides.
    return runtime::IsWindow(WindowFindPlant) && runtime::GetActiveWindow() == WindowFindPlant;
}

void CentreFindPlantWindow()
{
    if (!runtime::IsWindow(WindowFindPlant))
        return;
    // Half the difference of the outer widths is added to the main window's left edge: with the
    // main window at 100 and 1200 wide and this one 480 wide, x is 100 + 360 = 460. If the main
    // window is the narrower one, the difference is negative and the window sticks out equally on
    // both sides.
    const int x = runtime::WindowX(WindowMain) +
                  (runtime::WindowOuterWidth(WindowMain) - runtime::WindowOuterWidth(WindowFindPlant)) / 2;
    const int y = runtime::WindowY(WindowMain) +
                  (runtime::WindowOuterHeight(WindowMain) - runtime::WindowOuterHeight(WindowFindPlant)) / 2;
    runtime::ResizeWindow(WindowFindPlant, x, y, runtime::Unchanged, runtime::Unchanged);
}
