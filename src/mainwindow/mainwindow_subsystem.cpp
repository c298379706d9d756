// The main window's plug-in record and the hooks it names.
#include "mainwindow/mainwindow_subsystem.h"

#include "frame/context_help.h"
#include "frame/control_dispatch.h"
#include "frame/exit_program.h"
#include "frame/preferences_file.h"
#include "frame/settings_keys.h"
#include "mainwindow/layout_dispatch_rows.h"
#include "mainwindow/main_window_options.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/panel_toggles.h"

namespace {

// The Help button opens the start page of the help file; the Exit button ends the program.
void OpenHelpStartPage() { OpenHelpFile(""); }
void ExitWithoutRestart() { ExitProgram(0); }

const ControlDispatchRow kButtonPanelRows[] = {
    {WindowMain, ControlButtonHelp, DispatchAnyType, OpenHelpStartPage, 0},
    {WindowMain, ControlButtonExit, DispatchAnyType, ExitWithoutRestart, 0},
};

// The rows of the button panel's own commands, the panel toggles and the layout.
void AddMainWindowDispatchRows()
{
    AddControlDispatchRows(kButtonPanelRows);
    AddPanelCommandDispatchRows();
    AddLayoutDispatchRows();
}

}  // namespace

void WriteMainWindowExitSettings(PreferencesFile& file)
{
    WriteSetting(file, SettingMainSplitH1View0, ViewSplitterPositions[ViewPlantPage][1]);
    WriteSetting(file, SettingMainSplitH2View0, ViewSplitterPositions[ViewPlantPage][2]);
    WriteSetting(file, SettingMainSplitH1View1, ViewSplitterPositions[ViewDataView][1]);
    WriteSetting(file, SettingMainSplitH2View1, ViewSplitterPositions[ViewDataView][2]);
    WriteSetting(file, SettingMainSplitH1View2, ViewSplitterPositions[ViewSelectPlants][1]);
}

const Subsystem MainWindowSubsystem = {
    .name = "mainwindow",
    .addDispatchRows = AddMainWindowDispatchRows,
    .writeExitSettings = WriteMainWindowExitSettings,
    .applyOptions = ApplyMainWindowOptions,
};
