// The sqlite3 command line's answer on a file, for the extract and journal tests.
#pragma once

#include "support/commands.h"

#include <string>

namespace importtest {

// The output of the sqlite3 command line on `file` for `sql`, without the final line breaks.
inline std::string SqlOutput(const std::string& file, const std::string& sql)
{
    std::string out = testsupport::Sqlite3(file, sql);
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

}  // namespace importtest
