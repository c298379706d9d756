// Environment variables set for one test and put back afterwards.
#pragma once

#include <optional>
#include <string>

namespace testsupport {

// Sets (or, with nullptr, unsets) an environment variable until the end of the scope, then puts
// back its earlier value or its absence.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// Points the per-user and all-users settings folders (XDG_CONFIG_HOME, XDG_CONFIG_DIRS) at `user`
// and `common` while it lives.
class SettingsFolders {
public:
    SettingsFolders(const std::string& user, const std::string& common)
        : user_("XDG_CONFIG_HOME", user.c_str()), common_("XDG_CONFIG_DIRS", common.c_str())
    {
    }

private:
    ScopedEnvironment user_;
    ScopedEnvironment common_;
};

}  // namespace testsupport
