// Reading and writing the keys of the settings file.
#include "frame/settings_keys.h"

#include "frame/program_state.h"

// Gives typed access to the settings file on top of the plain preference calls. Each read or write
// first selects the group named by the key's constant and then goes by key name, so keys of
// different groups can follow each other on one open file. The caller opens the file before the
// first key and closes it after the last. ReadStartupSettings runs that whole cycle itself, copies
// the values into the shared program records and then corrects the tab numbers.
std::int64_t ReadSetting(PreferencesFile& file, const IntSetting& setting)
{
    return ReadSetting(file, setting, setting.fallback);
}

// The fallback inside the constant plays no part here. The computed default passes through the
// same 32-bit cut as a stored value.
std::int64_t ReadSetting(PreferencesFile& file, const IntSetting& setting, std::int64_t computedDefault)
{
    SelectPreferenceGroup(file, setting.group);
    const std::int64_t value = ReadPreferenceInteger(file, setting.key, computedDefault);
    // The cut keeps the low 32 bits as a signed number: 4294967295 comes back as -1, while
    // 13565439 is unchanged.
    return setting.long32 ? static_cast<std::int32_t>(value) : value;
}

std::string ReadSetting(PreferencesFile& file, const TextSetting& setting)
{
    SelectPreferenceGroup(file, setting.group);
    return ReadPreferenceText(file, setting.key, setting.fallback);
}

// The value is cut before it is written, so a 32-bit key reads back as the same number that went
// into the file.
void WriteSetting(PreferencesFile& file, const IntSetting& setting, std::int64_t value)
{
    SelectPreferenceGroup(file, setting.group);
    WritePreferenceInteger(file, setting.key, setting.long32 ? static_cast<std::int32_t>(value) : value);
}

void WriteSetting(PreferencesFile& file, const TextSetting& setting, const std::string& value)
{
    SelectPreferenceGroup(file, setting.group);
    WritePreferenceText(file, setting.key, value);
}

// The path is taken from DatabaseFiles at the moment of the call, so PrefsFile must be settled
// before the first use.
int OpenSettingsFile(PreferencesFile& file)
{
    return OpenPreferences(file, DatabaseFiles.PrefsFile);
}

const TextSetting& PictureLibrarySetting(int library)
{
    // Slot 0 only fills the place before library 1, so that a library number can serve directly as
    // the index.
    static const TextSetting* const settings[] = {&SettingPictureLib1, &SettingPictureLib1, &SettingPictureLib2,
                                                  &SettingPictureLib3};
    // A number outside 1 to 3 falls back to library 1: both 0 and 4 give PictureLib1.
    return *settings[library >= 1 && library <= 3 ? library : 1];
}

int ReadStartupSettings(std::int64_t& pictureWindowX, std::int64_t& pictureWindowY)
{
    PreferencesFile file;
    // Leaving before the first assignment keeps the records and both window positions as the
    // caller had them.
    if (!OpenSettingsFile(file))
        return 0;
    DatabaseFiles.PlantDataBase = ReadSetting(file, SettingPlantDataBase);
    DatabaseFiles.PictureLib1 = ReadSetting(file, SettingPictureLib1);
    DatabaseFiles.PictureLib2 = ReadSetting(file, SettingPictureLib2);
    DatabaseFiles.PictureLib3 = ReadSetting(file, SettingPictureLib3);

    ConfigSettingsRecord& config = ConfigSettings;
    config.Language = ReadSetting(file, SettingLanguage);
    config.SmallScreen = ReadSetting(file, SettingSmallScreen);
    config.AllowListDups = ReadSetting(file, SettingAllowListDups);
    config.ConvShow = ReadSetting(file, SettingConvShow);
    config.ConvTips = ReadSetting(file, SettingConvTips);
    config.Imperial = ReadSetting(file, SettingImperial);
    config.Fahrenheit = ReadSetting(file, SettingFahrenheit);
    config.Toolbar = ReadSetting(file, SettingToolbar);
    config.Statusbar = ReadSetting(file, SettingStatusbar);
    config.SelectCultivars = ReadSetting(file, SettingSelectCultivars);
    config.SelectNearColours = ReadSetting(file, SettingSelectNearColours);
    config.SelectSynonyms = ReadSetting(file, SettingSelectSynonyms);
    config.SmallThumbnails = ReadSetting(file, SettingSmallThumbnails);
    config.PicAutoClose = ReadSetting(file, SettingPicAutoClose);
    config.PicShow1st = ReadSetting(file, SettingPicShow1st);
    config.SizePictures = ReadSetting(file, SettingSizePictures);
    config.StartTab = ReadSetting(file, SettingStartTab);
    config.DefaultTab = ReadSetting(file, SettingDefaultTab);
    config.DataBackColour = ReadSetting(file, SettingDataBackColour);
    StartupSettings.SkipSplash = ReadSetting(file, SettingSkipSplash);
    StartupSettings.MenuPanel = ReadSetting(file, SettingMenuPanel);
    config.Tagline = ReadSetting(file, SettingTagline);
    config.Taglink = ReadSetting(file, SettingTaglink);

    MainWindowLayout.WinMax = ReadSetting(file, SettingWinMax);
    // Without stored positions these become -999, the mark for a centred picture window, so the
    // caller must not take them as coordinates unchecked.
    pictureWindowX = ReadSetting(file, SettingPicWinX);
    pictureWindowY = ReadSetting(file, SettingPicWinY);
    ClosePreferences(file);

    // An out-of-range tab goes back to the first one, not to the nearest: a StartTab of 3 becomes
    // 0, not 2. Only the value in memory changes, as the file is already closed.
    if (config.StartTab < 0 || config.StartTab > 2)
        config.StartTab = 0;
    if (config.DefaultTab < 0 || config.DefaultTab > 1)
        config.DefaultTab = 0;
    return 1;
}
