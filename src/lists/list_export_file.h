// Writing the entries of a plant list to a text file: the simple form (the line "Name" and one
// name a line) or the CSV form with every planting detail, in UTF-8 with the byte-order mark and
// CR LF line ends, ordered by name. Called by the export window and the benchmark.
#pragma once

#include <string>

// Results of ExportPlantListFile.
constexpr int ListExportWritten = 1;
constexpr int ListExportQueryFailed = 0;
constexpr int ListExportFileFailed = -1;

// Writes the entries of `list` (duplicates and entries without a plant record included) to the
// file at `path`, in CSV form when `csv` is 1. The file is written whole under a temporary name
// beside it and then put in place, replacing an old file. Returns ListExportWritten with `count`
// set to the lines written; ListExportQueryFailed with `error` set to the database's error text,
// or ListExportFileFailed, and then no file has been written or changed. Nothing is shown.
int ExportPlantListFile(const std::string& list, const std::string& path, int csv, long long& count,
                        std::string& error);
