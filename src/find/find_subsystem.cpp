// The plug-in record of finding and selecting plants, its dispatch rows and the hooks it names.
#include "find/find_subsystem.h"

#include "database/database_connections.h"
#include "find/find_numbers.h"
#include "find/find_plant_window.h"
#include "find/find_state.h"
#include "find/free_text_window.h"
#include "find/plant_selector.h"
#include "find/select_view_controls.h"
#include "find/select_view_layout.h"
#include "find/selector_results.h"
#include "frame/context_help.h"
#include "frame/control_dispatch.h"
#include "frame/control_helpers.h"
#include "frame/event_loop.h"
#include "frame/menu_dispatch.h"
#include "frame/menu_numbers.h"
#include "frame/preferences_file.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "frame/window_numbers.h"
#include "lists/list_adding.h"
#include "lookup/colour_chooser_window.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/splitters.h"
#include "mainwindow/view_builders.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/windows.h"

namespace {

using runtime::EventTypeChange;
using runtime::EventTypeFocus;
using runtime::EventTypeLeftClick;
using runtime::EventTypeLeftDoubleClick;
using runtime::EventTypeRightClick;

// 1 unless the picture maintenance view is current (whose find command is the picture find's).
int PlantFindServesView()
{
    return SessionState.CurrentView != ViewPictureMaintenance;
}

const MenuDispatchRow kFindMenuRows[] = {
    {MenuFind, OpenFindPlantWindow, 0, PlantFindServesView},
    {MenuFindFirst, FindPlants, 0, IsFindPlantWindowActive},
    {MenuFindNext, FindNextPlant, 0, IsFindPlantWindowActive},
    {MenuFindPrevious, FindPreviousPlant, 0, IsFindPlantWindowActive},
    {MenuRunSelector, RunPlantSelectorForUser, 0},
    {MenuSelectorReturn, RunSelectorOnReturn, 0},
    {MenuResultCopyName, CopySelectedResultName, 0},
    {MenuResultAddtoList, AddSelectedResultToActiveList, 0},
    {MenuResultAddalltoList, AddAllResultsToActiveList, 0},
    {MenuAddalltoList, AddAllResultsToActiveList, 0},
    {MenuResultShowPlant, ShowPlantOfResult, 0},
    {MenuFreeTextSearch, BuildFreeTextCondition, 0},
};

// The focus on the free-text field goes to the botanical-name field, then the options open.
void OpenFreeTextFromField()
{
    runtime::SetControlFocus(ControlSelectBotanicalName);
    OpenFreeTextOptionsWindow();
}

const ControlDispatchRow kFindControlRows[] = {
    {WindowMain, ControlButtonFind, DispatchAnyType, OpenFindPlantWindow, 0, PlantFindServesView},
    {WindowFindPlant, ControlFindRecord, DispatchAnyType, FindPlants, 0},
    {WindowFindPlant, ControlFindPrev, DispatchAnyType, FindPreviousPlant, 0},
    {WindowFindPlant, ControlFindNext, DispatchAnyType, FindNextPlant, 0},
    {WindowFindPlant, ControlFindClose, DispatchAnyType, HideFindPlantWindow, 0},
    {WindowFindPlant, ControlFindSynonyms, DispatchAnyType, SaveFindOptions, 0},
    {WindowFindPlant, ControlFindBotanical, DispatchAnyType, SaveFindOptions, 0},
    {WindowFindPlant, ControlFindCommon, DispatchAnyType, SaveFindOptions, 0},
    {WindowFindPlant, ControlFindEither, DispatchAnyType, SaveFindOptions, 0},
    {WindowFindPlant, ControlFindStartingWith, DispatchAnyType, SaveFindOptions, 0},
    {WindowFindPlant, ControlFindAnywhere, DispatchAnyType, SaveFindOptions, 0},
    {WindowFindPlant, ControlFindWholeName, DispatchAnyType, SaveFindOptions, 0},
    {WindowFindPlant, ControlFindText, EventTypeChange, DisableFindPrevNext, 0},
    {WindowMain, ControlSelectSearch, DispatchAnyType, RunPlantSelectorForUser, 0},
    {WindowMain, ControlSelectClear, DispatchAnyType, ClearSelectorCriteria, 0},
    {WindowMain, ControlSelectPoisonousYes, DispatchAnyType, UncheckYesNoPartner, 0},
    {WindowMain, ControlSelectPoisonousNo, DispatchAnyType, UncheckYesNoPartner, 0},
    {WindowMain, ControlSelectSpinyYes, DispatchAnyType, UncheckYesNoPartner, 0},
    {WindowMain, ControlSelectSpinyNo, DispatchAnyType, UncheckYesNoPartner, 0},
    {WindowMain, ControlSelectInvasiveYes, DispatchAnyType, UncheckYesNoPartner, 0},
    {WindowMain, ControlSelectInvasiveNo, DispatchAnyType, UncheckYesNoPartner, 0},
    {WindowMain, ControlSelectFreeText, EventTypeFocus, OpenFreeTextFromField, 0},
    {WindowMain, ControlSelectLeafColourPick, EventTypeLeftClick, PickColourForCombo, ControlSelectLeafColour},
    {WindowMain, ControlSelectFlowerColourPick, EventTypeLeftClick, PickColourForCombo, ControlSelectFlowerColour},
    {WindowMain, ControlSelectFruitColourPick, EventTypeLeftClick, PickColourForCombo, ControlSelectFruitColour},
    {WindowMain, ControlSelectStemColourPick, EventTypeLeftClick, PickColourForCombo, ControlSelectStemColour},
    {WindowMain, ControlResultsList, EventTypeLeftDoubleClick, ShowPlantOfResult, 0},
    {WindowMain, ControlResultsList, EventTypeRightClick, ShowResultsPopupMenu, 0},
    {WindowFreeTextOptions, ControlFreeTextText, EventTypeChange, CopyFreeTextToField, 0},
    {WindowFreeTextOptions, ControlFreeTextClear, DispatchAnyType, ClearFreeTextOptions, 0},
    {WindowFreeTextOptions, ControlFreeTextCancel, DispatchAnyType, CancelFreeTextOptions, 0},
    {WindowFreeTextOptions, ControlFreeTextOK, DispatchAnyType, BuildFreeTextCondition, 0},
};

const WindowDispatchRow kFindWindowRows[] = {
    {runtime::EventKindCloseWindow, WindowFindPlant, CloseFindPlantWindow},
    {DispatchCloseDialog, WindowFindPlant, HideFindPlantWindow},
    {runtime::EventKindCloseWindow, WindowFreeTextOptions, CancelFreeTextOptions},
};

// The rows of the finder, the selector (with its colour buttons), the free-text window and the
// results panel; the close icon of the results panel; the selector's part in Add to list.
void AddFindDispatchRows()
{
    AddMenuDispatchRows(kFindMenuRows);
    AddControlDispatchRows(kFindControlRows);
    AddWindowDispatchRows(kFindWindowRows);
    SetPanelCloseOperation(ControlResultsClose, CloseSelectorResultsPanel);
    SetListPlantNameSource(ViewSelectPlants, ResultNameForList);
}

// Before each main-window control event: the Return shortcut of the selector's fields follows
// their focus, and an emptied Selected set is left once the edit lock is released.
void BeforeControlEvent(int window, int control, int eventType)
{
    SettleSelectedSetAfterEdit();
    if (window == WindowMain)
        SetSelectReturnShortcut(control, eventType);
}

// Before each menu event: an emptied Selected set is left once the edit lock is released.
void BeforeMenuEvent(int)
{
    SettleSelectedSetAfterEdit();
}

// At exit: the results panel (its column widths) and the find window (its position).
void CloseFindWindowsBeforeExit()
{
    CloseSelectorResultsPanel();
    CloseFindPlantWindow();
}

// The main database closes: the results panel is freed without keeping its column widths.
void DiscardResultsOnDatabaseClose(int connection)
{
    if (connection == DbMain)
        DiscardSelectorResultsPanel();
}

// Whether the options window closed the results panel and the selector runs again afterwards.
int RerunSelectorAfterOptions = 0;

// The options window changes the small-screen mode: the results panel closes before the main
// window is made again and the selector runs again afterwards, in the new layout.
void ApplyFindOptions(int stage, const OptionChanges& changes)
{
    if (stage == OptionStageClose) {
        RerunSelectorAfterOptions = changes.smallScreen && runtime::IsControl(ControlResultsPane);
        if (RerunSelectorAfterOptions)
            CloseSelectorResultsPanel();
    } else if (stage == OptionStageReload && RerunSelectorAfterOptions) {
        RerunSelectorAfterOptions = 0;
        RunPlantSelector();
    }
}

// A plant record was saved or deleted: the selector's results follow it.
void RefreshResultsAfterPlantChange(std::int64_t savedRowid, int)
{
    RefreshSelectorResults(savedRowid);
}

// An import wrote or deleted plant records: a shown results list is made again (1 when the
// selector ran, making the Selected set again).
int RerunSelectorAfterImport(const ImportChanges& changes)
{
    return changes.plantRows ? RerunSelectorWhenShown() : 0;
}

// The select plants view, shown after a switch, starts with the focus in the botanical name.
void FocusSelectViewWhenShown(int view)
{
    if (view == ViewSelectPlants)
        runtime::SetControlFocus(ControlSelectBotanicalName);
}

// At exit: the selector's three options.
void WriteSelectorOptions(PreferencesFile& file)
{
    WriteSetting(file, SettingSelectCultivars, IsControlChecked(ControlSelectIncludeCultivars));
    WriteSetting(file, SettingSelectSynonyms, IsControlChecked(ControlSelectIncludeSynonyms));
    WriteSetting(file, SettingSelectNearColours, IsControlChecked(ControlSelectNearColours));
}

// The select plants view with its tab, after the views built before it.
void BuildSelectViewWithTab()
{
    AddFixedViewTab(ViewSelectPlants, "Select plants", ImageTabSelect);
    BuildSelectView();
}

// The find windows that have a topic page of their own.
const WindowHelpTopic kHelpTopics[] = {
    {WindowFreeTextOptions, "html\\selectingplants.htm"},
    {WindowFindPlant, "html\\findplant.htm"},
};

// The topic page of `window` when it is one of the find windows, else nullptr.
const char* FindHelpTopic(int window)
{
    return FindWindowHelpTopic(kHelpTopics, window);
}

}  // namespace

const Subsystem FindSubsystem = {
    .name = "find",
    .addDispatchRows = AddFindDispatchRows,
    .buildOnMainWindow = BuildSelectViewWithTab,
    .startOnMainWindow = ResetFindState,
    .layoutPanes = LayoutSelectViewAndResults,
    .afterViewSwitch = FocusSelectViewWhenShown,
    .beforeControlEvent = BeforeControlEvent,
    .beforeMenuEvent = BeforeMenuEvent,
    .beforeExit = CloseFindWindowsBeforeExit,
    .writeExitSettings = WriteSelectorOptions,
    .onWindowReset = CentreFindPlantWindow,
    .onDatabaseClose = DiscardResultsOnDatabaseClose,
    .applyOptions = ApplyFindOptions,
    .contextHelpTopic = FindHelpTopic,
    .onPlantRecordsChanged = RefreshResultsAfterPlantChange,
    .refreshAfterImport = RerunSelectorAfterImport,
};
