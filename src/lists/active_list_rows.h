// What the program holds in memory of the active list, so that adding a plant needs neither a
// scan of Plant_List for the duplicate rule nor a refill of the list panel: the plant names of the
// list and the panel's rows with what orders them. Both are tied to the change stamp of the main
// file at which they were read (database/change_stamp.h): a change the program did not note here
// (another job, another program, a trigger, another file) makes them stale, and they are read again.
#pragma once

#include "database/change_stamp.h"

#include <cstddef>
#include <cstdint>
#include <string>

// One row of the panel's list with the values that order it (SortName, then Plan_Ref, then
// Counter, as the panel's query does).
struct ListPanelRowKey {
    std::int64_t counter = 0;
    int sortClass = 0;         // storage class of SortName: 0 null, 1 number, 2 text, 3 blob
    std::string sortName;      // SortName when it is a text
    bool planRefNull = true;   // Plan_Ref is null
    bool listed = false;       // the plant exists, so the row is in the Listed set
};

// The storage class (as ListPanelRowKey.sortClass) of a value whose typeof() is `type`.
int SortClassOfType(const std::string& type);

// The statement that reads the panel's rows of a list (bound: the list name), prepared once on the
// main file; -1 when it cannot be prepared. Its columns: Counter, Name, the plant's rowid (null for
// a missing plant), SortName, typeof(SortName), Plan_Ref is null.
int ListPanelRowsStatement();

// The statement that reads the panel's row of one entry (bound: its Counter), with the columns
// of ListPanelRowsStatement and then List_Name; -1 when it cannot be prepared.
int ListPanelEntryStatement();

// Starts remembering a fill of the panel for the active list: the names and rows held are
// dropped. Returns the stamp of the main file now, to be given to EndListPanelRows.
DatabaseChangeStamp BeginListPanelRows();

// Remembers the next row of the fill, showing the plant `name`.
void RememberListPanelRow(const ListPanelRowKey& key, const std::string& name);

// Ends the fill: with `ok` the names and rows are those of the file at `stamp`; else nothing is held.
void EndListPanelRows(int ok, const DatabaseChangeStamp& stamp);

// Drops what is held, so that the next use reads the list again.
void ForgetActiveListRows();

// 1 when the names held are those of the active list in the file as it is now, else 0.
int AreActiveListNamesCurrent();

// 1 when the panel's rows held are those of the active list in the file as it is now, with no
// added entry waiting to be shown, and the panel shows `shownRows` rows, else 0.
int AreListPanelRowsCurrent(int shownRows);

// Whether `name` (compared with letter case) is in the active list: 1 or 0, from memory while the
// names are current, else after reading them again; -1 when they cannot be read (`error` set).
int IsNameInActiveList(const std::string& name, std::string& error);

// Notes a change of the main file made by this program at `before` (the stamp read just before
// it) of at most `maxChanges` rows that adds the entry `addedEntry` (Counter) of `addedName` to the
// active list (-1 and an empty name: no entry, as for the list's own row). While the names were
// current at `before` and nothing else changed, they stay current with the name added, and so do
// the panel's rows when they were current, with the entry waiting to be shown; else what is held
// is dropped.
void NoteActiveListWrite(const DatabaseChangeStamp& before, long long maxChanges, std::int64_t addedEntry,
                         const std::string& addedName);

// 1 when the panel's rows held are those of the active list in the file as it is now apart from
// the added entries waiting to be shown (ListState.UnshownEntries), and the panel shows
// `shownRows` rows, else 0.
int AreListPanelRowsKept(int shownRows);

// The place among the rows held where a row of `key` stands in the panel's order.
std::size_t ListPanelRowPlace(const ListPanelRowKey& key);

// The number of listed rows (rows in the Listed set) held before `place`.
std::size_t ListedRowsBefore(std::size_t place);

// Puts the row `key` at `place` among the rows held.
void KeepListPanelRow(std::size_t place, const ListPanelRowKey& key);
