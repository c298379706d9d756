// Helpers of the frame tests beside the shared database test helpers: the settings folders of a
// test pointed at a scratch folder, and a file of the program folder saved and put back.
#pragma once

#include "database/database_test_support.h"

#include <cstdlib>
#include <string>

namespace frametest {

// Points the per-user and all-users settings folders at `user` and `common` while it lives.
class SettingsFolders {
public:
    SettingsFolders(const std::string& user, const std::string& common)
    {
        Save("XDG_CONFIG_HOME", oldUser_);
        Save("XDG_CONFIG_DIRS", oldCommon_);
        setenv("XDG_CONFIG_HOME", user.c_str(), 1);
        setenv("XDG_CONFIG_DIRS", common.c_str(), 1);
    }
    ~SettingsFolders()
    {
        Restore("XDG_CONFIG_HOME", oldUser_);
        Restore("XDG_CONFIG_DIRS", oldCommon_);
    }

private:
    static void Save(const char* name, std::string& into)
    {
        const char* value = std::getenv(name);
        into = value ? value : "\x01";
    }
    static void Restore(const char* name, const std::string& value)
    {
        if (value == "\x01")
            unsetenv(name);
        else
            setenv(name, value.c_str(), 1);
    }
    std::string oldUser_, oldCommon_;
};

// Keeps the bytes of a file (or its absence) and puts them back when it ends.
class KeptFile {
public:
    explicit KeptFile(const std::string& path) : path_(path)
    {
        existed_ = std::filesystem::exists(path_);
        if (existed_)
            bytes_ = dbtest::ReadBytes(path_);
    }
    ~KeptFile()
    {
        if (existed_)
            dbtest::WriteBytes(path_, bytes_);
        else
            std::filesystem::remove(path_);
    }

private:
    std::string path_, bytes_;
    bool existed_ = false;
};

}  // namespace frametest
