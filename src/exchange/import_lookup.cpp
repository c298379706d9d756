// The lookup tables of a data import: same entry, match by check text, or a new entry; the id
// maps for the plants; colours kept by their colour code.
#include "exchange/import_lookup.h"

#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "database/write_transaction.h"
#include "exchange/import_job.h"
#include "exchange/import_rules.h"
#include "frame/control_helpers.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "platform/text_utf8.h"
#include "runtime/requesters.h"

#include <cstdio>
#include <vector>

namespace {

// A column of a lookup table besides its id, name, date and release.
struct OtherColumn {
    const char* name;
    int isNumber;  // an integer or null; otherwise a text
};

// One of the five lookup tables with an id map.
struct LookupTable {
    const char* table;
    const char* idColumn;
    const char* nameColumn;
    std::vector<OtherColumn> others;
    const char* dateColumn;
    std::int64_t idLimit;  // the highest id of a release row
    ImportIdMap* map;
    const char* questionFirst;   // group PM
    const char* questionSecond;  // group PM
    std::int64_t TransferCounts::*counter;
};

const LookupTable kLookupTables[] = {
    {"Leaf", "leafid", "LeafShape", {{"Leaf_note", 0}}, "RecWhen", 25, &ImportLeafIds, "leafshape", "leafshape",
     &TransferCounts::LeafRows},
    {"OriginArea", "OriginID", "Origin", {{"InId", 1}, {"In2Id", 1}, {"Origin_note", 0}}, "When", 44,
     &ImportOriginIds, "origin", "originarea", &TransferCounts::OriginAreaRows},
    {"Plant_Family", "FamilyID", "Family", {{"OrderID", 1}, {"Family_Note", 0}}, "When", 297, &ImportFamilyIds,
     "family", "family", &TransferCounts::PlantFamilyRows},
    {"Plant_Type", "TypeID", "type", {{"Note", 0}}, "When", 13, &ImportTypeIds, "PlantType", "PlantType",
     &TransferCounts::PlantTypeRows},
    {"Shape", "habitid", "growth_habit", {{"Habit_Note", 0}}, "When", 21, &ImportHabitIds, "growth habit",
     "growth habit", &TransferCounts::ShapeRows},
};

// "[a],[b],…" of the table's columns from its name to its release: name, others, date, Upd.
std::string ValueColumns(const LookupTable& t)
{
    std::string list = std::string("[") + t.nameColumn + "]";
    for (const OtherColumn& other : t.others)
        list += std::string(",[") + other.name + "]";
    return list + ",[" + t.dateColumn + "],[Upd]";
}

// The number of values ValueColumns names.
int ValueCount(const LookupTable& t)
{
    return static_cast<int>(t.others.size()) + 3;
}

// One source row as it is read.
struct SourceLookupRow {
    std::int64_t id = 0;
    std::string name;  // trimmed
    std::string when;
    std::int64_t upd = 0;
    std::string checktext;  // as stored ("" when the source has no such column)
    std::string checkKey;   // the check text an added row gets: checktext, else the name
};

// The prepared statements of one table.
struct LookupStatements {
    int source = -1, byId = -1, insertWithId = -1, insertNew = -1, lastRow = -1, countNameDate = -1;
    int update = -1, updateWithCheck = -1;
};

// Binds the value columns of the current source row (read as ValueColumns from position 1 on)
// to `target` from parameter `first` on, the name trimmed and the release `upd`. Returns the next
// free parameter.
int BindLookupValues(const LookupTable& t, int target, int first, int source, const SourceLookupRow& row,
                     std::int64_t upd)
{
    int p = first;
    BindStatementText(target, p++, row.name);
    for (std::size_t i = 0; i < t.others.size(); ++i) {
        const int column = 2 + static_cast<int>(i);
        if (!t.others[i].isNumber)
            BindStatementText(target, p++, StatementColumnText(source, column));
        else if (IsStatementColumnNull(source, column))
            BindStatementNull(target, p++);
        else
            BindStatementInteger(target, p++, StatementColumnInteger(source, column));
    }
    BindStatementText(target, p++, row.when);
    BindStatementInteger(target, p++, upd);
    return p;
}

// Runs `statement` once and resets it. Returns 1 when it ran, 0 when it failed (`error` tells why).
int RunOnce(int statement, std::string& error)
{
    const int ok = StepStatement(statement) >= 0;
    if (!ok)
        error = StatementErrorText(statement);
    ResetStatement(statement);
    return ok;
}

// The state of one table's run.
struct LookupRun {
    const LookupTable& t;
    const LookupStatements& s;
    int mode;
    std::int64_t sourceRelease;
    std::int64_t written = 0;
    std::string error;
};

// The mode-3 question text for own row `id` named `ownName` and the source name.
std::string LookupQuestion(const LookupTable& t, std::int64_t id, const std::string& ownName,
                           const std::string& sourceName)
{
    std::string text = UppercaseFirstChar(LookupText("PM", t.questionFirst)) + " ID = " + std::to_string(id) + "\r\n" +
                       UppercaseFirstChar(LookupText("PM", t.questionSecond)) + "  " + ownName;
    if (sourceName != ownName)
        text += " > " + sourceName;
    return text + "\r\n\r\n";
}

// Decides on and runs the update of own row `target` (its release, date, name and check text)
// from the current source row with release `upd`. Returns 1 when written, 0 when kept, -1 after
// Cancel, -2 after a failure.
int UpdateLookupRow(LookupRun& run, const LookupRowFound& target, const SourceLookupRow& row, std::int64_t upd)
{
    const int decision = DecideImportUpdate(run.mode, target.upd, target.when, row.when,
                                            LookupQuestion(run.t, target.rowid, target.name, row.name));
    if (decision == ImportCancelStep)
        return -1;
    if (decision == ImportKeepRow)
        return 0;
    const int withCheck = target.checktext.empty();
    const int statement = withCheck ? run.s.updateWithCheck : run.s.update;
    int p = BindLookupValues(run.t, statement, 0, run.s.source, row, upd);
    if (withCheck)
        BindStatementText(statement, p++, row.checkKey);
    BindStatementInteger(statement, p, target.rowid);
    return RunOnce(statement, run.error) ? 1 : -2;
}

// Adds the current source row under a new id and maps its source id to it, unless an own row of
// the same name and date exists (the row is then neither added nor mapped, and counted). Returns
// 1 when written, 0 when not, -2 after a failure.
int AddUnderNewId(LookupRun& run, const SourceLookupRow& row)
{
    BindStatementText(run.s.countNameDate, 0, row.name);
    BindStatementText(run.s.countNameDate, 1, row.when);
    const int counted = StepStatement(run.s.countNameDate);
    const std::int64_t same = counted == 1 ? StatementColumnInteger(run.s.countNameDate, 0) : 0;
    ResetStatement(run.s.countNameDate);
    if (counted < 0) {
        run.error = StatementErrorText(run.s.countNameDate);
        return -2;
    }
    if (same > 0) {
        ++ImportJob.unmatchedLookupRows;
        std::fprintf(stderr, "Florivane2: import: %s row %lld (%s) neither added nor matched\n", run.t.table,
                     static_cast<long long>(row.id), row.name.c_str());
        return 0;
    }
    const int p = BindLookupValues(run.t, run.s.insertNew, 0, run.s.source, row, row.upd);
    BindStatementText(run.s.insertNew, p, row.checkKey);
    if (!RunOnce(run.s.insertNew, run.error) || StepStatement(run.s.lastRow) != 1) {
        ResetStatement(run.s.lastRow);
        return -2;
    }
    (*run.t.map)[std::to_string(row.id)] = StatementColumnInteger(run.s.lastRow, 0);
    ResetStatement(run.s.lastRow);
    return 1;
}

// Handles the current source row of the table. Returns 1 when a row was written, 0 when none, -1
// after Cancel, -2 after a failure, -3 for the release conflict.
int ImportLookupRow(LookupRun& run, int sourceHasCheck)
{
    const LookupTable& t = run.t;
    SourceLookupRow row;
    const int last = ValueCount(t);
    row.id = StatementColumnInteger(run.s.source, 0);
    row.name = platform::TrimBlanks(StatementColumnText(run.s.source, 1));
    row.when = StatementColumnText(run.s.source, last - 1);
    row.upd = StatementColumnInteger(run.s.source, last);
    if (sourceHasCheck)
        row.checktext = StatementColumnText(run.s.source, last + 1);
    row.checkKey = row.checktext.empty() ? row.name : row.checktext;

    BindStatementInteger(run.s.byId, 0, row.id);
    const int found = StepStatement(run.s.byId);
    LookupRowFound own;
    if (found == 1) {
        own.rowid = row.id;
        own.name = platform::TrimBlanks(StatementColumnText(run.s.byId, 0));
        own.when = StatementColumnText(run.s.byId, 1);
        own.upd = StatementColumnInteger(run.s.byId, 2);
        own.checktext = StatementColumnText(run.s.byId, 3);
    }
    ResetStatement(run.s.byId);
    if (found < 0) {
        run.error = DatabaseErrorText(DbMain);
        return -2;
    }
    if (found == 0) {
        const int p = BindLookupValues(t, run.s.insertWithId, 1, run.s.source, row, row.upd);
        BindStatementInteger(run.s.insertWithId, 0, row.id);
        BindStatementText(run.s.insertWithId, p, row.checkKey);
        return RunOnce(run.s.insertWithId, run.error) ? 1 : -2;
    }

    std::int64_t upd = row.upd;
    int byCheckText = 0;
    if (own.upd == UserModifiedUpd && row.upd == UserModifiedUpd) {
        byCheckText = ImportValueConflicts(own.checktext, row.checktext, 1, sourceHasCheck);
    } else if (own.upd == UserModifiedUpd) {
        if (run.sourceRelease >= CheckTextRelease && SessionState.DBRelease >= CheckTextRelease)
            return -3;
    } else if (row.upd == UserModifiedUpd) {
        const int olderRelease = run.sourceRelease < CheckTextRelease && row.id <= t.idLimit &&
                                 (t.map != &ImportFamilyIds || SessionState.DBRelease < CheckTextRelease);
        if (olderRelease)
            upd = CheckTextRelease - 1;
        byCheckText = !olderRelease;
    }
    if (!byCheckText)
        return UpdateLookupRow(run, own, row, upd);

    const LookupRowFound match = FindLookupRowByCheckText(t.table, t.nameColumn, t.dateColumn,
                                                          sourceHasCheck ? row.checktext : row.name);
    if (match.rowid < 0)
        return AddUnderNewId(run, row);
    (*t.map)[std::to_string(row.id)] = match.rowid;
    if (match.upd != UserModifiedUpd && upd == UserModifiedUpd)
        upd = SessionState.DBRelease;
    return UpdateLookupRow(run, match, row, upd);
}

// The source's data release: DBrelease of its control row, at least 1; 0 when it cannot be read.
std::int64_t ReadSourceRelease()
{
    const ScopedStatement query(DbImportSource, "SELECT DBrelease FROM Control WHERE CtrlNum = 1;");
    std::int64_t release = 0;
    if (query >= 0 && StepStatement(query) == 1)
        release = StatementColumnInteger(query, 0) < 1 ? 1 : StatementColumnInteger(query, 0);
    return release;
}

// Adds the check-text column to own table `t` when it lacks one. Returns 1, or 0 when it could
// not be added (`error` tells why).
int EnsureOwnCheckText(const LookupTable& t, std::string& error)
{
    static const char* const checktext[] = {"checktext"};
    if (MissingColumns(DbMain, t.table, checktext, 1).empty())
        return 1;
    const std::string width = t.map == &ImportLeafIds ? "120" : t.map == &ImportOriginIds ? "100"
                            : t.map == &ImportFamilyIds ? "50" : t.map == &ImportTypeIds ? "20" : "40";
    if (RunDatabaseUpdate(DbMain, std::string("ALTER TABLE ") + t.table + " ADD COLUMN checktext TEXT(" + width + ");"))
        return 1;
    error = DatabaseErrorText(DbMain);
    return 0;
}

// Prepares the statements of table `t`; the source query reads its check texts when it has them.
// Returns 1, or 0 when one cannot be prepared (`error` tells why).
int PrepareLookupStatements(ScopedStatementSet& statements, LookupStatements& s, const LookupTable& t, int sourceHasCheck,
                            std::string& error)
{
    const std::string table = t.table, id = std::string("[") + t.idColumn + "]", name = t.nameColumn;
    s.source = statements.prepare(DbImportSource, "SELECT " + id + "," + ValueColumns(t) +
                                                      (sourceHasCheck ? ",[checktext]" : "") + " FROM " + table +
                                                      " WHERE Upd > -1 ORDER BY " + id + " DESC;");
    if (s.source < 0) {
        error = DatabaseErrorText(DbImportSource);
        return 0;
    }
    std::string sets;
    std::string columns = ValueColumns(t);
    for (std::size_t start = 0; start < columns.size();) {
        std::size_t end = columns.find(',', start);
        if (end == std::string::npos)
            end = columns.size();
        sets += (sets.empty() ? "" : ",") + columns.substr(start, end - start) + "=?";
        start = end + 1;
    }
    const int values = ValueCount(t);
    s.byId = statements.prepare(DbMain, "SELECT [" + name + "],[" + t.dateColumn + "],Upd,checktext FROM " + table +
                                            " WHERE " + id + "=?;");
    s.insertWithId = statements.prepare(DbMain, "INSERT INTO " + table + " (" + id + "," + columns +
                                                    ",checktext) VALUES (" + Placeholders(values + 2) + ");");
    s.insertNew = statements.prepare(DbMain, "INSERT INTO " + table + " (" + columns + ",checktext) VALUES (" +
                                                 Placeholders(values + 1) + ");");
    s.lastRow = statements.prepare(DbMain, "SELECT last_insert_rowid();");
    s.countNameDate = statements.prepare(DbMain, "SELECT count(*) FROM " + table + " WHERE [" + name + "]=? AND [" +
                                                     t.dateColumn + "]=?;");
    s.update = statements.prepare(DbMain, "UPDATE " + table + " SET " + sets + " WHERE " + id + "=?;");
    s.updateWithCheck = statements.prepare(DbMain, "UPDATE " + table + " SET " + sets + ",checktext=? WHERE " + id + "=?;");
    error = DatabaseErrorText(DbMain);
    return s.byId >= 0 && s.insertWithId >= 0 && s.insertNew >= 0 && s.lastRow >= 0 && s.countNameDate >= 0 &&
           s.update >= 0 && s.updateWithCheck >= 0;
}

// Ends the table's `transaction` after its rows: commits on `outcome` 0 and counts, else rolls
// back and tells the user (the release conflict, a failure or Cancel, with what the earlier steps
// keep). Returns 1 when the import goes on, 0 when it stops.
int FinishLookupTable(WriteTransaction& transaction, const std::string& table, int outcome, std::int64_t written,
                      std::int64_t& counter, std::string error)
{
    if (outcome == 0 && !transaction.commit()) {
        error = DatabaseErrorText(DbMain);
        outcome = -2;
    }
    if (outcome == 0) {
        counter = written;
        return 1;
    }
    transaction.rollBack();
    if (outcome == -3)
        runtime::MessageRequester(LookupText("ImportFV", "WinTitle"), LookupText("Msg", "ImportLookupErr1"),
                                  runtime::MessageIconInformation);
    else if (outcome == -2)
        ReportFailedImportStep(table, error);
    else if (outcome == -1)
        ReportCancelledImportStep(table);
    return 0;
}

// Merges the rows of table `t`. Returns 1 when the import goes on, 0 when it stops.
int ImportLookupTable(const LookupTable& t, int mode, std::int64_t sourceRelease)
{
    if (!SourceHasTable(DbImportSource, t.table))
        return 1;
    std::vector<const char*> required = {t.idColumn, t.nameColumn, t.dateColumn, "Upd"};
    for (const OtherColumn& other : t.others)
        required.push_back(other.name);
    const std::vector<std::string> missing =
        MissingColumns(DbImportSource, t.table, required.data(), static_cast<int>(required.size()));
    if (!missing.empty()) {
        ReportMissingSourceColumns(t.table, missing);
        return 0;
    }
    static const char* const checktext[] = {"checktext"};
    const int sourceHasCheck = MissingColumns(DbImportSource, t.table, checktext, 1).empty();
    std::string error;
    ScopedStatementSet statements;
    LookupStatements s;
    WriteTransaction transaction(DbMain);
    if (!transaction.begun() || !EnsureOwnCheckText(t, error) ||
        !PrepareLookupStatements(statements, s, t, sourceHasCheck, error))
        return FinishLookupTable(transaction, t.table, -2, 0, ImportCounts.*(t.counter), error.empty() ? DatabaseErrorText(DbMain) : error);
    LookupRun run{t, s, mode, sourceRelease, 0, ""};
    int outcome = 0;
    int row = 0;
    while ((row = StepStatement(s.source)) == 1) {
        AdvanceImportCount(10);
        const int result = ImportLookupRow(run, sourceHasCheck);
        if (result < 0) {
            outcome = result;
            break;
        }
        run.written += result;
    }
    if (outcome == 0 && row < 0) {
        run.error = StatementErrorText(s.source);
        outcome = -2;
    }
    return FinishLookupTable(transaction, t.table, outcome, run.written, ImportCounts.*(t.counter), run.error);
}

// Handles the current colour row of `source` against the own colour of its code. Returns 1 when a
// row was written, 0 when none, -1 after Cancel, -2 after a failure.
int ImportColourRow(int source, int byCode, int insert, int update, int mode, std::string& error)
{
    const std::int64_t code = StatementColumnInteger(source, 0);
    BindStatementInteger(byCode, 0, code);
    const int found = StepStatement(byCode);
    const std::string ownName = StatementColumnText(byCode, 0), ownWhen = StatementColumnText(byCode, 1);
    const std::int64_t ownUpd = StatementColumnInteger(byCode, 2);
    ResetStatement(byCode);
    if (found < 0) {
        error = DatabaseErrorText(DbMain);
        return -2;
    }
    const std::string sourceName = StatementColumnText(source, 1);
    if (found == 1) {
        std::string question = UppercaseFirstChar(LookupText("Colour", "colourcode")) + " = " + std::to_string(code) +
                               "\r\n" + UppercaseFirstChar(LookupText("Colour", "colour")) + "  " + ownName;
        if (sourceName != ownName)
            question += " > " + sourceName;
        const int decision = DecideImportUpdate(mode, ownUpd, ownWhen, StatementColumnText(source, 6), question + "\r\n\r\n");
        if (decision != ImportUpdateRow)
            return decision == ImportCancelStep ? -1 : 0;
    }
    const int target = found == 1 ? update : insert;
    BindStatementText(target, 0, platform::TrimBlanks(sourceName));
    for (int column = 2; column <= 4; ++column) {
        if (IsStatementColumnNull(source, column))
            BindStatementNull(target, column - 1);
        else
            BindStatementInteger(target, column - 1, StatementColumnInteger(source, column));
    }
    BindStatementText(target, 4, StatementColumnText(source, 5));
    BindStatementText(target, 5, StatementColumnText(source, 6));
    BindStatementInteger(target, 6, StatementColumnInteger(source, 7));
    BindStatementInteger(target, 7, code);
    return RunOnce(target, error) ? 1 : -2;
}

// Merges the colours, kept by their colour code. Returns 1 when the import goes on, 0 when it stops.
int ImportColours(int mode)
{
    if (!SourceHasTable(DbImportSource, "Colour"))
        return 1;
    static const char* const columns[] = {"colour_code", "colour", "screen_code1", "screen_code2",
                                          "screen_code3", "colour_note", "When", "Upd"};
    const std::vector<std::string> missing = MissingColumns(DbImportSource, "Colour", columns, 8);
    if (!missing.empty()) {
        ReportMissingSourceColumns("Colour", missing);
        return 0;
    }
    ScopedStatementSet statements;
    const int source = statements.prepare(DbImportSource, "SELECT colour_code,colour,screen_code1,screen_code2,screen_code3,"
                                                          "colour_note,[When],Upd FROM Colour WHERE Upd>-1 ORDER BY colour_code;");
    const int byCode = statements.prepare(DbMain, "SELECT colour,[When],Upd FROM Colour WHERE colour_code=?;");
    const int insert = statements.prepare(DbMain, "INSERT INTO Colour (colour,screen_code1,screen_code2,screen_code3,"
                                                  "colour_note,[When],Upd,colour_code) VALUES (?,?,?,?,?,?,?,?);");
    const int update = statements.prepare(DbMain, "UPDATE Colour SET colour=?,screen_code1=?,screen_code2=?,screen_code3=?,"
                                                  "colour_note=?,[When]=?,Upd=? WHERE colour_code=?;");
    std::string error = source < 0 ? DatabaseErrorText(DbImportSource) : DatabaseErrorText(DbMain);
    WriteTransaction transaction(DbMain);
    if (source < 0 || byCode < 0 || insert < 0 || update < 0 || !transaction.begun())
        return FinishLookupTable(transaction, "Colour", -2, 0, ImportCounts.ColourRows, error);
    std::int64_t written = 0;
    int outcome = 0;
    int row = 0;
    while ((row = StepStatement(source)) == 1) {
        AdvanceImportCount(10);
        const int result = ImportColourRow(source, byCode, insert, update, mode, error);
        if (result < 0) {
            outcome = result;
            break;
        }
        written += result;
    }
    if (outcome == 0 && row < 0) {
        error = StatementErrorText(source);
        outcome = -2;
    }
    return FinishLookupTable(transaction, "Colour", outcome, written, ImportCounts.ColourRows, error);
}

}  // namespace

