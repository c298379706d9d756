// The data exchange's plug-in record: the rows of the import, extract and journal windows, the
// help topics of its windows, and the journal window closed with the main database.
#include "exchange/exchange_subsystem.h"

#include "database/database_connections.h"
#include "exchange/deletes_log_window.h"
#include "exchange/exchange_numbers.h"
#include "exchange/extract_window.h"
#include "exchange/import_window.h"
#include "frame/context_help.h"
#include "frame/window_numbers.h"
#include "runtime/windows.h"

namespace {

// The dispatch rows of the three windows.
void AddExchangeRows()
{
    AddImportWindowRows();
    AddExtractWindowRows();
    AddDeletesLogWindowRows();
}

// The main database closes: the journal window, whose rows name journal rows of that file, closes.
void CloseDeletesLogWithDatabase(int connection)
{
    if (connection == DbMain && runtime::IsWindow(WindowDeletesLog))
        CloseDeletesLogWindow();
}

// The exchange's windows that have a topic page of their own.
const WindowHelpTopic kHelpTopics[] = {
    {WindowDeletesLog, "html\\deletesjournal.htm"},
    {WindowExtract, "html\\extract.htm"},
    {WindowImportData, "html\\importingplants.htm"},
};

// The topic page of `window` when it is one of the exchange's, else nullptr.
const char* ExchangeHelpTopic(int window)
{
    return FindWindowHelpTopic(kHelpTopics, window);
}

}  // namespace

const Subsystem ExchangeSubsystem = {
    .name = "exchange",
    .addDispatchRows = AddExchangeRows,
    .onDatabaseClose = CloseDeletesLogWithDatabase,
    .contextHelpTopic = ExchangeHelpTopic,
};
