// A timing tool: writes a large language file (every built-in key translated, one text of the
// given length, and the given number of keys the program does not know, spread over the groups)
// and loads it as the start-up does, in a process of its own. Prints the time, the peak memory,
// the length of the long text as loaded and the count of lines the load's message reports as left
// out. The lines left out are logged to standard error.
// Usage: bench_language_read [long text characters] [unknown keys]   (default 50000000 300000)
#include "frame/builtin_texts.h"
#include "frame/language_table.h"
#include "runtime/application.h"
#include "runtime/requesters.h"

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

// Writes the language file at `path`: the first key of the first group gets a text of
// `longText` characters, every other key its English text with a mark, and each group an even
// share of `unknownKeys` keys that no group has, before its own keys.
void MakeLanguageFile(const std::string& path, long long longText, long long unknownKeys)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "\xEF\xBB\xBF\r\n";
    long long unknown = 0;
    for (int g = 0; g < kBuiltinTextGroupCount; ++g) {
        const BuiltinTextGroup& group = kBuiltinTextGroups[g];
        out << "[" << group.name << "]\r\n";
        const long long share = unknownKeys * (g + 1) / kBuiltinTextGroupCount - unknownKeys * g / kBuiltinTextGroupCount;
        for (long long n = 0; n < share; ++n, ++unknown)
            out << "Unknown" << unknown << " = text " << unknown << "\r\n";
        for (int k = 0; k < group.count; ++k) {
            out << group.texts[k].key << " = ";
            if (g == 0 && k == 0)
                out << std::string(static_cast<size_t>(longText), 'w');
            else
                out << "~" << group.texts[k].text;
            out << "\r\n";
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const long long longText = argc > 1 ? std::atoll(argv[1]) : 50000000;
    const long long unknownKeys = argc > 2 ? std::atoll(argv[2]) : 300000;
    const std::string folder = std::filesystem::temp_directory_path() / ("bench-language-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/Large.lang";
    MakeLanguageFile(path, longText, unknownKeys);
    std::printf("language file of %lld MB\n", static_cast<long long>(std::filesystem::file_size(path) >> 20));
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        runtime::EnsureApplication();
        runtime::StartRequesterScript();
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        const auto start = std::chrono::steady_clock::now();
        LoadLanguage(path);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::string first = LookupText(kBuiltinTextGroups[0].name, kBuiltinTextGroups[0].texts[0].key);
        const auto& calls = runtime::RecordedRequesterCalls();
        std::printf("loaded in %.2f s, long text now %zu bytes, %zu message(s): %s\n", seconds, first.size(),
                    calls.size(), calls.empty() ? "" : calls[0].text.substr(0, calls[0].text.find(' ')).c_str());
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    struct rusage usage {};
    wait4(child, &status, 0, &usage);
    std::printf(", peak memory %ld MB\n", usage.ru_maxrss / 1024);
    std::filesystem::remove_all(folder);
    return 0;
}
