// Showing the database code's messages as message boxes.
#include "frame/database_reporter.h"

#include "database/database_messages.h"
#include "runtime/requesters.h"

namespace {

// The buttons and icon of each kind of database message, by DatabaseMessage… number.
constexpr int kMessageFlags[] = {
    runtime::MessageButtonsOk | runtime::MessageIconNone,         // a failed statement
    runtime::MessageButtonsOk | runtime::MessageIconError,        // an error
    runtime::MessageButtonsYesNo | runtime::MessageIconQuestion,  // a question
};

// Shows one database message in a message box; returns 1 when the user answered Yes, else 0.
int ShowDatabaseMessage(int kind, const std::string& title, const std::string& text)
{
    const int flags = kind >= 0 && kind < static_cast<int>(std::size(kMessageFlags)) ? kMessageFlags[kind]
                                                                                      : kMessageFlags[DatabaseMessageError];
    return runtime::MessageRequester(title, text, flags) == runtime::MessageResultYes ? 1 : 0;
}

}  // namespace

void InstallDatabaseFailureReporter()
{
    SetDatabaseFailureReporter(ShowDatabaseMessage);
}
