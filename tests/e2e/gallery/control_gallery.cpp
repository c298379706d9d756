// The control gallery: shows a control of every kind and reports on stdout what happens, so the
// end-to-end test can drive it on real X windows and read back what the runtime saw.
//
// Lines written: "ready"; "event control <n> type <t>"; "menu <n>"; "message result <r>";
// "text <n> <text>"; "geometry <n> <kind> <x> <y> <w> <h> asked <x> <y> <w> <h>";
// "screen <n> <x> <y> <w> <h>" (desktop rectangle); "state <s> <inner w> <inner h> desktop <w> <h>"
// right after maximising or restoring; "close request"; "end".
#include "gallery_controls.h"

#include "runtime/runtime.h"

#include <cstdio>

namespace {

using namespace runtime;
using namespace gallery;

void Report(const std::vector<GalleryControl>& made)
{
    std::printf("text %d %s\n", ControlNameField, GetControlText(ControlNameField).c_str());
    for (const GalleryControl& c : made) {
        std::printf("geometry %d %d %d %d %d %d asked %d %d %d %d\n", c.number, ControlKind(c.number),
                    ControlX(c.number), ControlY(c.number), ControlWidth(c.number), ControlHeight(c.number),
                    c.x, c.y, c.w, c.h);
        std::printf("screen %d %d %d %d %d\n", c.number, ControlScreenX(c.number), ControlScreenY(c.number),
                    ControlWidth(c.number), ControlHeight(c.number));
    }
    std::printf("report end\n");
}

}  // namespace

int main(int argc, char** argv)
{
    EnsureApplication(argc, argv);
    if (!OpenWindow(WindowGallery, 40, 40, 640, 560, "Control Gallery",
                    WindowSystemMenu | WindowMinimizeBox | WindowSizeable | WindowInvisible))
        return 1;
    const std::vector<GalleryControl> made = BuildGallery();
    AddKeyboardShortcut(WindowGallery, KeyF1 + 4, MenuReport);
    AddKeyboardShortcut(WindowGallery, ShortcutKey(KeyA + ('Q' - 'A'), ModifierControl), MenuQuit);
    AddKeyboardShortcut(WindowGallery, ShortcutKey(KeyInsert, ModifierShift), MenuPasteShortcut);
    AddKeyboardShortcut(WindowGallery, KeyF1 + 5, MenuMaximise);
    AddKeyboardShortcut(WindowGallery, KeyF1 + 6, MenuRestore);
    HideWindow(WindowGallery, 0);
    std::printf("ready\n");
    std::fflush(stdout);

    bool running = true;
    while (running) {
        switch (WaitWindowEvent()) {
        case EventKindMenu:
            std::printf("menu %d\n", EventMenu());
            if (EventMenu() == MenuReport)
                Report(made);
            else if (EventMenu() == MenuQuit)
                running = false;
            else if (EventMenu() == MenuMaximise || EventMenu() == MenuRestore) {
                SetWindowState(WindowGallery, EventMenu() == MenuMaximise ? WindowStateMaximized : WindowStateNormal);
                std::printf("state %d %d %d desktop %d %d\n", GetWindowState(WindowGallery),
                            WindowInnerWidth(WindowGallery), WindowInnerHeight(WindowGallery), DesktopWidth(),
                            DesktopHeight());
            }
            break;
        case EventKindControl:
            std::printf("event control %d type %d\n", EventControl(), EventType());
            if (EventControl() == ControlMessageButton && EventType() == EventTypeLeftClick) {
                const int result = MessageRequester("Gallery question", "Do you like the gallery?",
                                                    MessageButtonsYesNo | MessageIconQuestion);
                std::printf("message result %d\n", result);
            }
            break;
        case EventKindRightClick:
            ShowPopupMenu(PopupGallery, WindowGallery);
            break;
        case EventKindCloseWindow:
            std::printf("close request\n");
            running = false;
            break;
        default:
            break;
        }
        std::fflush(stdout);
    }
    CloseWindow(WindowGallery);
    std::printf("end\n");
    return 0;
}
