// Handing files and addresses to the desktop's opener.
#include "platform/system_open.h"

#include "platform/file_paths.h"
#include "platform/files.h"
#include "platform/text_utf8.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace platform {

namespace {

const char* const kOpenerName = "xdg-open";

const char* const kLaunchableExtensions[] = {"desktop", "exe", "com", "bat",      "cmd",
                                             "msi",     "scr", "pif", "jar",      "appimage"};

// 1 when the file part of `path` has one of the launchable extensions (any letter case).
int HasLaunchableExtension(const std::string& path)
{
    const std::string extension = LowerCase(ExtensionPart(FilePart(path)));
    for (const char* launchable : kLaunchableExtensions)
        if (extension == launchable)
            return 1;
    return 0;
}

// The full path of the opener program found on PATH, or "" when there is none.
std::string FindOpener()
{
    const char* pathVariable = std::getenv("PATH");
    const std::string searchPath = pathVariable ? pathVariable : "/usr/local/bin:/usr/bin:/bin";
    std::string::size_type start = 0;
    while (start <= searchPath.size()) {
        std::string::size_type end = searchPath.find(':', start);
        if (end == std::string::npos)
            end = searchPath.size();
        const std::string folder = searchPath.substr(start, end - start);
        if (!folder.empty() && folder[0] == '/') {
            const std::string candidate = folder + "/" + kOpenerName;
            struct stat info {};
            if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        start = end + 1;
    }
    return std::string();
}

// Starts the opener with the one argument `target`, detached: an intermediate child starts it
// and ends at once, so the opener belongs to no one here and never lingers as a zombie. The
// opener's start is reported back through a pipe that closes on a successful start, so an
// opener that cannot be run (a broken interpreter line, no permission) counts as not started.
// Returns OpenStarted or OpenFailed.
int StartOpener(const std::string& target)
{
    const std::string opener = FindOpener();
    if (opener.empty())
        return OpenFailed;
    // Everything the children use is made before forking; they call only fork, setsid,
    // sigaction, sigprocmask, execve, read, write, close and _exit.
    char* const argv[] = {const_cast<char*>(opener.c_str()), const_cast<char*>(target.c_str()),
                          nullptr};
    int started[2] = {-1, -1};
    if (pipe2(started, O_CLOEXEC) != 0)
        return OpenFailed;
    const pid_t middle = fork();
    if (middle < 0) {
        close(started[0]);
        close(started[1]);
        return OpenFailed;
    }
    if (middle == 0) {
        const pid_t opened = fork();
        if (opened == 0) {
            close(started[0]);
            setsid();
            struct sigaction standard {};
            standard.sa_handler = SIG_DFL;
            for (int signal = 1; signal < NSIG; ++signal)
                sigaction(signal, &standard, nullptr);
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            execve(argv[0], argv, environ);
            const char failed = 1;
            (void)!write(started[1], &failed, 1);
            _exit(127);
        }
        close(started[1]);
        if (opened < 0)
            _exit(1);
        char failed = 0;
        ssize_t got = 0;
        while ((got = read(started[0], &failed, 1)) < 0 && errno == EINTR) {
        }
        _exit(got == 0 ? 0 : 1);
    }
    close(started[0]);
    close(started[1]);
    int status = 0;
    while (waitpid(middle, &status, 0) < 0) {
        if (errno != EINTR)
            return OpenFailed;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? OpenStarted : OpenFailed;
}

// 1 when `address` starts with a scheme (a letter, then letters, digits, "+", "-" or ".")
// followed by ":", and that scheme is not "file".
int IsOpenableAddress(const std::string& address)
{
    const std::string::size_type colon = address.find(':');
    if (colon == std::string::npos || colon == 0)
        return 0;
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!isLetter(address[0]))
        return 0;
    for (std::string::size_type i = 1; i < colon; ++i) {
        const char c = address[i];
        if (!isLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
            return 0;
    }
    return LowerCase(address.substr(0, colon)) == "file" ? 0 : 1;
}

}  // namespace

int IsLaunchableFile(const std::string& path)
{
    struct stat info {};
    if (path.empty() || stat(path.c_str(), &info) != 0)
        return HasLaunchableExtension(path);
    if (S_ISDIR(info.st_mode))
        return 0;
    if (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH))
        return 1;
    if (HasLaunchableExtension(path))
        return 1;
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved)
        return 0;
    const int launchable = HasLaunchableExtension(resolved);
    std::free(resolved);
    return launchable;
}

int OpenAddressWithSystem(const std::string& address)
{
    if (!IsOpenableAddress(address))
        return OpenFailed;
    return StartOpener(address);
}

int OpenFileWithSystem(const std::string& path, int launchableConfirmed)
{
    const std::string file = ResolveProgramPath(path);
    if (file.empty() || !FileExists(file))
        return OpenFailed;
    if (!launchableConfirmed && IsLaunchableFile(file))
        return OpenAsksFirst;
    return StartOpener(file);
}

int OpenFileAddressWithSystem(const std::string& path, const std::string& address)
{
    if (address.rfind("file://", 0) != 0 || path.empty() || !FileExists(path))
        return OpenFailed;
    if (IsLaunchableFile(path))
        return OpenAsksFirst;
    return StartOpener(address);
}

}  // namespace platform
