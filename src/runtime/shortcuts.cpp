// Per-window keyboard shortcut tables; the input filter looks keys up here.
#include "runtime/shortcuts.h"

#include "runtime/registry.h"

namespace runtime {

int AddKeyboardShortcut(int window, int key, int menu)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record)
        return 0;
    // Assigning through the key replaces the menu number of a shortcut that already exists, so a
    // key has one entry per window.
    record->shortcuts[key] = menu;
    return 1;
}

void RemoveKeyboardShortcut(int window, int key)
{
    if (WindowRecord* record = FindWindowRecord(window))
        record->shortcuts.erase(key);
}

void RemoveAllKeyboardShortcuts(int window)
{
    if (WindowRecord* record = FindWindowRecord(window))
        record->shortcuts.clear();
}

int GetKeyboardShortcut(int window, int key)
{
    const WindowRecord* record = FindWindowRecord(window);
    if (!record)
        return -1;
    // Looked up with find, so asking for an unknown key does not add it.
    auto it = record->shortcuts.find(key);
    return it == record->shortcuts.end() ? -1 : it->second;
}

std::vector<int> KeyboardShortcutKeys(int window)
{
    // Nothing is sorted here: the increasing order the header promises rests on the order in which
    // the record's table is walked.
    std::vector<int> keys;
    if (const WindowRecord* record = FindWindowRecord(window))
        for (const auto& [key, menu] : record->shortcuts)
            keys.push_back(key);
    return keys;
}

}  // namespace runtime
