// The first import step: the six lookup tables of the source merged into the open database, with
// the id maps that translate the lookup ids of the imported plants.
#pragma once

#include <cstdint>
#include <string>

// The data release from which lookup rows carry check texts; a user-changed row of an older
// release counts as a release row.
constexpr std::int64_t CheckTextRelease = 24;

// An own lookup row found by its check text.
struct LookupRowFound {
    std::int64_t rowid = -1;  // -1 when none was found
    std::int64_t upd = 0;
    std::string name;
    std::string when;
    std::string checktext;
};

// The own row of lookup table `table` (name column `nameColumn`, date column `dateColumn`) that
// holds the entry of check text `key`: the first row whose checktext is `key`, else the first
// row without a checktext whose name is `key`. Changes nothing, also no state of an edit.
LookupRowFound FindLookupRowByCheckText(const std::string& table, const std::string& nameColumn,
                                        const std::string& dateColumn, const std::string& key);

// Merges Leaf, OriginArea, Plant_Family, Plant_Type, Shape and Colour of the source into the open
// database under `mode`, each table in its own transaction, and fills the five id maps. A source
// row is the same entry as the own row of its id, or is matched by its check text to an own row
// under another id (mapped), or is added (under its own id when that is free, else under a new,
// mapped id); the update decision then uses the own row that is changed. A source row that is
// neither added nor matched is told once at the end. Returns 1 when all six tables were done, 0
// when the source comes from a later release than the open database, the user answered Cancel,
// a source table lacks columns, or a write failed (the user is told; the table at hand is undone,
// the tables before it stay).
int ImportLookupTables(int mode);
