// The target list and typing a key's character into the target window.
#include "keyboard/target_typing.h"

#include "keyboard/keyboard_numbers.h"
#include "platform/x11_typing.h"
#include "platform/x11_windows.h"
#include "runtime/runtime.h"

#include <QList>
#include <QString>

#include <chrono>
#include <thread>

namespace {

// Titles and classes of windows that never become targets.
constexpr const char* SkippedTitles[] = {"Keyvella", "Program Manager"};
constexpr const char* SkippedClasses[] = {"ExploreWClass", "Progman", "MS_WINHELP"};

// The text of the chosen target, "" when nothing is selected.
std::string SelectedTargetTitle()
{
    const int item = runtime::GetControlState(ControlTarget);
    return item < 0 ? std::string() : runtime::GetControlItemText(ControlTarget, item);
}

}  // namespace

// Exact, case-respecting comparisons against the skipped names.
int IsListedTargetWindow(const std::string& title, const std::string& windowClass)
{
    if (title.empty())
        return 0;
    for (const char* skipped : SkippedTitles) {
        if (title == skipped)
            return 0;
    }
    for (const char* skipped : SkippedClasses) {
        if (windowClass == skipped)
            return 0;
    }
    return 1;
}

// Lists the other programs' windows behind the copy-only item.
void RefreshTargetList()
{
    runtime::ClearControlItems(ControlTarget);
    runtime::AddControlItem(ControlTarget, -1, CopyOnlyItem);
    for (const platform::TopLevelWindow& window : platform::ListTopLevelWindows()) {
        if (IsListedTargetWindow(window.title, window.windowClass))
            runtime::AddControlItem(ControlTarget, -1, window.title);
    }
    runtime::SetControlState(ControlTarget, 0);
}

// Removes only U+0020 at both ends.
std::string TrimBlanks(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Copies the character, then finds, activates and types into the target.
void SendKeyCharacter(int control)
{
    const std::string character = TrimBlanks(runtime::GetControlText(control));
    runtime::SetClipboardText(character);
    const std::string target = SelectedTargetTitle();
    if (target.empty() || target == CopyOnlyItem)
        return;
    const platform::X11Window window = platform::FindWindowByTitle(target);
    if (window == 0 || !platform::IsX11WindowAlive(window)) {
        runtime::MessageRequester(TargetErrorTitle, TargetErrorText, runtime::MessageButtonsOk);
        return;
    }
    if (!platform::BringWindowToFront(window))
        return;  // the focus stayed elsewhere: the character is only on the clipboard
    std::this_thread::sleep_for(std::chrono::milliseconds(ForegroundPauseMilliseconds));
    TypeCharacter(character);
}

// Takes the first code point of the text and types it.
int TypeCharacter(const std::string& text)
{
    const QString characters = QString::fromUtf8(text.c_str());
    if (characters.isEmpty())
        return platform::TypeCodePoint(0);
    return platform::TypeCodePoint(characters.toUcs4().front());
}
