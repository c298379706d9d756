// Attaching a database file to a connection for one job, and detaching it on every road.
#include "database/attached_database.h"

#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"

// Runs the ATTACH in the constructor and the DETACH in detach(), which the destructor calls too.
// attached_ links them: it becomes 1 only when the ATTACH step returns 0, and goes back to 0 only
// when the DETACH step does. So after a failed attach a detach has nothing to run.
AttachedDatabase::AttachedDatabase(int connection, const std::string& path, const std::string& schema)
    : connection_(connection), schema_(schema)
{
    const ScopedStatement attach(connection_, "ATTACH DATABASE ?1 AS " + schema_ + ";");
    if (attach < 0) {
        error_ = DatabaseErrorText(connection_);
        return;
    }
    BindStatementText(attach, 0, path);
    if (StepStatement(attach) == 0)
        attached_ = 1;
    else
        error_ = StatementErrorText(attach);
}

AttachedDatabase::~AttachedDatabase()
{
    detach();
}

int AttachedDatabase::attached() const
{
    return attached_;
}

int AttachedDatabase::detach()
{
    if (!attached_)
        return 1;
    const ScopedStatement detach(connection_, "DETACH DATABASE " + schema_ + ";");
    if (detach >= 0 && StepStatement(detach) == 0) {
        attached_ = 0;
        return 1;
    }
    // attached_ stays 1 here, so a later call runs the DETACH again.
    error_ = detach < 0 ? DatabaseErrorText(connection_) : StatementErrorText(detach);
    return 0;
}

const std::string& AttachedDatabase::errorText() const
{
    return error_;
}
