// Test window for the tab bar's end-to-end run: a bar of four tabs with images, the first one
// current. Reports on stdout what the event loop receives, so the test can drive it with the real
// pointer and read back what happened.
//
// Lines written: "ready"; "tab <index> <screen x> <screen y> <width> <height>" (the tab's drawn
// box on the desktop) and "hover <index or -1>" after each report (F5); "change <data> current
// <data>" for each change event of the bar; "end".
#include "runtime/runtime.h"
#include "tabbar/tabbar.h"

#include <cstdio>

namespace {

constexpr int WindowTabs = 0;
constexpr int ControlTabs = 8;
constexpr int MenuReport = 1;
constexpr int MenuQuit = 2;
constexpr int FirstImage = 10;
constexpr int TabCount = 4;

const char* const TabTexts[TabCount] = {"Plant page", "Data view", "Select plants", "Pictures"};
const int TabColours[TabCount] = {0x2080E0, 0x30A030, 0xC06020, 0x8040A0};

void Report()
{
    const TabBarRecord* record = FindTabBarRecord(ControlTabs);
    if (!record)
        return;
    const int left = runtime::ControlScreenX(ControlTabs);
    const int top = runtime::ControlScreenY(ControlTabs);
    for (int i = 0; i < CountTabBarItems(ControlTabs); ++i) {
        const TabBarItem& tab = *record->Items[static_cast<size_t>(i)];
        std::printf("tab %d %d %d %d %d\n", i, left + tab.BoxX, top + tab.BoxY, tab.BoxWidth, tab.BoxHeight);
    }
    std::printf("hover %d\n", TabBarItemIndex(*record, record->HoverItem));
}

}  // namespace

int main(int argc, char** argv)
{
    runtime::EnsureApplication(argc, argv);
    InitTabBarDefaults();
    if (!runtime::OpenWindow(WindowTabs, 60, 60, 560, 120, "Tab Bar Test",
                             runtime::WindowSystemMenu | runtime::WindowInvisible))
        return 1;
    CreateTabBar(ControlTabs, 0, 2, 560, 25, 0, WindowTabs);
    SetTabBarAttribute(ControlTabs, TabBarAttrCornerRadius, 7);
    SetTabBarAttribute(ControlTabs, TabBarAttrMinTabLength, 100);
    for (int i = 0; i < TabCount; ++i) {
        runtime::CreateImage(FirstImage + i, 16, 16, 24, TabColours[i]);
        AddTabBarItem(ControlTabs, TabBarPosNone, TabTexts[i], FirstImage + i, 10 + i);
        runtime::FreeImage(FirstImage + i);
    }
    SetTabBarCurrentItem(ControlTabs, 0);
    runtime::AddKeyboardShortcut(WindowTabs, runtime::KeyF1 + 4, MenuReport);
    runtime::AddKeyboardShortcut(WindowTabs, runtime::ShortcutKey(runtime::KeyA + ('Q' - 'A'), runtime::ModifierControl),
                                 MenuQuit);
    runtime::HideWindow(WindowTabs, 0);
    std::printf("ready\n");
    std::fflush(stdout);

    bool running = true;
    while (running) {
        switch (runtime::WaitWindowEvent()) {
        case runtime::EventKindMenu:
            if (runtime::EventMenu() == MenuReport)
                Report();
            else if (runtime::EventMenu() == MenuQuit)
                running = false;
            break;
        case runtime::EventKindControl:
            if (runtime::EventControl() == ControlTabs && runtime::EventType() == EventTabBarChange)
                std::printf("change %lld current %lld\n", static_cast<long long>(GetTabBarItemData(ControlTabs, TabBarPosEventItem)),
                            static_cast<long long>(GetTabBarItemData(ControlTabs, TabBarPosCurrent)));
            break;
        case runtime::EventKindCloseWindow:
            running = false;
            break;
        default:
            break;
        }
        std::fflush(stdout);
    }
    runtime::CloseWindow(WindowTabs);
    std::printf("end\n");
    std::fflush(stdout);
    return 0;
}
