// Saving and deleting the rows of the lookup tables from the lookup maintenance panel, the
// refusal of a delete, and the checktext column that keeps the name a row was first stored under.
#pragma once

#include <cstdint>
#include <string>

// The Save button: writes the row being added or edited from the panel's fields (the name without
// blanks around it). An empty name is refused with a message and nothing changes. When the
// database refuses the statement the user sees its error and the panel stays as it was, with
// what was typed. Otherwise the panel returns to browsing with the saved row selected and shown,
// and every combo of the table is refilled. Returns 1 when the row was written, else 0.
int SaveLookupRecord();

// The Delete button: retires the row selected in the list (Upd -1, named "deleted", its note the
// former name and " deleted") unless plant records use it. A row in use is refused with a message
// that counts them; a use count that cannot be made, or a retiring statement the database
// refuses, shows the database's error, and nothing changes. Does nothing while a row is added or
// edited or when no row is shown. Returns 1 when the row was retired, else 0.
int DeleteLookupRecord();

// The refusal message of a delete: `count` plant records use a row of table `kind`.
void ShowLookupInUseMessage(int kind, long long count);

// The checktext of the row of `table` whose `idColumn` is `id`, "" when there is no such row or
// the query fails. When the table lacks the checktext column (its rows then have `checkColumn`
// columns) the column is added first, as TEXT(`width`), and "" is returned.
std::string GetOrAddCheckText(const std::string& table, const std::string& idColumn, std::int64_t id,
                              int checkColumn, int width);

// Another part of the program (the plant save) is about to add a row to lookup table `table`:
// makes sure the table has its checktext column.
void PrepareLookupRowInsert(const std::string& table);
// Another part of the program added a row to lookup table `table`: the maintenance panel lists
// it when it shows that table and no row is being added or edited there.
void ShowAddedLookupRow(const std::string& table);

// Shows the maintenance panel's table again when the panel exists (after its rows changed
// elsewhere, as by an import); nothing while an add or edit is pending there.
void ShowLookupPanelTableAgain();

// The value a changed row's Upd gets: 9999 stays 9999; otherwise the data release of the open
// main database when above 0, else 1.
std::int64_t ChangedLookupUpd(std::int64_t shownUpd, std::int64_t release);

// Refills every combo that lists the rows of table `kind`.
void RefillLookupCombos(int kind);
