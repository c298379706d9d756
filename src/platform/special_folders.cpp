// Folders the program finds on this system, from the environment and /proc.
#include "platform/special_folders.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace platform {

namespace {

// The value of environment variable `name`, or "" when it is unset.
std::string EnvironmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// `path` with one "/" at its end.
std::string WithTrailingSlash(std::string path)
{
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

// 1 when `path` names an existing folder (following links), else 0.
int IsFolder(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? 1 : 0;
}

// The user's home folder: $HOME when absolute, else the password database's entry.
std::string HomeFolder()
{
    std::string home = EnvironmentValue("HOME");
    if (!home.empty() && home[0] == '/')
        return home;
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && found->pw_dir[0] == '/')
        return found->pw_dir;
    return std::string();
}

}  // namespace

std::string UserConfigFolder()
{
    const std::string configHome = EnvironmentValue("XDG_CONFIG_HOME");
    if (!configHome.empty() && configHome[0] == '/')
        return WithTrailingSlash(configHome);
    const std::string home = HomeFolder();
    if (home.empty())
        return std::string();
    return WithTrailingSlash(home) + ".config/";
}

std::string CommonConfigFolder()
{
    const std::string dirs = EnvironmentValue("XDG_CONFIG_DIRS");
    std::string::size_type start = 0;
    while (start <= dirs.size()) {
        std::string::size_type end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        const std::string entry = dirs.substr(start, end - start);
        if (!entry.empty() && entry[0] == '/')
            return WithTrailingSlash(entry);
        start = end + 1;
    }
    return "/etc/xdg/";
}

std::string ProgramFile()
{
    std::vector<char> buffer(4096);
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return std::string();
        if (static_cast<size_t>(length) < buffer.size()) {
            std::string file(buffer.data(), static_cast<size_t>(length));
            // A program file replaced while it runs (a new build) reads as "… (deleted)":
            // the path without that mark names the new file, which a restart starts.
            const std::string deleted = " (deleted)";
            if (file.size() > deleted.size() &&
                file.compare(file.size() - deleted.size(), deleted.size(), deleted) == 0 &&
                access(file.c_str(), F_OK) != 0)
                file.erase(file.size() - deleted.size());
            return file;
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::string ProgramFolder()
{
    const std::string file = ProgramFile();
    const std::string::size_type slash = file.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    return file.substr(0, slash + 1);
}

std::string SystemTempFolder()
{
    const std::string tmpdir = EnvironmentValue("TMPDIR");
    if (!tmpdir.empty() && tmpdir[0] == '/' && IsFolder(tmpdir))
        return WithTrailingSlash(tmpdir);
    return "/tmp/";
}

}  // namespace platform
