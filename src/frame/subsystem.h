// The plug-in record of a subsystem: what the frame and the main window ask of each part of the
// program at fixed moments (dispatch rows, building on the main window, events, exit, window
// reset, a database closing). The application lists the records once, in the order their hooks
// run; every hook may be null.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct PreferencesFile;

// Why the database files close and open again while the program runs.
constexpr int FilesSwitch = 1;   // the user chose other files in the open-database dialog
constexpr int FilesCompact = 2;  // the files are compacted and reopened

// The stages in which the options window applies its options (OptionStage…).
constexpr int OptionStageClose = 1;   // closes what the new layout makes again, remembering it
constexpr int OptionStageApply = 2;   // takes the new options into the views
constexpr int OptionStageReload = 3;  // fills and shows again what the first stage closed

// The record commands that a subsystem may take on a view of its own instead of the plant
// records (RecordCommand…): the Add, Edit and save/delete commands and the browsing commands.
constexpr int RecordCommandAdd = 1;
constexpr int RecordCommandEdit = 2;
constexpr int RecordCommandSaveOrDelete = 3;
constexpr int RecordCommandBrowse = 4;  // with its step: 1, -1, 100 or -100

// What an Apply or OK of the options window changed, besides the values of ConfigSettings.
struct OptionChanges {
    int thumbnailSize = 0;  // SmallThumbnails changed
    int smallScreen = 0;    // SmallScreen changed
    int backColour = 0;     // DataBackColour changed
};

// What a data import wrote into the open database, as counted rows (0: none of that kind).
struct ImportChanges {
    std::int64_t plantRows = 0;      // plant records written or deleted
    std::int64_t referenceRows = 0;  // references written
    std::int64_t pictureRows = 0;    // picture records written or deleted
};

struct Subsystem {
    const char* name;
    // Adds the subsystem's rows to the menu, control and window dispatch.
    void (*addDispatchRows)() = nullptr;
    // Builds the views and panes the subsystem shows in the main window's work area (the work
    // area is the creation list and must be left so).
    void (*buildOnMainWindow)() = nullptr;
    // Builds the panels the subsystem shows in the main window's side panel (the side panel is
    // the creation list and must be left so); `contentHeight` is the height of the work area.
    void (*buildOnSidePanel)(int contentHeight) = nullptr;
    // Runs once the main window is complete, before it is laid out: fills and shows what the
    // subsystem built.
    void (*startOnMainWindow)() = nullptr;
    // Lays out the panes of view `view` that the subsystem owns (nothing for a view of another).
    void (*layoutPanes)(int view) = nullptr;
    // The main window is about to show the view its tab bar names: closes what must not outlive
    // the view it leaves.
    void (*beforeViewSwitch)() = nullptr;
    // The main window shows view `view` after a switch, laid out: the subsystem whose view it is
    // puts the focus where the view starts (nothing for a view of another).
    void (*afterViewSwitch)(int view) = nullptr;
    // Runs before a control event of `control` in `window` of type `eventType` is dispatched.
    void (*beforeControlEvent)(int window, int control, int eventType) = nullptr;
    // Runs before menu event `event` is dispatched.
    void (*beforeMenuEvent)(int event) = nullptr;
    // Asked before the program ends: 1 to go on, 0 to keep the program running.
    int (*mayExit)() = nullptr;
    // Closes the windows and panels whose state is saved as they close, before the exit writes.
    void (*beforeExit)() = nullptr;
    // Writes the subsystem's keys of the settings file at exit into the open `file`.
    void (*writeExitSettings)(PreferencesFile& file) = nullptr;
    // The Reset window command: puts the subsystem's own windows back to their default places.
    void (*onWindowReset)() = nullptr;
    // Database connection `connection` is about to close: closes what shows its data.
    void (*onDatabaseClose)(int connection) = nullptr;
    // Asked before the database files close for a switch or a compaction: 1 to go on, 0 to keep
    // them open (the subsystem has told the user why).
    int (*mayCloseFiles)() = nullptr;
    // The database files are about to close for a switch or a compaction (`reason`, Files…):
    // closes the windows and panels that show their data and leaves the Selected and Listed sets.
    void (*beforeFilesClose)(int reason) = nullptr;
    // The database files are open again after a switch or a compaction (`reason`): fills and
    // shows again what the subsystem shows of them.
    void (*afterFilesOpen)(int reason) = nullptr;
    // The options window applies its options: `stage` is one of OptionStage…, run for every
    // subsystem in list order before the next stage begins.
    void (*applyOptions)(int stage, const OptionChanges& changes) = nullptr;
    // The context-help topic page of `window` when the subsystem owns that window, else nullptr.
    const char* (*contextHelpTopic)(int window) = nullptr;
    // The plant display changed: 1 after a plant was shown, 0 when it was emptied (no record to
    // show, or a new plant is being added).
    void (*onPlantShown)(int shown) = nullptr;
    // Plant record `name` was deleted (its row, list entries and references are gone): removes
    // what else the subsystem keeps of it.
    void (*onPlantDeleted)(const std::string& name) = nullptr;
    // A plant record was saved (`savedRowid` its rowid, `renamed` 1 when its name changed) or
    // deleted (`savedRowid` -1, after the record sets dropped it): the subsystem shows again
    // what it shows of the plant records.
    void (*onPlantRecordsChanged)(std::int64_t savedRowid, int renamed) = nullptr;
    // The plant record at `position` of the Listed set is shown: the subsystem marks that entry.
    void (*onListedEntryShown)(std::int64_t position) = nullptr;
    // Record command `command` (RecordCommand…, `step` for browsing) while no plant is added or
    // edited: 1 when the current view is the subsystem's and it did the command, else 0.
    int (*takeRecordCommand)(int command, int step) = nullptr;
    // A data import changed the open database (`changes`), the record sets already loaded again
    // when plant records changed: the subsystem shows again what it shows of the changed
    // records. Returns 1 when it made the Selected set again, else 0.
    int (*refreshAfterImport)(const ImportChanges& changes) = nullptr;
};

