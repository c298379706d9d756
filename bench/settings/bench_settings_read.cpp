// A timing tool: writes a settings file of the given size (the usual groups followed by a group
// of filler keys), then reads it as the start-up does: the settings set-up, the start-up settings
// and the four later start-up readers (the database, the main window, its button panel and the
// window's reset values each open the file once). It does so twice, each in a process of its
// own: with the file held in memory as the start-up holds it, and with every reader reading the
// file itself. For each it prints the time, the reads from disk and the peak memory.
// Usage: bench_settings_read [megabytes]   (default 200)
#include "frame/preferences_file.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int LaterStartupReaders = 4;

// Writes a settings file of about `megabytes` MB at `path`.
void MakeSettingsFile(const std::string& path, long long megabytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "\xEF\xBB\xBF\r\n[Files]\r\nPlantDataBase = Florivane.gvb2\r\n[Config]\r\nToolbar = 1\r\n"
           "[Windows]\r\nWinMax = 0\r\n[Filler]\r\n";
    const std::string value(100, 'x');
    const long long bytes = megabytes * 1024 * 1024;
    for (long long written = 0, n = 0; written < bytes; ++n) {
        const std::string line = "Key" + std::to_string(n) + " = " + value + "\r\n";
        out << line;
        written += static_cast<long long>(line.size());
    }
}

// Reads the file as the start-up's readers do; with `held`, through the file held in memory.
// Returns the reads from disk.
int ReadAsTheStartUp(bool held)
{
    const int before = PreferencesFileReads();
    if (held)
        HoldPreferencesSnapshot(DatabaseFiles.PrefsFile);
    PreferencesFile file;
    if (OpenSettingsFile(file)) {
        ReadSetting(file, SettingPortable);
        ClosePreferences(file);
    }
    std::int64_t x = 0, y = 0;
    ReadStartupSettings(x, y);
    for (int reader = 0; reader < LaterStartupReaders; ++reader)
        if (OpenSettingsFile(file)) {
            ReadSetting(file, SettingMainWinW);
            ClosePreferences(file);
        }
    ReleasePreferencesSnapshot();
    return PreferencesFileReads() - before;
}

// Runs one way of reading in a child process and prints its time, reads and peak memory.
void RunInChild(bool held)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const auto start = std::chrono::steady_clock::now();
        const int reads = ReadAsTheStartUp(held);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%-28s %6.2f s, %d reads from disk", held ? "held in memory:" : "each reader on its own:", seconds,
                    reads);
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    struct rusage usage {};
    wait4(child, &status, 0, &usage);
    std::printf(", peak memory %ld MB\n", usage.ru_maxrss / 1024);
}

}  // namespace

int main(int argc, char** argv)
{
    const long long megabytes = argc > 1 ? std::atoll(argv[1]) : 200;
    const std::string folder = std::filesystem::temp_directory_path() / ("bench-settings-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    DatabaseFiles.PrefsFile = folder + "/Florivane.prefs";
    MakeSettingsFile(DatabaseFiles.PrefsFile, megabytes);
    std::printf("settings file of %lld MB\n", static_cast<long long>(std::filesystem::file_size(DatabaseFiles.PrefsFile) >> 20));
    RunInChild(true);
    RunInChild(false);
    std::filesystem::remove_all(folder);
    return 0;
}
