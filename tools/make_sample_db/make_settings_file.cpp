// make_settings_file: the build-time tool that puts the settings file "Florivane.prefs" beside
// the program, as an installer would, so that the first start opens the sample database at once.
//
//     make_settings_file <settings file>
//
// The file is written by the program's own settings writer: the byte-order mark, then group
// `Files` naming the sample database and picture libraries of the program folder and group
// `Config` with the default of every key that the start-up reads. A file already at the target
// path (even an empty one) is never touched, so a rebuild keeps a user's settings.
#include "frame/preferences_file.h"
#include "frame/settings_keys.h"

#include <cstdio>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The text keys of the new file, in the order they are written.
const TextSetting* const kTextKeys[] = {&SettingPlantDataBase, &SettingPictureLib1, &SettingPictureLib2,
                                        &SettingPictureLib3,   &SettingLanguage};

// The integer keys of the new file, in the order they are written.
const IntSetting* const kIntegerKeys[] = {
    &SettingPortable,        &SettingSmallScreen,     &SettingAllowListDups,     &SettingConvShow,
    &SettingConvTips,        &SettingImperial,        &SettingFahrenheit,        &SettingToolbar,
    &SettingStatusbar,       &SettingSelectCultivars, &SettingSelectNearColours, &SettingSelectSynonyms,
    &SettingSmallThumbnails, &SettingPicAutoClose,    &SettingPicShow1st,        &SettingSizePictures,
    &SettingStartTab,        &SettingDefaultTab,      &SettingDataBackColour,    &SettingSkipSplash,
    &SettingMenuPanel};

}  // namespace

// Writes the settings file unless one is there. Returns the exit code: 0 when the target exists
// afterwards, 1 when it could not be written, 2 for a wrong command line.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_settings_file <settings file>\n");
        return 2;
    }
    const std::string target = fs::absolute(argv[1]).string();
    if (fs::exists(fs::symlink_status(target))) {
        std::printf("make_settings_file: %s is already there and is kept as it is.\n", target.c_str());
        return 0;
    }
    PreferencesFile file;
    CreatePreferences(file, target);
    for (const TextSetting* key : kTextKeys)
        WriteSetting(file, *key, key->fallback);
    for (const IntSetting* key : kIntegerKeys)
        WriteSetting(file, *key, key->fallback);
    if (!ClosePreferences(file)) {
        std::fprintf(stderr, "make_settings_file: cannot write %s\n", target.c_str());
        return 1;
    }
    std::printf("make_settings_file: made %s with the default settings.\n", target.c_str());
    return 0;
}
