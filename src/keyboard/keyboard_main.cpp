// Start-up, the event loop handing events to the dispatch rows, the pop-up menus, showing and
// hiding, "on top", placing and snapping of Keyvella's window.
#include "keyboard/keyboard_main.h"

#include "keyboard/command_line.h"
#include "keyboard/key_sets.h"
#include "keyboard/keyboard_dispatch.h"
#include "keyboard/keyboard_numbers.h"
#include "keyboard/keyboard_state.h"
#include "keyboard/keyboard_tray.h"
#include "keyboard/keyboard_window.h"
#include "keyboard/target_typing.h"
#include "keyboard/window_geometry.h"
#include "platform/system_open.h"
#include "runtime/runtime.h"
#include "runtime/tray_icon.h"

#include <QString>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Set by SIGTERM or SIGINT: the loop ends as after "Quit Keyvella".
volatile std::sig_atomic_t gEndRequested = 0;

// How often the loop looks whether the system asked the program to end.
constexpr int EndRequestPollMilliseconds = 200;

// The menu offsets on systems up to code 70 and above it.
constexpr int PopupOffsetXClassic = 220;
constexpr int PopupOffsetYClassic = 200;
constexpr int PopupOffsetXModern = 285;
constexpr int PopupOffsetYModern = 260;

constexpr char WebPagePath[] = "/keyvella.html";

// 1 once the window was placed knowing the size of its frame (the window manager adds the frame
// when the window is first shown, so the first placement may not have known it).
int gPlacedWithFrame = 0;

void RequestEnd(int)
{
    gEndRequested = 1;
}

// The key-set menu's items, in the menu's order: each set's menu event and name.
void AddKeySetItems()
{
    for (const KeySetDef& set : KeySets)
        runtime::AddMenuItem(MenuKeySets, set.menuEvent, set.name, runtime::MenuItemCheckable);
}

// Places the window once more when it is first shown with the window manager's frame, whose
// size the first placement could not know.
void PlaceOnceFramed()
{
    if (gPlacedWithFrame || runtime::IsWindowHidden(WindowKeyboard))
        return;
    if (runtime::WindowOuterHeight(WindowKeyboard) > runtime::WindowInnerHeight(WindowKeyboard)) {
        gPlacedWithFrame = 1;
        PlaceWindowBottomRight();
    }
}

// Frees the menus, the key font and the pictures once the window is closed.
void FreeKeyboardObjects()
{
    runtime::FreeMenu(MenuTray);
    runtime::FreeMenu(MenuKeySets);
    runtime::FreeFont(FontKeys);
    for (int image : {ImageRefresh, ImageKeySetIcon, ImageHelpIcon, ImageTrayIcon, ImageKeySetIconHot,
                      ImageHelpIconHot})
        runtime::FreeImage(image);
}

// Runs the loop until "Quit Keyvella" or an end request.
void RunKeyboardLoop()
{
    for (;;) {
        if (gEndRequested)
            return;
        PlaceOnceFramed();
        const int kind = runtime::WaitWindowEvent(EndRequestPollMilliseconds);
        if (kind == runtime::EventKindMenu) {
            if (!HandleKeyboardMenuEvent(runtime::EventMenu()))
                return;
        } else if (kind == runtime::EventKindControl) {
            HandleKeyboardControlEvent(runtime::EventControl(), runtime::EventType());
        } else if (kind == runtime::EventKindTrayIcon ? runtime::EventData() == TrayIconKeyboard
                                                      : runtime::EventWindow() == WindowKeyboard) {
            HandleKeyboardWindowEvent(kind, runtime::EventType());
        }
    }
}

}  // namespace

// Start-up in order, the loop, then the end of the program.
int KeyvellaMain(int argc, char** argv)
{
    if (OsVersionCode > 70) {
        KeyboardState.PopupOffsetX = PopupOffsetXModern;
        KeyboardState.PopupOffsetY = PopupOffsetYModern;
    } else {
        KeyboardState.PopupOffsetX = PopupOffsetXClassic;
        KeyboardState.PopupOffsetY = PopupOffsetYClassic;
    }
    ParseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    runtime::EnsureApplication(argc, argv);
    if (!OpenKeyboardWindow()) {
        std::fprintf(stderr, "Keyvella: the keyboard window cannot be opened.\n");
        return 1;
    }
    RefreshTargetList();
    ApplyCommandLineTarget();
    ApplyOnTop();
    std::signal(SIGTERM, RequestEnd);
    std::signal(SIGINT, RequestEnd);
    RunKeyboardLoop();
    RemoveKeyboardTrayIcon();
    runtime::CloseWindow(WindowKeyboard);
    FreeKeyboardObjects();
    return 0;
}

