// Finding or making the settings file.
#include "frame/settings_file.h"

#include "database/files_in_use.h"
#include "frame/language_table.h"
#include "frame/preferences_file.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "platform/files.h"
#include "platform/special_folders.h"
#include "runtime/requesters.h"

namespace {

// Chooses the settings file and keeps its lines in memory while the start-up reads them.
// SetUpPreferencesFile looks in the program folder first; unless Portable is set,
// LocatePreferencesFile tries the candidates and may offer to create a file. The chosen path stays
// in DatabaseFiles.PrefsFile until EndStartupSettingsReads and beyond.
constexpr const char* PrefsFileName = "Florivane.prefs";
constexpr const char* PrefsRelativePath = "Marrowick/Florivane2/Florivane.prefs";

bool HoldsBytes(const std::string& path)
{
    return !path.empty() && platform::FileSize(path) > 0;
}

}  // namespace

std::string ProgramFolderPrefsFile()
{
    return platform::ProgramFolder() + PrefsFileName;
}

std::string PerUserPrefsFile()
{
    const std::string folder = platform::UserConfigFolder();
    return folder.empty() ? std::string() : folder + PrefsRelativePath;
}

std::string AllUsersPrefsFile()
{
    return platform::CommonConfigFolder() + PrefsRelativePath;
}

int LocatePreferencesFile()
{
    // Start-up arrives here with the program-folder path set, so a non-empty file there is kept
    // even when Portable is 0.
    if (HoldsBytes(DatabaseFiles.PrefsFile))
        return 1;
    DatabaseFiles.PrefsFile = PerUserPrefsFile();
    if (HoldsBytes(DatabaseFiles.PrefsFile))
        return 1;
    DatabaseFiles.PrefsFile = AllUsersPrefsFile();
    if (HoldsBytes(DatabaseFiles.PrefsFile))
        return 1;
    const int answer = runtime::MessageRequester(
        "Florivane", LookupText("Msg", "SettingsNotOpen") + "\r\n\r\n" + LookupText("Msg", "SettingsNotOpen-1"),
        runtime::MessageButtonsYesNo | runtime::MessageIconWarning);
    if (answer != runtime::MessageResultYes)
        return 0;
    DatabaseFiles.PrefsFile = ProgramFolderPrefsFile();
    PreferencesFile file;
    // A created file counts as changed, so closing it writes the byte-order mark and CR LF: 5
    // bytes, enough for HoldsBytes next time.
    CreatePreferences(file, DatabaseFiles.PrefsFile);
    if (ClosePreferences(file))
        return 1;
    runtime::MessageRequester("Florivane", LookupText("Msg", "SettingsFatal"),
                              runtime::MessageButtonsOk | runtime::MessageIconError);
    return 0;
}

int SetUpPreferencesFile()
{
    DatabaseFiles.PrefsFile = ProgramFolderPrefsFile();
    PreferencesFile file;
    // Holding comes before opening so that the open borrows the held lines and the close hands
    // them back.
    if (HoldsBytes(DatabaseFiles.PrefsFile) && HoldPreferencesSnapshot(DatabaseFiles.PrefsFile) &&
        OpenPreferences(file, DatabaseFiles.PrefsFile)) {
        ConfigSettings.Portable = ReadSetting(file, SettingPortable);
        ClosePreferences(file);
    }
    if (ConfigSettings.Portable == 0 && !LocatePreferencesFile()) {
        ReleasePreferencesSnapshot();
        return 0;
    }
    // Reads nothing when the chosen file is the one already held and unchanged; otherwise the new
    // file's lines replace it.
    if (!HoldPreferencesSnapshot(DatabaseFiles.PrefsFile))
        ReleasePreferencesSnapshot();
    RegisterFileInUse(DatabaseFiles.PrefsFile);
    return 1;
}

void EndStartupSettingsReads()
{
    ReleasePreferencesSnapshot();
}
