// The data exchange's plug-in record: the rows of the import, extract and journal windows, and
// the import window's help topic.
#include "exchange/exchange_subsystem.h"

#include "exchange/deletes_log_window.h"
#include "exchange/extract_window.h"
#include "exchange/import_window.h"

namespace {

// The dispatch rows of the three windows.
void AddExchangeRows()
{
    AddImportWindowRows();
    AddExtractWindowRows();
    AddDeletesLogWindowRows();
}

}  // namespace

const Subsystem ExchangeSubsystem = {
    .name = "exchange",
    .addDispatchRows = AddExchangeRows,
    .contextHelpTopic = ImportWindowHelpTopic,
};
