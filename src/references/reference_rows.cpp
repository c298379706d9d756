// The statements on table Reference and the plant-name look-ups (see reference_rows.h).
#include "references/reference_rows.h"

#include "database/change_stamp.h"
#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "database/sql_helpers.h"

#include <unordered_map>
#include <utility>

namespace {

constexpr int UserChangedRelease = 9999;

// `text` with "\", "%" and "_" preceded by "\", for a LIKE pattern with ESCAPE '\'.
std::string EscapeLikeText(const std::string& text)
{
    std::string escaped;
    for (char c : text) {
        if (c == '\\' || c == '%' || c == '_')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// The references of every plant in the listed order (by type code, then by Counter), by plant
// name, with the stamp of the main file they were read at. Showing a plant then needs no scan of
// the table, which has no index on the name. `reader` is finalized by the database layer when
// DbMain is closed, which marks the rows as another file's.
struct ReferenceIndex {
    int reader = -1;
    DatabaseChangeStamp stamp;
    std::unordered_map<std::string, std::vector<ReferenceRow>> byName;
};

ReferenceIndex Index;

// Brings the index in step with the main file: the references are read again unless nothing can
// have changed the file since they were read. Returns 1, or 0 when they cannot be read (the index
// is then empty and is read again on its next use).
int RefreshReferenceIndex()
{
    const DatabaseChangeStamp now = ReadDatabaseChangeStamp(DbMain);
    if (IsStatement(Index.reader) && IsDatabaseChangeStampKnown(now) && Index.stamp == now)
        return 1;
    Index.byName.clear();
    Index.stamp = DatabaseChangeStamp{};
    if (!IsStatement(Index.reader))
        Index.reader = PrepareStatement(DbMain, "SELECT Name, Counter, RefType, Target, Comment FROM Reference "
                                                "ORDER BY RefType, Counter;");
    if (!IsStatement(Index.reader))
        return 0;
    int step = 0;
    while ((step = StepStatement(Index.reader)) == 1) {
        if (IsStatementColumnNull(Index.reader, 0))
            continue;
        ReferenceRow row;
        row.counter = StatementColumnInteger(Index.reader, 1);
        row.type = StatementColumnInteger(Index.reader, 2);
        row.target = StatementColumnText(Index.reader, 3);
        row.comment = StatementColumnText(Index.reader, 4);
        Index.byName[StatementColumnText(Index.reader, 0)].push_back(std::move(row));
    }
    ResetStatement(Index.reader);
    if (step < 0) {
        Index.byName.clear();
        return 0;
    }
    Index.stamp = now;
    return 1;
}

}  // namespace

std::vector<ReferenceRow> ReadPlantReferences(const std::string& name, int& ok)
{
    ok = RefreshReferenceIndex();
    const auto found = Index.byName.find(name);
    return found == Index.byName.end() ? std::vector<ReferenceRow>() : found->second;
}

long long CountPlantReferences(const std::string& name)
{
    if (!RefreshReferenceIndex())
        return -1;
    const auto found = Index.byName.find(name);
    return found == Index.byName.end() ? 0 : static_cast<long long>(found->second.size());
}

int InsertReference(const std::string& name, int type, const std::string& target, const std::string& comment)
{
    BindDatabaseText(DbMain, 0, name);
    BindDatabaseInteger(DbMain, 1, type);
    BindDatabaseText(DbMain, 2, target);
    BindDatabaseText(DbMain, 3, comment);
    BindDatabaseInteger(DbMain, 4, UserChangedRelease);
    return ExecuteSql(DbMain, "INSERT INTO Reference (Name,RefType,Target,Comment,Upd,[When]) "
                              "VALUES (?,?,?,?,?, datetime('now'))");
}

int UpdateReference(std::int64_t counter, int type, const std::string& target, const std::string& comment)
{
    BindDatabaseInteger(DbMain, 0, type);
    BindDatabaseText(DbMain, 1, target);
    BindDatabaseText(DbMain, 2, comment);
    BindDatabaseInteger(DbMain, 3, UserChangedRelease);
    BindDatabaseInteger(DbMain, 4, counter);
    return ExecuteSql(DbMain, "UPDATE Reference SET RefType=?, Target=?, Comment=?, Upd=?, "
                              "[When] = datetime('now') WHERE Counter=?");
}

int DeleteReference(std::int64_t counter)
{
    BindDatabaseInteger(DbMain, 0, counter);
    return ExecuteSql(DbMain, "DELETE FROM Reference WHERE Counter=?");
}

std::vector<std::string> PlantNamesStartingWith(const std::string& start)
{
    std::vector<std::string> names;
    BindDatabaseText(DbMain, 0, EscapeLikeText(start) + "%");
    if (!RunDatabaseQuery(DbMain,
                          "SELECT Name FROM Plant_Master WHERE SortName LIKE ? ESCAPE '\\' ORDER BY SortName;"))
        return names;
    while (NextDatabaseRow(DbMain))
        names.push_back(DatabaseColumnText(DbMain, 0));
    FinishDatabaseQuery(DbMain);
    return names;
}

std::int64_t PlantRowIdByName(const std::string& name)
{
    BindDatabaseText(DbMain, 0, name);
    if (!RunDatabaseQuery(DbMain, "SELECT rowid FROM Plant_Master WHERE Name=?"))
        return 0;
    std::int64_t rowid = 0;
    if (NextDatabaseRow(DbMain))
        rowid = DatabaseColumnQuad(DbMain, 0);
    FinishDatabaseQuery(DbMain);
    return rowid;
}
