// The rows of table Reference and the plant names the references point at, on the main database:
// reading a plant's references in their listed order, counting them, adding, changing and
// deleting one, and the plant names the plant chooser offers. Called by the references panel,
// the reference editor and the plant chooser.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reference type codes (column RefType).
constexpr int RefTypePlant = 1;
constexpr int RefTypeFile = 2;
constexpr int RefTypeWeb = 3;
constexpr int RefTypeBook = 4;
constexpr int RefTypeOther = 7;

// One reference of a plant as the panel lists it.
struct ReferenceRow {
    std::int64_t counter = 0;
    std::int64_t type = 0;
    std::string target;
    std::string comment;
};

// The references of the plant called `name`, ordered by type code, then by Counter. `ok` becomes
// 1, or 0 when the references cannot be read (the list is then empty). Nothing is shown. The
// rows come from the references of all plants kept in memory, read again from the main file
// whenever anything may have changed it since they were read.
std::vector<ReferenceRow> ReadPlantReferences(const std::string& name, int& ok);

// The number of references of the plant called `name`; -1 when they cannot be counted.
long long CountPlantReferences(const std::string& name);

// Adds a reference of the plant called `name`, marked as changed by the user (Upd 9999) at the
// current time. Returns 1, or 0 when the insert failed (the user has been shown the database's
// error and the statement).
int InsertReference(const std::string& name, int type, const std::string& target, const std::string& comment);

// Gives the reference `counter` a new type, target and comment, marked as changed by the user
// (Upd 9999) at the current time. Returns 1, or 0 when the update failed (shown as for
// InsertReference).
int UpdateReference(std::int64_t counter, int type, const std::string& target, const std::string& comment);

// Deletes the reference `counter`. Returns 1, or 0 when the delete failed (shown as for
// InsertReference).
int DeleteReference(std::int64_t counter);

// The names of the plants whose sort name begins with `start` (any letter case for A to Z; "%",
// "_" and "\" stand for themselves), in sort-name order. An empty `start` gives every plant.
// Nothing is shown when the query fails (the list is then empty).
std::vector<std::string> PlantNamesStartingWith(const std::string& start);

// The rowid of the first plant called exactly `name`, or 0 when there is none.
std::int64_t PlantRowIdByName(const std::string& name);