LookupRowFound FindLookupRowByCheckText(const std::string& table, const std::string& nameColumn,
                                        const std::string& dateColumn, const std::string& key)
{
    LookupRowFound found;
    const std::string columns = "SELECT rowid,Upd,[" + nameColumn + "],[" + dateColumn + "],checktext FROM " + table;
    for (const std::string& condition :
         {std::string(" WHERE checktext = ? LIMIT 1;"),
          " WHERE [" + nameColumn + "] = ? AND (checktext IS NULL OR checktext = '') LIMIT 1;"}) {
        const ScopedStatement query(DbMain, columns + condition);
        BindStatementText(query, 0, key);
        if (query >= 0 && StepStatement(query) == 1) {
            found.rowid = StatementColumnInteger(query, 0);
            found.upd = StatementColumnInteger(query, 1);
            found.name = platform::TrimBlanks(StatementColumnText(query, 2));
            found.when = StatementColumnText(query, 3);
            found.checktext = StatementColumnText(query, 4);
        }
        if (found.rowid >= 0)
            break;
    }
    return found;
}

int ImportLookupTables(int mode)
{
    for (const LookupTable& t : kLookupTables)
        ImportCounts.*(t.counter) = 0;
    ImportCounts.ColourRows = 0;
    ClearImportIdMaps();
    ShowImportStep(LookupText("ImportFV", "LookupData"));
    const std::int64_t sourceRelease = ReadSourceRelease();
    int result = 1;
    for (const LookupTable& t : kLookupTables)
        if (result)
            result = ImportLookupTable(t, mode, sourceRelease);
    if (result)
        result = ImportColours(mode);
    ShowImportProgress();
    if (ImportJob.unmatchedLookupRows)
        runtime::MessageRequester(LookupText("ImportFV", "WinTitle"),
                                  LookupText("ImportFV", "LookupUnmatched") + " " +
                                      std::to_string(ImportJob.unmatchedLookupRows),
                                  runtime::MessageIconInformation);
    return result;
}
