// The reporter through which the database code shows its messages.
#include "database/database_messages.h"

#include <cstdio>

namespace {

DatabaseFailureReporter failureReporter = nullptr;

}  // namespace

void SetDatabaseFailureReporter(DatabaseFailureReporter reporter)
{
    failureReporter = reporter;
}

int ReportDatabaseMessage(int kind, const std::string& title, const std::string& text)
{
    if (failureReporter)
        return failureReporter(kind, title, text);
    std::fprintf(stderr, "%s%s%s\n", title.c_str(), title.empty() ? "" : ": ", text.c_str());
    return 0;
}
