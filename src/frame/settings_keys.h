// Every key of the settings file with its group, type and default, in one place. Readers and
// writers name a key by its constant here: open the settings file, ReadSetting / WriteSetting,
// close. Keys whose default is computed by their reader take that default as an argument.
#pragma once

#include "frame/preferences_file.h"

#include <cstdint>
#include <string>

// An integer key; `long32` keys are read and written as 32-bit integers.
struct IntSetting {
    const char* group;
    const char* key;
    std::int64_t fallback;
    bool long32 = false;
};

// A text key.
struct TextSetting {
    const char* group;
    const char* key;
    const char* fallback;
};

// Group `Files`.
inline constexpr TextSetting SettingPlantDataBase{"Files", "PlantDataBase", "Florivane.gvb2"};
inline constexpr TextSetting SettingPictureLib1{"Files", "PictureLib1", "PicLib1.gvb2"};
inline constexpr TextSetting SettingPictureLib2{"Files", "PictureLib2", "PicLib2.gvb2"};
inline constexpr TextSetting SettingPictureLib3{"Files", "PictureLib3", "PicLib3.gvb2"};

// Group `Config`.
inline constexpr IntSetting SettingPortable{"Config", "Portable", 0};
inline constexpr TextSetting SettingLanguage{"Config", "Language", "English"};
inline constexpr IntSetting SettingSmallScreen{"Config", "SmallScreen", 0};
inline constexpr IntSetting SettingAllowListDups{"Config", "AllowListDups", 0};
inline constexpr IntSetting SettingConvShow{"Config", "ConvShow", 0};
inline constexpr IntSetting SettingConvTips{"Config", "ConvTips", 0};
inline constexpr IntSetting SettingImperial{"Config", "Imperial", 0};
inline constexpr IntSetting SettingFahrenheit{"Config", "Fahrenheit", 0};
inline constexpr IntSetting SettingToolbar{"Config", "Toolbar", 1};
inline constexpr IntSetting SettingStatusbar{"Config", "Statusbar", 1};
inline constexpr IntSetting SettingSelectCultivars{"Config", "SelectCultivars", 1};
inline constexpr IntSetting SettingSelectNearColours{"Config", "SelectNearColours", 1};
inline constexpr IntSetting SettingSelectSynonyms{"Config", "SelectSynonyms", 1};
inline constexpr IntSetting SettingSmallThumbnails{"Config", "SmallThumbnails", 0};
inline constexpr IntSetting SettingPicAutoClose{"Config", "PicAutoClose", 1};
inline constexpr IntSetting SettingPicShow1st{"Config", "PicShow1st", 0};
inline constexpr IntSetting SettingSizePictures{"Config", "SizePictures", 1};
inline constexpr IntSetting SettingStartTab{"Config", "StartTab", 0};      // 0 to 2
inline constexpr IntSetting SettingDefaultTab{"Config", "DefaultTab", 0};  // 0 or 1
inline constexpr IntSetting SettingDataBackColour{"Config", "DataBackColour", 13565439, true};  // 0xBBGGRR
inline constexpr IntSetting SettingSkipSplash{"Config", "SkipSplash", 0};
inline constexpr IntSetting SettingMenuPanel{"Config", "MenuPanel", 1};
inline constexpr TextSetting SettingTagline{"Config", "Tagline", ""};
inline constexpr TextSetting SettingTaglink{"Config", "Taglink", ""};
inline constexpr IntSetting SettingFindSynonyms{"Config", "FindSynonyms", 0};
inline constexpr IntSetting SettingFindWhat{"Config", "FindWhat", 1};  // 1 botanical, 2 common, 3 either
inline constexpr IntSetting SettingFindHow{"Config", "FindHow", 1};    // 1 starting, 2 anywhere, 3 whole
inline constexpr IntSetting SettingPicResizeW{"Config", "PicResizeW", 640};
inline constexpr IntSetting SettingPicResizeH{"Config", "PicResizeH", 640};
inline constexpr IntSetting SettingPicResizeJPEG{"Config", "PicResizeJPEG", 7};  // quality step 0 to 10
inline constexpr IntSetting SettingPicMaxWidth{"Config", "PicMaxWidth", 960};
// The options window shows 640 when the key is missing; adding a picture applies
// PicMaxHeightWhenAdding instead.
inline constexpr IntSetting SettingPicMaxHeight{"Config", "PicMaxHeight", 640};
inline constexpr std::int64_t PicMaxHeightWhenAdding = 660;
inline constexpr IntSetting SettingPicMaxFileSize{"Config", "PicMaxFileSize", 184320};

