// The state of the extract that is running, shared by its steps: what the user chose to copy,
// the running count of rows written with its mirror on the progress bar of the extract window,
// the rows that could not be written, and the copier that moves the rows of one table from the
// open database into the extract file.
#pragma once

#include "database/write_transaction.h"

#include <cstdint>
#include <functional>
#include <string>

// What an extract copies: the plants changed by the user (`copyNew`) or those of the list
// `listName` (none when `listChosen` is 0), and the parts the boxes of the window ask for.
struct ExtractSelection {
    int copyNew = 1;
    int listChosen = 0;
    std::string listName;
    int pictures = 1;
    int references = 1;
    int lists = 1;
    int deletes = 0;
};

struct ExtractJobRecord {
    ExtractSelection selection;
    std::int64_t runningCount = 0;  // rows written so far
    std::int64_t maximum = 0;       // rows counted before the output was made
    std::int64_t failedRows = 0;    // rows refused by a rule of their table (told once at the end)
    std::int64_t unreadPictures = 0;  // picture records written without their picture bytes
    int attached = 0;               // the extract file is attached to the open database as ExtractSchema
    int failed = 0;                 // a step could not be done whole: the extract file is given up
    std::string failure;            // why, for the one message of a failed extract
};

extern ExtractJobRecord ExtractJob;

// The schema name of the extract file while it is attached to the open database.
constexpr const char* ExtractSchema = "ext";

// Gives up the running extract because of `reason` (the first reason is kept and told): the
// steps stop and the extract file is not put in place. Logs `reason` to standard error.
void FailExtract(const std::string& reason);

// Shows `text` as the step under way in the extract window (when it is open) and paints.
void ShowExtractStep(const std::string& text);

// Shows the running count on the progress bar of the extract window (when it is open) and paints.
void ShowExtractProgress();

// How a value of the open database is written into the extract file.
constexpr int CopyText = 0;          // a text; a missing text becomes the empty text
constexpr int CopyTrimmedText = 1;   // a text without leading and trailing blanks
constexpr int CopyFlag = 2;          // a whole number; a missing value becomes 0
constexpr int CopyNumber = 3;        // a whole number; a missing value stays missing
constexpr int CopyReal = 4;          // a number at full precision; a missing value stays missing

// One column of a copied table: the expression read from the open database and how it is written.
struct CopyColumn {
    const char* source;
    int kind;
};

// Copies the rows of `query` (its columns in the order of `columns`, which has `count` entries;
// "?" in it is bound to `parameter` when that is not empty) from the open database into
// `table` of the extract file, under the column names `targetNames` (separated by ","), inside
// one transaction. While the extract file is attached (ExtractJob.attached) and no `afterRow` is
// given, one INSERT ... SELECT on the open database writes them all; when a row breaks a rule of
// the table that statement is taken back and the rows are copied one by one instead. Each row
// really written adds one to `written` and to the running count; the bar is set every
// `interval` rows copied one by one and at the end. A row that a rule of its table refuses is
// logged to standard error and counted in ExtractJob.failedRows; any other failure (the query,
// a write, the commit) gives up the extract (FailExtract), and nothing more is copied then.
// `afterRow`, when given, runs after each row written with the number of the source statement
// standing on that row and the transaction on the extract file. Returns 1 when every row was read and the transaction committed, else 0.
int CopyExtractRows(const std::string& query, const std::string& parameter, const std::string& table,
                    const std::string& targetNames, const CopyColumn* columns, int count, std::int64_t& written,
                    int interval, const std::function<void(int, WriteTransaction&)>& afterRow = {});

// The " FROM … WHERE …" part that picks the rows of `table` (a table with a Name column, named
// with its schema where it must be the open database's own, as "main.Reference") whose
// plant the selection covers, each once: with copyNew those of a plant in the open database that
// the user changed, or changed themselves; else those of the plants named in the chosen list
// (the list name is the one "?").
std::string ExtractSelectionJoin(const std::string& table, int copyNew);

// Commits the rows that `transaction` wrote to the extract file so far and takes the file's write
// lock again. Returns 1, or 0 after giving up the extract with the database's error.
int CommitExtractBatch(WriteTransaction& transaction);