// Both pop-up menus with their items in their order.
void CreateKeyboardMenus()
{
    runtime::CreatePopupMenu(MenuTray);
    runtime::AddMenuItem(MenuTray, MenuTrayClose, "Close");
    runtime::AddMenuItem(MenuTray, MenuTrayShow, "Show");
    runtime::AddMenuSeparator(MenuTray);
    runtime::AddMenuItem(MenuTray, MenuTrayAbout, "About");
    runtime::AddMenuItem(MenuTray, MenuTrayVisitWebsite, "Visit website");
    runtime::AddMenuSeparator(MenuTray);
    runtime::AddMenuItem(MenuTray, MenuTrayQuit, "Quit Keyvella");
    runtime::CreatePopupMenu(MenuKeySets);
    AddKeySetItems();
}

// Shows and activates, or hides; the tray menu's two items follow.
void ShowKeyboardWindow(int show)
{
    if (!show && !IsKeyboardTrayShown())
        show = 1;  // nothing would bring the window back
    if (show) {
        runtime::HideWindow(WindowKeyboard, 0);
        runtime::SetWindowState(WindowKeyboard, runtime::WindowStateNormal);
        runtime::ActivateWindow(WindowKeyboard);
    } else {
        runtime::HideWindow(WindowKeyboard, 1);
    }
    runtime::DisableMenuItem(MenuTray, MenuTrayShow, show);
    runtime::DisableMenuItem(MenuTray, MenuTrayClose, !show);
}

// Reads the window's state from the runtime just before the menu opens.
void ShowTrayMenu()
{
    const int hidden = runtime::IsWindowHidden(WindowKeyboard);
    runtime::DisableMenuItem(MenuTray, MenuTrayShow, !hidden);
    runtime::DisableMenuItem(MenuTray, MenuTrayClose, hidden);
    runtime::ShowPopupMenu(MenuTray, WindowKeyboard);
}

// Follows the "on top" box.
void ApplyOnTop()
{
    runtime::SetWindowStayOnTop(WindowKeyboard,
                                runtime::GetControlState(ControlOnTop) == runtime::CheckBoxChecked);
}

// Reads the work area and the outer size, then moves the window into the corner.
void PlaceWindowBottomRight()
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    runtime::DesktopWorkArea(x, y, width, height);
    const int outerWidth = runtime::WindowOuterWidth(WindowKeyboard);
    const int outerHeight = runtime::WindowOuterHeight(WindowKeyboard);
    if (width <= 0 || height <= 0 || outerWidth <= 0 || outerHeight <= 0)
        return;
    KeyboardState.WorkArea = ScreenRect{x, y, x + width, y + height};
    const WindowPoint p = BottomRightPosition(KeyboardState.WorkArea, outerWidth, outerHeight, FrameVersionCode);
    runtime::ResizeWindow(WindowKeyboard, p.x, p.y, runtime::Unchanged, runtime::Unchanged);
}

// Snaps the moved window into a corner; a window already where it belongs is not moved again,
// so the window manager's own moves are not fought. Without a work area nothing snaps.
void SnapWindowToCorner()
{
    if (KeyboardState.WorkArea.right <= 0 || KeyboardState.WorkArea.bottom <= 0)
        return;
    const int x = runtime::WindowX(WindowKeyboard);
    const int y = runtime::WindowY(WindowKeyboard);
    const WindowPoint p = SnappedPosition(x, y, runtime::WindowOuterWidth(WindowKeyboard),
                                          runtime::WindowOuterHeight(WindowKeyboard),
                                          KeyboardState.WorkArea.right, KeyboardState.WorkArea.bottom,
                                          FrameVersionCode);
    if (p.x != x || p.y != y)
        runtime::ResizeWindow(WindowKeyboard, p.x, p.y, runtime::Unchanged, runtime::Unchanged);
}

// Compares the whole item texts without regard to letter case.
void ApplyCommandLineTarget()
{
    if (KeyboardState.TargetTitle.empty())
        return;
    const QString title = QString::fromUtf8(KeyboardState.TargetTitle.c_str());
    const int count = runtime::CountControlItems(ControlTarget);
    for (int item = 0; item < count; ++item) {
        const QString text = QString::fromUtf8(runtime::GetControlItemText(ControlTarget, item).c_str());
        if (text.compare(title, Qt::CaseInsensitive) == 0) {
            runtime::SetControlState(ControlTarget, item);
            return;
        }
    }
}

// The menu's corner goes up and to the left of the icon's corner.
void OpenKeySetMenu()
{
    runtime::ShowPopupMenu(MenuKeySets, WindowKeyboard,
                           runtime::ControlScreenX(ControlKeySetIcon) - KeyboardState.PopupOffsetX,
                           runtime::ControlScreenY(ControlKeySetIcon) - KeyboardState.PopupOffsetY);
}

// Hands the page's address to the system; when nothing can open it, says so once, naming it.
void OpenMakerWebPage()
{
    const std::string address = std::string(KEYVELLA_MAKER_SITE) + WebPagePath;
    if (platform::OpenAddressWithSystem(address) != platform::OpenStarted)
        runtime::MessageRequester("Keyvella", std::string(AddressNotOpenedText) + "\r\n\r\n" + address,
                                  runtime::MessageButtonsOk | runtime::MessageIconWarning);
}
