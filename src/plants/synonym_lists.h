// The synonym lists of every plant, kept in memory for the save's synonym check: read from the
// main file on first use and read again whenever anything may have written the file since, except
// for the save's own change of one row, which the save passes on.
#pragma once

#include <string>

// The number of plants whose synonym list holds `name` as one of its elements (", " + list + ","
// holds ", " + name + "," with the letters A to Z matched in either case). Returns -1 with
// `error` set when the lists cannot be read.
long long CountPlantsListingSynonym(const std::string& name, std::string& error);

// Takes the counters of the main file's changes before a save: when the lists are current then,
// SynonymListSaved keeps them current after the save.
void NoteSynonymListsBeforeSave();

// After a save that changed in Plant_Master only the row of `name` (inserted, updated, or renamed
// from `oldName` when that is not empty): brings the lists in step from the file when they were
// current before the save; otherwise they are read again on their next use.
void SynonymListSaved(const std::string& oldName, const std::string& name);
