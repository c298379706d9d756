// Reading the columns of a current SQLite row with their exact bytes, shared by the connections'
// queries and the prepared statements of the database layer.
#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

// Column `column` of the current row of `row` as text, with its length (NUL bytes and bytes that
// are not UTF-8 kept); "" for NULL.
std::string ReadColumnText(sqlite3_stmt* row, int column);

// Column `column` of the current row of `row` as bytes; none for NULL or an empty value.
std::vector<unsigned char> ReadColumnBlob(sqlite3_stmt* row, int column);
