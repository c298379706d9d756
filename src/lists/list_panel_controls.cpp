// The plant-list panel of the side panel: the active list's name and plants, the list chooser,
// the count and the buttons that manage lists. Made hidden; the plant lists show and fill it.
#include "lists/list_panel_controls.h"

#include <string>

#include "frame/language_table.h"
#include "frame/program_state.h"
#include "lists/lists_numbers.h"
#include "mainwindow/app_images.h"
#include "mainwindow/main_window_geometry.h"
#include "mainwindow/control_making.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/view_builders.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/drawing.h"
#include "runtime/images.h"

namespace {

constexpr int CloseIconSize = 14;
constexpr int ListFlags = runtime::ListNoHeader | runtime::ListAlwaysShowSelection;

// The close icon: the normal face, the half of image 33 that starts at x 14, on the panel colour.
void DrawCloseIcon()
{
    if (!runtime::StartDrawing(runtime::CanvasOutput(ControlListPanelClose)))
        return;
    runtime::Box(0, 0, CloseIconSize, CloseIconSize, runtime::GetControlColour(ControlListPanel, runtime::ColourBack));
    runtime::DrawingMode(runtime::DrawingModeAlphaBlend);
    runtime::DrawAlphaImage(ImageCloseIcons, -CloseIconSize, 0);
    runtime::StopDrawing();
}

// The list chooser icon: the button face colour with the built-in list icon at (3, 16).
void DrawChooseIcon()
{
    if (!runtime::StartDrawing(runtime::CanvasOutput(ControlListChooseIcon)))
        return;
    runtime::Box(0, 0, 27, 32, static_cast<int>(SessionState.ColourBtnFace));
    const int icon = CatchBuiltinPicture(-1, "list_choose.png");
    if (icon >= 0) {
        runtime::DrawingMode(runtime::DrawingModeAlphaBlend);
        runtime::DrawAlphaImage(icon, 3, 16);
    }
    runtime::StopDrawing();
    if (icon >= 0)
        runtime::FreeImage(icon);
}

}  // namespace

void BuildListPanel(int contentHeight)
{
    runtime::CreateContainer(ControlListPanel, 0, 0, SidePanelWidth, contentHeight);
    runtime::HideControl(ControlListPanel, 1);

    runtime::CreateCanvas(ControlListPanelClose, SidePanelWidth - 15, 0, CloseIconSize, CloseIconSize);
    DrawCloseIcon();
    runtime::CreateCanvas(ControlListChooseIcon, 0, 0, 27, 32);
    DrawChooseIcon();
    runtime::CreateText(ControlListChooseTitle, 32, 16, SidePanelWidth - 34, 18, LookupText("List", "choose a List"));
    runtime::HideControl(ControlListChooseTitle, 1);
    MakeLabel(ControlListName, 32, 16, SidePanelWidth - 34, 18, "No List", FontArial8Bold);

    const int listWidth = SidePanelWidth - 5;
    runtime::CreateMultiColumnList(ControlListPlants, 2, 36, listWidth, contentHeight - 74, "", SidePanelWidth, ListFlags);
    runtime::AddControlColumn(ControlListPlants, -1, "", 0);
    runtime::SetControlFont(ControlListPlants, FontVerdana8);
    runtime::SetControlColour(ControlListPlants, runtime::ColourBack, static_cast<int>(ConfigSettings.DataBackColour));
    runtime::CreateMultiColumnList(ControlListChooser, 2, 36, listWidth, contentHeight - 74, "", listWidth, ListFlags);
    runtime::SetControlFont(ControlListChooser, FontArial8Bold);
    runtime::HideControl(ControlListChooser, 1);

    runtime::CreateText(ControlListCount, 5, contentHeight - 38, 100, 16, "");
    runtime::CreateButton(ControlListManage, 0, contentHeight - 20, 96, 20, LookupText("List", "manage lists"));
    runtime::CreateButton(ControlListNew, 97, contentHeight - 20, 96, 20, LookupText("List", "make new List"));
    runtime::CreateButton(ControlListDetail, SidePanelWidth - 98, contentHeight - 20, 96, 20,
                          LookupText("List", "listdetailbutton"));

    runtime::CloseControlList();
}
