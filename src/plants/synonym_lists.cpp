// The in-memory synonym lists of the save's synonym check.
#include "plants/synonym_lists.h"

#include <map>

#include "database/change_stamp.h"
#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "frame/program_state.h"

namespace {

// What tells whether the main file may have changed.
using ChangeStamp = DatabaseChangeStamp;

// The lists read, by plant name, with the stamp they were read at. `reader` is finalized by the
// database layer when DbMain is closed, which marks the lists as another file's.
struct SynonymLists {
    int reader = -1;
    ChangeStamp stamp;
    ChangeStamp beforeSave;
    std::map<std::string, std::string> lists;  // ", " + list + "," with A to Z made lower case
};

SynonymLists Lists;

// `text` with the letters A to Z made lower case, as LIKE matches them.
std::string FoldAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The first column of a one-row statement on DbMain as a number; -1 when it cannot run.
long long QueryNumber(const char* sql)
{
    const ScopedStatement statement(DbMain, sql);
    const long long value = StepStatement(statement) == 1 ? StatementColumnInteger(statement, 0) : -1;
    return value;
}

// The stamp of DbMain now.
ChangeStamp CurrentStamp()
{
    return ReadDatabaseChangeStamp(DbMain);
}

// Whether the lists read are those of the file as it is now.
bool ListsCurrent(const ChangeStamp& now)
{
    return IsStatement(Lists.reader) && Lists.stamp == now && now.ownChanges >= 0;
}

// Reads every plant's list. Returns 1, or 0 with `error` set.
int ReadLists(std::string& error)
{
    // The stamp is taken before the rows are read: a change made meanwhile reads them again.
    const ChangeStamp before = CurrentStamp();
    if (!IsStatement(Lists.reader))
        Lists.reader = PrepareStatement(DbMain, "SELECT Name, synonym FROM Plant_Master WHERE synonym IS NOT NULL");
    if (!IsStatement(Lists.reader)) {
        error = DatabaseErrorText(DbMain);
        return 0;
    }
    Lists.lists.clear();
    int step = 0;
    while ((step = StepStatement(Lists.reader)) == 1)
        Lists.lists[StatementColumnText(Lists.reader, 0)] = FoldAscii(", " + StatementColumnText(Lists.reader, 1) + ",");
    if (step < 0)
        error = StatementErrorText(Lists.reader);
    ResetStatement(Lists.reader);
    Lists.stamp = step < 0 ? ChangeStamp{} : before;
    return step < 0 ? 0 : 1;
}

// Whether the connection has triggers (of the file or temporary ones), which may change rows a
// save does not name.
bool FileHasTriggers()
{
    return QueryNumber("SELECT (SELECT count(*) FROM sqlite_master WHERE type = 'trigger') + "
                       "(SELECT count(*) FROM sqlite_temp_master WHERE type = 'trigger')") != 0;
}

}  // namespace

long long CountPlantsListingSynonym(const std::string& name, std::string& error)
{
    if (!ListsCurrent(CurrentStamp()) && !ReadLists(error))
        return -1;
    const std::string element = FoldAscii(", " + name + ",");
    long long count = 0;
    for (const auto& entry : Lists.lists)
        if (entry.second.find(element) != std::string::npos)
            ++count;
    return count;
}

void NoteSynonymListsBeforeSave()
{
    const ChangeStamp now = CurrentStamp();
    Lists.beforeSave = ListsCurrent(now) && !FileHasTriggers() ? now : ChangeStamp{};
}

void SynonymListSaved(const std::string& oldName, const std::string& name)
{
    const ChangeStamp now = CurrentStamp();
    if (Lists.beforeSave.ownChanges < 0 || !ListsCurrent(Lists.beforeSave) ||
        now.dataVersion != Lists.beforeSave.dataVersion || now.schemaVersion != Lists.beforeSave.schemaVersion) {
        Lists.stamp = {};
        return;
    }
    Lists.lists.erase(oldName);
    Lists.lists.erase(name);
    const ScopedStatement statement(DbMain, "SELECT synonym FROM Plant_Master WHERE Name = ? AND synonym IS NOT NULL");
    BindStatementText(statement, 0, name);
    const int step = StepStatement(statement);
    if (step == 1)
        Lists.lists[name] = FoldAscii(", " + StatementColumnText(statement, 0) + ",");
    Lists.stamp = step < 0 ? ChangeStamp{} : now;
}