// Group `Windows`. Defaults marked "computed" are passed by the reader:
// MainWinX = (desktop width - MainWinW) / 2, MainWinY = (desktop height - MainWinH) / 2,
// MainWinH = ThumbStripHeight + 490, MainSplitH2-0 and MainSplitH2-1 = ThumbStripHeight + 390.
inline constexpr IntSetting SettingWinMax{"Windows", "WinMax", 1};
inline constexpr IntSetting SettingMainWinX{"Windows", "MainWinX", 0};  // computed
inline constexpr IntSetting SettingMainWinY{"Windows", "MainWinY", 0};  // computed
inline constexpr IntSetting SettingMainWinW{"Windows", "MainWinW", 994};
inline constexpr IntSetting SettingMainWinH{"Windows", "MainWinH", 490};  // computed
inline constexpr IntSetting SettingMainSplitV{"Windows", "MainSplitV", 710};
inline constexpr IntSetting SettingMainSplitH1View0{"Windows", "MainSplitH1-0", 390};
inline constexpr IntSetting SettingMainSplitH1View1{"Windows", "MainSplitH1-1", 390};
inline constexpr IntSetting SettingMainSplitH2View0{"Windows", "MainSplitH2-0", 390};  // computed
inline constexpr IntSetting SettingMainSplitH2View1{"Windows", "MainSplitH2-1", 390};  // computed
inline constexpr IntSetting SettingMainSplitH1View2{"Windows", "MainSplitH1-2", 390};  // both splitters of view 2
inline constexpr IntSetting SettingPicWinX{"Windows", "PicWinX", -999};  // -999 centres; written only when not -999
inline constexpr IntSetting SettingPicWinY{"Windows", "PicWinY", -999};
inline constexpr IntSetting SettingPMFindX{"Windows", "PMFindX", 0};
inline constexpr IntSetting SettingPMFindY{"Windows", "PMFindY", 0};
inline constexpr IntSetting SettingPicFindX{"Windows", "PicFindX", 0};
inline constexpr IntSetting SettingPicFindY{"Windows", "PicFindY", 0};
inline constexpr IntSetting SettingMainRef[2] = {{"Windows", "MainRef0", 80}, {"Windows", "MainRef1", 250}};
inline constexpr IntSetting SettingMainSR[3] = {
    {"Windows", "MainSR0", 280}, {"Windows", "MainSR1", 280}, {"Windows", "MainSR2", 280}};
inline constexpr IntSetting SettingMainLD[10] = {
    {"Windows", "MainLD0", 230}, {"Windows", "MainLD1", 50}, {"Windows", "MainLD2", 50},
    {"Windows", "MainLD3", 130}, {"Windows", "MainLD4", 57}, {"Windows", "MainLD5", 0},
    {"Windows", "MainLD6", 0},   {"Windows", "MainLD7", 0},  {"Windows", "MainLD8", 130},
    {"Windows", "MainLD9", 50}};

// Group `MenuButtons`: the slot 1 to 12 of each button of the button panel (never written).
inline constexpr IntSetting SettingMenuButtons[12] = {
    {"MenuButtons", "FindPlant", 1},       {"MenuButtons", "AddPlant", 2},   {"MenuButtons", "Edit", 3},
    {"MenuButtons", "Delete", 4},          {"MenuButtons", "AddToList", 5},  {"MenuButtons", "AddPicture", 6},
    {"MenuButtons", "References", 7},      {"MenuButtons", "PlantList", 8},  {"MenuButtons", "ManagePictures", 9},
    {"MenuButtons", "SlideShow", 10},      {"MenuButtons", "Help", 11},      {"MenuButtons", "Exit", 12}};

// Group `Report`.
inline constexpr IntSetting SettingReportHTML5{"Report", "HTML5", 1};  // 1 HTML 5, 0 HTML 4.01
inline constexpr IntSetting SettingReportPicTop{"Report", "PicTop", 1};
inline constexpr IntSetting SettingReportPicSize{"Report", "PicSize", 100};  // percent, 10 to 100
inline constexpr IntSetting SettingReportIncludePics{"Report", "IncludePics", 1};
inline constexpr IntSetting SettingReportPlantPageBreak{"Report", "PlantPageBreak", 1};
inline constexpr IntSetting SettingReportOpenBrowser{"Report", "OpenBrowser", 1};
// The field switches of the report, in order.
inline constexpr IntSetting SettingReportFields[20] = {
    {"Report", "CommonName", 1},  {"Report", "Synonyms", 1},      {"Report", "Family", 1},
    {"Report", "PlantType", 1},   {"Report", "Caution", 1},       {"Report", "GrowthHabit", 1},
    {"Report", "GrowthRate", 1},  {"Report", "Size", 1},          {"Report", "Colour", 1},
    {"Report", "Season", 1},      {"Report", "Position", 1},      {"Report", "Soil", 1},
    {"Report", "HardinessTemp", 1}, {"Report", "HardinessZone", 1}, {"Report", "Origin", 1},
    {"Report", "Description", 1}, {"Report", "Cultivation", 1},   {"Report", "Propagation", 1},
    {"Report", "Uses", 1},        {"Report", "OtherNotes", 1}};

// Reads `setting` from `file` (selecting its group): its default when missing, a value that is
// not a number as 0; a 32-bit key is cut to 32 bits.
std::int64_t ReadSetting(PreferencesFile& file, const IntSetting& setting);
// The same with a default computed by the caller.
std::int64_t ReadSetting(PreferencesFile& file, const IntSetting& setting, std::int64_t computedDefault);
std::string ReadSetting(PreferencesFile& file, const TextSetting& setting);

// Writes `value` for `setting` into `file` (selecting its group).
void WriteSetting(PreferencesFile& file, const IntSetting& setting, std::int64_t value);
void WriteSetting(PreferencesFile& file, const TextSetting& setting, const std::string& value);

// Opens the settings file in use (DatabaseFiles.PrefsFile). Returns 1, or 0 when it does not open
// (readers then keep their values, writers write nothing).
int OpenSettingsFile(PreferencesFile& file);

// The settings the start-up reads in one pass: group `Files` into DatabaseFiles, group `Config`
// into ConfigSettings and StartupSettings, `WinMax` into MainWindowLayout and `PicWinX`/`PicWinY`
// into `pictureWindowX`/`pictureWindowY`. StartTab and DefaultTab outside 0..2 and 0..1 become 0.
// When the file does not open nothing is read and 0 is returned; otherwise 1.
int ReadStartupSettings(std::int64_t& pictureWindowX, std::int64_t& pictureWindowY);

// The key `PictureLib1`, `PictureLib2` or `PictureLib3` of group `Files` for library 1 to 3.
const TextSetting& PictureLibrarySetting(int library);
