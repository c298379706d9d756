// The references of a data import. The own references are read once into a map keyed by plant
// name, type and target, so each source row finds its own row without a scan of the table.
#include "exchange/import_references.h"

#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "database/write_transaction.h"
#include "exchange/import_job.h"
#include "exchange/import_rules.h"
#include "frame/language_table.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// The own rows of one reference key: their counters, and the release and date of the first.
struct OwnReference {
    // Every own row with this key, in ascending Counter order because the loading query sorts by
    // it. An empty vector means that the open database has no such reference yet, and
    // ImportReferences takes that as its sign to insert.
    std::vector<std::int64_t> counters;
    std::int64_t upd = 0;
    std::string when;
};

// The key of a reference: name, type and target, each kept apart by its length.
std::string ReferenceKey(const std::string& name, std::int64_t type, const std::string& target)
{
    // Name "Acer" with type 12 and target "x" gives "4:Acer12:x", while name "Acer1" with type 2
    // gives "5:Acer12:x". Without the leading length both would give the same key. The target
    // needs no length because it comes last.
    return std::to_string(name.size()) + ":" + name + std::to_string(type) + ":" + target;
}

// Reads the own references into `map`. Returns 1, or 0 when they cannot be read.
int LoadOwnReferences(std::unordered_map<std::string, OwnReference>& map)
{
    // The sort decides which of several rows with the same key counts as the first, so the release
    // and date used for the comparison come from the lowest Counter.
    const ScopedStatement query(DbMain, "SELECT Counter,Name,RefType,Target,Upd,[When] FROM Reference ORDER BY Counter;");
    if (query < 0)
        return 0;
    int row = 0;
    while ((row = StepStatement(query)) == 1) {
        OwnReference& own = map[ReferenceKey(StatementColumnText(query, 1), StatementColumnInteger(query, 2),
                                             StatementColumnText(query, 3))];
        // Later rows with the same key add only their counter; their own release and date play no
        // part in the update decision.
        if (own.counters.empty()) {
            own.upd = StatementColumnInteger(query, 4);
            own.when = StatementColumnText(query, 5);
        }
        own.counters.push_back(StatementColumnInteger(query, 0));
    }
    // The loop ends with 0 after the last row and with a negative value on an error. A partly
    // filled map must not pass as complete, or references that exist would be inserted a second
    // time.
    return row == 0;
}

}  // namespace

