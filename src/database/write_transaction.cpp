// The write transaction of one user action.
#include "database/write_transaction.h"

#include "database/database_connections.h"
#include "database/database_messages.h"
#include "database/database_texts.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"

WriteTransaction::WriteTransaction(int connection, Report report) : connection_(connection), report_(report)
{
    begin();
}

WriteTransaction::~WriteTransaction()
{
    rollBack();
}

int WriteTransaction::begun() const
{
    return open_;
}

// Runs `statement` as a prepared statement, so an open query of the connection stays open. On
// failure keeps the error for errorText() and the connection, and with ReportFailure tells the
// user as ExecuteSql does. Returns 1 or 0.
int WriteTransaction::run(const char* statement)
{
    const ScopedStatement s(connection_, statement);
    if (s.number() >= 0 && StepStatement(s.number()) >= 0) {
        error_.clear();
        failed_.clear();
        return 1;
    }
    failed_ = statement;
    if (s.number() >= 0)
        error_ = StatementErrorText(s.number());
    else if (DatabaseHandle(connection_))
        error_ = DatabaseErrorText(connection_);
    else
        error_ = "database connection is not open";
    SetDatabaseErrorText(connection_, error_);
    if (report_ == ReportFailure)
        ReportDatabaseMessage(DatabaseMessageFailedStatement, DatabaseText("Msg", "Error"),
                              error_ + "\r\n\r\n" + statement);
    return 0;
}

int WriteTransaction::begin()
{
    if (open_)
        return 1;
    open_ = run("BEGIN IMMEDIATE");
    return open_;
}

int WriteTransaction::commit()
{
    if (!open_ || !run("COMMIT"))
        return 0;
    open_ = 0;
    return 1;
}

void WriteTransaction::rollBack()
{
    if (!open_)
        return;
    open_ = 0;
    sqlite3* handle = DatabaseHandle(connection_);
    if (!handle || sqlite3_get_autocommit(handle))
        return;
    const std::string kept = DatabaseErrorText(connection_);
    const ScopedStatement s(connection_, "ROLLBACK");
    StepStatement(s.number());
    SetDatabaseErrorText(connection_, kept);
}

const std::string& WriteTransaction::errorText() const
{
    return error_;
}

const std::string& WriteTransaction::failedStatement() const
{
    return failed_;
}
