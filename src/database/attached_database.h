// A database file attached to an open connection under a schema name for the span of one job, so
// that one statement can read the connection's own tables and write the attached file's; detached
// again when the job's scope ends, whatever road it takes.
#pragma once

#include <string>

class AttachedDatabase {
public:
    // Attaches the file at `path` (bound as a parameter, never pasted into the statement) to
    // `connection` as `schema`. SQLite refuses this inside a transaction. attached() says whether
    // it was attached; errorText() tells why not.
    AttachedDatabase(int connection, const std::string& path, const std::string& schema);
    // Detaches the file (detach()); nothing is shown when that fails.
    ~AttachedDatabase();
    AttachedDatabase(const AttachedDatabase&) = delete;
    AttachedDatabase& operator=(const AttachedDatabase&) = delete;

    // 1 while the file is attached, else 0.
    int attached() const;

    // Detaches the file now; every statement that reads or writes it must be finalized and no
    // transaction open. Returns 1 when it is detached (or was not attached), 0 when the DETACH
    // failed (errorText() tells why; the destructor tries again).
    int detach();

    // The database's error text of the last failed attach or detach; empty when none failed.
    const std::string& errorText() const;

private:
    int connection_;
    std::string schema_;
    int attached_ = 0;
    std::string error_;
};
