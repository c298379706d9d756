// Reading column bytes of a current SQLite row.
#include "database/sqlite_columns.h"

std::string ReadColumnText(sqlite3_stmt* row, int column)
{
    const unsigned char* text = sqlite3_column_text(row, column);
    // Asked after sqlite3_column_text, so the length counts the bytes of the UTF-8 text just
    // produced, embedded NUL bytes included.
    const int length = sqlite3_column_bytes(row, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(length)) : std::string();
}

std::vector<unsigned char> ReadColumnBlob(sqlite3_stmt* row, int column)
{
    const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(row, column));
    // SQLite gives a null pointer for a zero-length blob too, so NULL and empty both end as an
    // empty vector.
    const int length = sqlite3_column_bytes(row, column);
    return bytes ? std::vector<unsigned char>(bytes, bytes + length) : std::vector<unsigned char>();
}
