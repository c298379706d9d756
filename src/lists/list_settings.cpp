// The settings keys of the plant lists (see list_settings.h), each read and written only here.
#include "lists/list_settings.h"

#include "frame/settings_keys.h"

namespace {

// The plan reference column starts wide enough for its header in the grid's font.
inline constexpr IntSetting kListDetailWidths[10] = {
    {"Windows", "MainLD0", 230}, {"Windows", "MainLD1", 50}, {"Windows", "MainLD2", 50},
    {"Windows", "MainLD3", 130}, {"Windows", "MainLD4", 57}, {"Windows", "MainLD5", 0},
    {"Windows", "MainLD6", 0},   {"Windows", "MainLD7", 0},  {"Windows", "MainLD8", 130},
    {"Windows", "MainLD9", 50}};

}  // namespace

std::array<int, 10> ReadListDetailColumnWidths()
{
    std::array<int, 10> widths{};
    PreferencesFile file;
    if (!OpenSettingsFile(file))
        return widths;
    for (size_t i = 0; i < widths.size(); ++i)
        widths[i] = static_cast<int>(ReadSetting(file, kListDetailWidths[i]));
    ClosePreferences(file);
    return widths;
}

void WriteListDetailColumnWidths(const std::array<int, 10>& widths)
{
    PreferencesFile file;
    if (!OpenSettingsFile(file))
        return;
    for (size_t i = 0; i < widths.size(); ++i)
        WriteSetting(file, kListDetailWidths[i], widths[i]);
    ClosePreferences(file);
}
