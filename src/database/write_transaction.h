// The write transaction of one user action: it takes the write lock of a connection when it is
// made ("BEGIN IMMEDIATE"), and rolls back when it ends unless its commit succeeded, so a job that
// fails or returns early half-way leaves its file as it was.
#pragma once

#include <string>

class WriteTransaction {
public:
    // How a failed begin or commit is told: not at all (the caller tells the user in its own
    // message), or as a failed-statement message through the database reporter (ExecuteSql).
    enum Report { Silent, ReportFailure };

    // Begins the transaction on `connection`; begun() says whether the lock was taken.
    explicit WriteTransaction(int connection, Report report = Silent);
    // Rolls back what is not committed; nothing is shown.
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    // 1 while the transaction is open (begun and neither committed nor rolled back), else 0.
    int begun() const;

    // Commits the open transaction. Returns 1, or 0 when none is open or the commit fails
    // (errorText() and the connection's DatabaseErrorText then tell why); after a failed commit
    // the transaction still rolls back when it ends.
    int commit();

    // Begins again after a commit, for a job that commits part of its work and goes on under the
    // lock. Returns 1, or 0 when the lock cannot be taken (errorText() tells why).
    int begin();

    // Rolls back now; the connection's last error text is kept. Nothing happens when none is open.
    void rollBack();

    // The database's error text of the last failed begin or commit; empty when none failed.
    const std::string& errorText() const;

    // The statement that failed last ("BEGIN IMMEDIATE" or "COMMIT"); empty when none failed.
    const std::string& failedStatement() const;

private:
    int run(const char* statement);

    int connection_;
    Report report_;
    int open_ = 0;
    std::string error_;
    std::string failed_;
};
