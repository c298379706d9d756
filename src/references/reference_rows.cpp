// The statements on table Reference and the plant-name look-ups (see reference_rows.h).
#include "references/reference_rows.h"

#include "database/database_connections.h"
#include "database/sql_helpers.h"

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

}  // namespace

std::vector<ReferenceRow> ReadPlantReferences(const std::string& name, int& ok)
{
    std::vector<ReferenceRow> rows;
    BindDatabaseText(DbMain, 0, name);
    ok = RunDatabaseQuery(DbMain,
                          "SELECT Counter, RefType, Target, Comment FROM Reference WHERE Name=? "
                          "ORDER BY RefType, Counter;");
    if (!ok)
        return rows;
    while (NextDatabaseRow(DbMain)) {
        ReferenceRow row;
        row.counter = DatabaseColumnQuad(DbMain, 0);
        row.type = DatabaseColumnQuad(DbMain, 1);
        row.target = DatabaseColumnText(DbMain, 2);
        row.comment = DatabaseColumnText(DbMain, 3);
        rows.push_back(row);
    }
    FinishDatabaseQuery(DbMain);
    return rows;
}

long long CountPlantReferences(const std::string& name)
{
    BindDatabaseText(DbMain, 0, name);
    return CountTableRows(DbMain, "Reference", "Name=?");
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
