// Browsing the plant records: showing the record at a step within a record set, loading all
// record ids, starting browsing after the main database was opened, switching between the sets
// and the four browsing commands.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Steps of ShowPlantRecord.
constexpr int StepNext = 1;
constexpr int StepPrevious = -1;
constexpr int StepLast = 100;
constexpr int StepFirst = -100;
constexpr int StepCurrent = 0;

// The tooltips over the two position fields (0 while none exists).
extern int PositionTipData;
extern int PositionTipPage;

// Moves the position of `set` (0 All, 1 Selected, 2 Listed) by `step` (1 next, -1 previous,
// 100 last, -100 first, 0 stay; clamped to the set) and shows that plant on the plant page and
// the data view with its position "n / count" and the position tooltips. A step other than 0
// pushes the plant onto the history. Does nothing under the edit lock or while the set has no
// record. A plant query that cannot be run shows "Error locating Plant Master record".
void ShowPlantRecord(int set, int step);

// Kinds of a sort name value, in the order SQLite sorts them.
constexpr int SortNameNull = 0;
constexpr int SortNameText = 1;
constexpr int SortNameBlob = 2;

// Compares two sort names as "ORDER BY SortName" does: NULL first, then texts by their bytes (a
// shorter text before a longer one it begins), then blobs by their bytes. Returns -1, 0 or 1.
int CompareSortNames(int kindA, std::string_view a, int kindB, std::string_view b);

// The rowids of Plant_Master in the order of "SELECT ROWID FROM Plant_Master ORDER BY SortName"
// (equal sort names in rowid order). SQLite sorts them within its bounded sorter memory; when
// that query fails (say, no room for its temporary files) they are read by ReadRecordIdsByScan.
// None when the table cannot be read.
std::vector<std::int64_t> ReadRecordIdsBySortName();

// The same rowids in the same order, read in one scan of the table and ordered in memory by
// CompareSortNames (equal sort names keep the scan's rowid order); it holds every sort name at
// once. None when the table cannot be read.
std::vector<std::int64_t> ReadRecordIdsByScan();

// Reloads AllRecordIds in SortName order with its count and shows "available records: n" in the
// status bar. The position of All is left to the caller.
void LoadAllRecordIds();

// After the main database was opened: prepares the plant query, loads All and shows the plant
// named CurrentPlantName (else the first by SortName), pushing it onto the history; a file
// without plants shows the no-record state. Expects All to be the current set.
void StartRecordBrowsing();

// The click of a record-set toggle (30 to 32 on the plant page, 107 to 109 on the data view):
// makes its set current at the plant shown when that set holds it, else at its first record, and
// shows it; under the edit lock only puts the toggles back. Leaving an empty Selected or Listed
// set for All replaces that set's toggles by their disabled text buttons. Any other control
// number shows the current set's record again.
void SwitchRecordSet(int control);

// The browsing commands of the current view: the plant views step through the current set, the
// list-detail view moves its list's selection; other views do nothing.
void GoToFirstRecord();
void GoToPreviousRecord();
void GoToNextRecord();
void GoToLastRecord();
