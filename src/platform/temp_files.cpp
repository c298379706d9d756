// Private temporary folder and exclusively created temporary files.
#include "platform/temp_files.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/special_folders.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kTempNameTries = 256;
constexpr int kTempRandomMax = 21;

// The name of the running program file without its folder, or "program" when it is not known.
std::string ProgramFileName()
{
    const std::string file = ProgramFile();
    const std::string::size_type slash = file.rfind('/');
    const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    return name.empty() ? std::string("program") : name;
}

// A random integer from 0 to kTempRandomMax inclusive.
int RandomTempNumber()
{
    static std::minstd_rand generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, kTempRandomMax)(generator);
}

}  // namespace

std::string TempFolder()
{
    const std::string folder =
        SystemTempFolder() + ProgramFileName() + "-" + std::to_string(geteuid());
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return std::string();
    // Open without following a link, then check what was opened: a folder of this user's.
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::string();
    struct stat info {};
    int usable = fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid();
    if (usable && (info.st_mode & 07777) != 0700)
        usable = fchmod(fd, 0700) == 0;
    close(fd);
    return usable ? folder + "/" : std::string();
}

std::string MakeTempFile(const std::string& extension)
{
    if (extension.find('/') != std::string::npos)
        return std::string();
    const std::string folder = TempFolder();
    if (folder.empty())
        return std::string();
    return CreateUniqueFile(
        [&](int attempt) {
            return folder + "cb" + std::to_string(RandomTempNumber()) + std::to_string(ElapsedMilliseconds()) +
                   std::to_string(attempt) + "." + extension;
        },
        kTempNameTries, 0600);
}

}  // namespace platform
