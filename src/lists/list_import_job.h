// One list import: the entries of a text or CSV file or of another database file written into
// plant lists of the main database in one transaction, with the duplicate rule, the placeholder
// plant records for names the database does not know, and the steps that end every list import.
// Called by the list import window and by the benchmark.
#pragma once

#include "database/scoped_statement.h"
#include "database/write_transaction.h"
#include "lists/list_file_format.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct ListImportJob {
    std::unique_ptr<WriteTransaction> transaction;  // rolled back with the job unless committed
    ScopedStatement insertEntry;        // prepared insert of a Plant_List row
    ScopedStatement countPlant;         // prepared count of Plant_Master rows of a name
    ScopedStatement insertPlaceholder;  // prepared insert of a placeholder plant record
    ScopedStatement insertListName;     // prepared INSERT OR IGNORE of a Plant_List_Name row
    std::string placeholderDescription;
    // The names listed in each target list so far (loaded when the list is first written to).
    std::map<std::string, std::set<std::string>> listedNames;
    std::vector<std::string> targets;  // the target lists in the order first written to
    long long stored = 0;              // entries written
    long long placeholders = 0;        // placeholder plant records added
    long long failed = 0;              // entries whose insert failed
    std::string firstError;            // the database's error text of the first failed insert
    std::string readError;             // set when a target list's names could not be read whole
    long long total = -1;              // entries the import will offer, -1 when not known
    long long offered = 0;             // entries offered to StoreListEntry so far
};

// How many entries a list import takes between two showings of its progress.
constexpr int ListImportProgressStep = 500;

// Starts a list import on the main database: opens its transaction, prepares its statements,
// shows the wait cursor and the progress in the main window's status bar (against `total` when
// the caller set it) until the import is finished or abandoned. Returns 1, or 0 when the
// transaction cannot start (the user is told; nothing is to be finished).
int BeginListImport(ListImportJob& job);

// Adds a placeholder plant record for `name` (description "< NEED INFORMATION >", type 12,
// changed by the user) when no Plant_Master row has that name. Returns the number of rows with
// that name before the call: 0 when the placeholder was added; -1 when the count or the insert
// failed (nothing is added, nothing is shown).
long long AddPlaceholderPlant(ListImportJob& job, const std::string& name);

// Writes `entry` into the list `target` with the sort name `sortName`, unless duplicates are
// refused and the name is in that list already. Every ListImportProgressStep entries offered the
// progress is shown and painted at once. A failed insert is counted in `failed` and
// logged to standard error; a written entry is counted and gets a placeholder plant when needed.
// With `makeList` the list's Plant_List_Name row is made when the list is new to the job.
// Once a target list's names could not be read, no entry is written any more.
// Returns 1 when written, 0 when skipped or failed.
int StoreListEntry(ListImportJob& job, const std::string& target, const ListEntryValues& entry,
                   const std::string& sortName, int makeList);

// Ends the import: when a target list's names could not be read whole, rolls back and tells the
// database's error once (nothing is kept, the counts are zeroed); else commits (a failed commit rolls back, is told and zeroes the counts), frees the
// statements, clears the progress, tells the user once how many entries could not be written, refreshes the list panel
// and an open list-detail view when the active list was a target, and reloads the all-records set
// when placeholders were added (keeping the plant shown, shown again while all records are
// browsed). Returns 1 when committed, else 0.
int FinishListImport(ListImportJob& job);

// Ends the import without keeping anything: frees the statements, clears the progress and rolls
// the transaction back.
void AbandonListImport(ListImportJob& job);
