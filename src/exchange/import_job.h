// The state of the data import that is running, shared by its steps: the mode, the running count
// of source rows with its mirror on the progress bar of the import window, the lookup id maps,
// the notices that are shown once per import, and the small tools the steps use on their
// statements and source tables.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// Maps from a lookup id of the source (in decimal) to the id of the same entry in the open
// database, filled by the lookup step and read by the plant step.
using ImportIdMap = std::unordered_map<std::string, std::int64_t>;
extern ImportIdMap ImportFamilyIds;
extern ImportIdMap ImportHabitIds;
extern ImportIdMap ImportLeafIds;
extern ImportIdMap ImportOriginIds;
extern ImportIdMap ImportTypeIds;

struct ImportJobRecord {
    int mode = 0;                       // the import mode (ImportMode…)
    int applyDeletes = 0;               // the source's deletion journals are applied
    std::int64_t runningCount = 0;      // source rows handled so far
    std::int64_t maximum = 0;           // source rows counted before the steps
    std::int64_t unmatchedLookupRows = 0;   // lookup rows neither added nor matched
    std::int64_t skippedPictures = 0;       // pictures left out: bytes missing or too large
    std::int64_t ambiguousPictureDeletes = 0;  // journal rows that named no single picture
    int pictureJournalNoticeShown = 0;  // the missing picture journal was told once
};

extern ImportJobRecord ImportJob;

// Puts the job record back to its start and empties the five id maps.
void ResetImportJob();

// Empties the five id maps.
void ClearImportIdMaps();

// Adds one to the running count and, at each multiple of `interval`, shows it on the progress bar.
void AdvanceImportCount(int interval);

// Shows the running count on the progress bar of the import window (when it is open) and paints.
void ShowImportProgress();

// Shows `text` as the step under way in the import window (when it is open) and paints.
void ShowImportStep(const std::string& text);

// 1 when `connection` holds a table named exactly `table`, else 0.
int SourceHasTable(int connection, const std::string& table);

// The columns of `names` (count `count`) that `table` of `connection` lacks (names compared
// without regard to ASCII case, as SQLite does); all of them when the table cannot be read.
std::vector<std::string> MissingColumns(int connection, const std::string& table, const char* const* names,
                                        int count);

// Tells the user once that table `table` of the import file lacks the columns `missing`, so
// that nothing of it is read.
void ReportMissingSourceColumns(const std::string& table, const std::vector<std::string>& missing);

// The rows that the steps of this import committed so far wrote or deleted, one "table: count"
// line per table with rows under a heading, or the text that nothing was written yet.
std::string ImportKeptRowsText();

// Tells the user that the step writing `what` failed with the database's `error` and was undone,
// which rows the steps before it wrote and keep (ImportKeptRowsText), and that running the
// import again completes it.
void ReportFailedImportStep(const std::string& what, const std::string& error);

// Tells the user, after Cancel in a question of the step writing `what`, that the step was
// undone, what the steps before it keep and that running the import again completes it.
void ReportCancelledImportStep(const std::string& what);

// "?" placeholders for `count` values separated by ",".
std::string Placeholders(int count);
