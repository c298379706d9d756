// Writing a plant list to a text or CSV file (see list_export_file.h).
#include "lists/list_export_file.h"

#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "lists/list_file_format.h"
#include "platform/files.h"

#include <optional>

namespace {

constexpr const char* Utf8Mark = "\xEF\xBB\xBF";
constexpr const char* LineEnd = "\r\n";

// The columns of the export query, in its column order.
enum ExportColumn { ColName, ColSize, ColQuantity, ColLocation, ColPlanRef, ColLat, ColLon, ColEle, ColNotes, ColCost };

// NULL is kept apart from an empty text: a stored "" comes back as a value, a missing one as
// nullopt.
std::optional<std::string> OptionalText(int statement, int column)
{
    if (IsStatementColumnNull(statement, column))
        return std::nullopt;
    return StatementColumnText(statement, column);
}
std::optional<long long> OptionalInteger(int statement, int column)
{
    // Without this test a missing number could not be told from a stored 0, for example a quantity
    // of 0.
    if (IsStatementColumnNull(statement, column))
        return std::nullopt;
    return StatementColumnInteger(statement, column);
}
std::optional<double> OptionalNumber(int statement, int column)
{
    if (IsStatementColumnNull(statement, column))
        return std::nullopt;
    return StatementColumnDouble(statement, column);
}

// The entry of the current row of the export query.
ListEntryValues ReadExportRow(int statement)
{
    // The column numbers rely on the SELECT in ExportPlantListFile naming its columns in the
    // enum's order, from Name at 0 to Purchase_cost at 9. A column added to one must be added at
    // the same place in the other.
    ListEntryValues entry;
    entry.name = StatementColumnText(statement, ColName);
    entry.size = OptionalText(statement, ColSize);
    entry.quantity = OptionalInteger(statement, ColQuantity);
    entry.location = OptionalText(statement, ColLocation);
    entry.planRef = OptionalInteger(statement, ColPlanRef);
    entry.lat = OptionalNumber(statement, ColLat);
    entry.lon = OptionalNumber(statement, ColLon);
    entry.ele = OptionalNumber(statement, ColEle);
    entry.notes = OptionalText(statement, ColNotes);
    entry.cost = OptionalNumber(statement, ColCost);
    return entry;
}

}  // namespace

// The whole text is built in memory and written in one go after the last row was read, so a query
// that fails halfway never reaches the file.
int ExportPlantListFile(const std::string& list, const std::string& path, int csv, long long& count,
                        std::string& error)
{
    // Cleared first, so each failing return leaves 0.
    count = 0;
    const ScopedStatement statement(
        DbMain, "SELECT Name,Size,Quantity,Location,Plan_Ref,lat,lon,ele,Notes,Purchase_cost FROM Plant_List "
                "WHERE List_Name=? ORDER BY Name");
    // A negative statement number means that preparing failed; there is no statement to ask then,
    // so the text comes from the connection.
    if (statement < 0) {
        error = DatabaseErrorText(DbMain);
        return ListExportQueryFailed;
    }
    BindStatementText(statement, 0, list);
    // The heading is written before any row, so an empty list still gives a file with its heading
    // and a count of 0.
    std::string bytes = std::string(Utf8Mark) + (csv ? ListCsvHeader : "Name") + LineEnd;
    int step = 0;
    long long lines = 0;
    // 1 means a row is ready. The loop ends on 0 after the last row or on a negative value for an
    // error, and `step` is declared outside it so that the two can be told apart.
    while ((step = StepStatement(statement)) == 1) {
        const ListEntryValues entry = ReadExportRow(statement);
        bytes += (csv ? FormatListCsvLine(entry) : QuoteCsvFieldWhenNeeded(entry.name)) + LineEnd;
        ++lines;
    }
    // Fetched while the statement still exists; it is released when the function returns.
    if (step < 0)
        error = StatementErrorText(statement);
    if (step < 0)
        return ListExportQueryFailed;
    if (platform::WriteWholeFile(path, bytes) != platform::WriteWholeFileWritten)
        return ListExportFileFailed;
    // Set only once the file is in place; the heading is not counted, so three entries give 3.
    count = lines;
    return ListExportWritten;
}