// Makes `list` (of `count` records, kept by the caller for the whole process) the subsystems
// whose hooks the functions below run, in list order.
void SetSubsystems(const Subsystem* const* list, std::size_t count);
template <std::size_t N>
void SetSubsystems(const Subsystem* const (&list)[N])
{
    SetSubsystems(list, N);
}

// Forgets the subsystem list (tests).
void ClearSubsystems();

// The hooks of every listed subsystem, in list order.
void AddSubsystemDispatchRows();
void BuildSubsystemsOnMainWindow();
void BuildSubsystemsOnSidePanel(int contentHeight);
void StartSubsystemsOnMainWindow();
void LayoutSubsystemPanes(int view);
void NotifySubsystemsOfViewSwitch();
void NotifySubsystemsOfViewShown(int view);
void NotifySubsystemsOfControlEvent(int window, int control, int eventType);
void NotifySubsystemsOfMenuEvent(int event);
void CloseSubsystemsBeforeExit();
void WriteSubsystemExitSettings(PreferencesFile& file);
void ResetSubsystemWindows();
void NotifySubsystemsOfDatabaseClose(int connection);
void NotifySubsystemsOfPlantShown(int shown);
void NotifySubsystemsOfPlantDeleted(const std::string& name);
void NotifySubsystemsOfPlantRecordsChanged(std::int64_t savedRowid, int renamed);
void NotifySubsystemsOfListedEntryShown(std::int64_t position);
void CloseSubsystemsBeforeFilesClose(int reason);
void RefillSubsystemsAfterFilesOpen(int reason);
void ApplySubsystemOptions(int stage, const OptionChanges& changes);

// 1 when every subsystem lets the program end (asked in list order, stopping at the first that
// refuses), else 0.
int SubsystemsAllowExit();

// 1 when every subsystem lets the database files close for a switch or a compaction (asked in
// list order, stopping at the first that refuses), else 0.
int SubsystemsAllowFilesClose();

// 1 when a subsystem took record command `command` (with `step`) on its current view (asked in
// list order, stopping at the first that takes it), else 0.
int SubsystemTookRecordCommand(int command, int step);

// Runs every subsystem's refresh after an import (all of them, in list order): 1 when one of
// them made the Selected set again, else 0.
int RefreshSubsystemsAfterImport(const ImportChanges& changes);

// The context-help topic page of `window` from the first subsystem that owns it, or nullptr.
const char* SubsystemContextHelpTopic(int window);
