// The data exchange's plug-in record: the import window's rows and help topic.
#include "exchange/exchange_subsystem.h"

#include "exchange/import_window.h"

const Subsystem ExchangeSubsystem = {
    .name = "exchange",
    .addDispatchRows = AddImportWindowRows,
    .contextHelpTopic = ImportWindowHelpTopic,
};