void ImportReferences(int mode)
{
    // Cleared before the early returns, so a step that is skipped, cancelled or failed leaves zero
    // and not the count of an earlier import.
    ImportCounts.ReferenceRows = 0;
    ShowImportStep(LookupText("ImportFV", "References"));
    if (!SourceHasTable(DbImportSource, "Reference")) {
        ShowImportProgress();
        return;
    }
    // The order matches the columns of the source SELECT below, and the 6 passed to MissingColumns
    // is the length of this array; a new column has to be added in all three places.
    static const char* const columns[] = {"Name", "RefType", "Target", "Comment", "Upd", "When"};
    const std::vector<std::string> missing = MissingColumns(DbImportSource, "Reference", columns, 6);
    if (!missing.empty()) {
        ReportMissingSourceColumns("Reference", missing);
        return;
    }
    std::unordered_map<std::string, OwnReference> own;
    ScopedStatementSet statements;
    const int source = statements.prepare(DbImportSource, "SELECT Name,RefType,Target,Comment,Upd,[When] FROM Reference;");
    const int insert = statements.prepare(DbMain, "INSERT INTO Reference (Name,RefType,Target,Comment,Upd,[When]) VALUES (?,?,?,?,?,?);");
    const int update = statements.prepare(DbMain, "UPDATE Reference SET Comment=?,Upd=?,[When]=? WHERE Counter=?;");
    const int lastRow = statements.prepare(DbMain, "SELECT last_insert_rowid();");
    // The map is loaded last, and only when all four statements were prepared. A failure is
    // explained by the source connection's error if its query failed, otherwise by the error of
    // the open database.
    if (source < 0 || insert < 0 || update < 0 || lastRow < 0 || !LoadOwnReferences(own)) {
        ReportFailedImportStep("Reference", source < 0 ? DatabaseErrorText(DbImportSource) : DatabaseErrorText(DbMain));
        return;
    }
    WriteTransaction transaction(DbMain);
    if (!transaction.begun()) {
        ReportFailedImportStep("Reference", transaction.errorText());
        return;
    }
    std::int64_t written = 0;
    std::string error;
    int outcome = 0;
    int row = 0;
    // The outcome is 0 while all goes well, -1 after Cancel and -2 after a failure. Either
    // negative value ends the loop before another source row is read.
    while (outcome == 0 && (row = StepStatement(source)) == 1) {
        AdvanceImportCount(50);
        const std::string name = StatementColumnText(source, 0);
        const std::int64_t type = StatementColumnInteger(source, 1);
        const std::string target = StatementColumnText(source, 2);
        const std::string when = StatementColumnText(source, 5);
        // Looking up an unknown key creates an empty entry, which the insert branch below then
        // fills. The reference stays valid for the whole pass because nothing else is added to the
        // map meanwhile.
        OwnReference& match = own[ReferenceKey(name, type, target)];
        if (match.counters.empty()) {
            BindStatementText(insert, 0, name);
            BindStatementInteger(insert, 1, type);
            BindStatementText(insert, 2, target);
            BindStatementText(insert, 3, StatementColumnText(source, 3));
            BindStatementInteger(insert, 4, StatementColumnInteger(source, 4));
            BindStatementText(insert, 5, when);
            // The new rowid is asked for only after the insert succeeded, and before any other
            // insert on this connection could replace it.
            if (StepStatement(insert) < 0 || StepStatement(lastRow) != 1) {
                error = StatementErrorText(insert) + StatementErrorText(lastRow);
                outcome = -2;
            } else {
                // Recording the new row makes a later source row with the same key a match instead
                // of a second insert. With two equal keys in the source, the second one goes
                // through DecideImportUpdate against the values just written.
                match.counters.push_back(StatementColumnInteger(lastRow, 0));
                match.upd = StatementColumnInteger(source, 4);
                match.when = when;
                ++written;
            }
            // SQLite accepts new bindings only on a statement that was reset after its last step,
            // so both are reset on success and on failure alike.
            ResetStatement(insert);
            ResetStatement(lastRow);
            continue;
        }
        // One decision covers all own rows of the key, so the user is asked at most once for each
        // source row, however many duplicates the open database holds.
        const int decision = DecideImportUpdate(mode, match.upd, match.when, when,
                                                LookupText("Ref", "PlantReference") + " - " + name + "\r\n\r\n");
        // Cancel is not ImportUpdateRow either, so the next test skips the writing and the loop
        // condition then ends the step.
        if (decision == ImportCancelStep)
            outcome = -1;
        if (decision != ImportUpdateRow)
            continue;
        for (std::int64_t counter : match.counters) {
            BindStatementText(update, 0, StatementColumnText(source, 3));
            BindStatementInteger(update, 1, StatementColumnInteger(source, 4));
            BindStatementText(update, 2, when);
            BindStatementInteger(update, 3, counter);
            if (StepStatement(update) < 0) {
                error = StatementErrorText(update);
                outcome = -2;
            }
            ResetStatement(update);
        }
        // The map has to follow the table. If the own date is 2020 and the source holds the same
        // key dated 2022 and then 2021, mode ImportModeNewer writes the first and keeps it against
        // the second.
        if (outcome == 0) {
            match.upd = StatementColumnInteger(source, 4);
            match.when = when;
            // Rows are counted, not keys: a reference stored three times in the open database adds
            // 3.
            written += static_cast<std::int64_t>(match.counters.size());
        }
    }
    // A negative result means that reading the source broke off. Without this test the rows
    // handled so far would be committed as if the import were complete.
    if (outcome == 0 && row < 0) {
        error = StatementErrorText(source);
        outcome = -2;
    }
    if (outcome == 0 && !transaction.commit()) {
        error = DatabaseErrorText(DbMain);
        outcome = -2;
    }
    if (outcome < 0) {
        transaction.rollBack();
        if (outcome == -2)
            ReportFailedImportStep("Reference", error);
        else
            ReportCancelledImportStep("Reference");
        return;
    }
    // Published only here, after the commit, because RefreshAfterImport decides from this counter
    // what has to be shown again.
    ImportCounts.ReferenceRows = written;
    ShowImportProgress();
}
