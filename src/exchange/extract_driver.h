// The extract as the Start button runs it: the count of the rows to write, the new file, the
// copy steps in their order, the stamp and the result texts.
#pragma once

#include "exchange/extract_job.h"

#include <string>

// Writes the rows that `selection` covers into a new main database file at `path`: refuses one
// of the program's open files (by device and inode, whatever the spelling of the path), asks
// before an existing file is replaced, removes what earlier extracts into the same folder left
// under their temporary names when they were ended, counts the rows for the progress bar, makes
// the file under a temporary name beside `path`, runs the steps (lookup tables, plants,
// references, pictures, lists, journals) each in its own transaction, stamps the finished file
// as a main file and only then puts it in place of `path`. Returns 1 when the file was written;
// 0 when it was refused, or when a step could not be done whole (the user is told once, the
// temporary file is deleted and any file at `path` stays as it was).
int ExtractDatabaseFile(const std::string& path, const ExtractSelection& selection);

// The Start button: runs the extract of the choices of the extract window into the file named
// in its path field, with the wait cursor, and shows the rows written; rows that could not be
// written and pictures written without their bytes are told once with their counts.
void RunExtract();

// The sum of the counters of the last extract: the rows written to its file.
long long ExtractedRowTotal();
