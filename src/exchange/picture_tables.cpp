// The statements of a picture library's tables.
#include "exchange/picture_tables.h"

// Composes the CREATE TABLE script of one picture library as plain text, with the number becoming
// part of each table name, so a number outside 1 to 3 must be turned away before anything is
// composed.
std::string PictureLibraryTableStatements(int library)
{
    if (library < 1 || library > 3)
        return "";
    const std::string n = std::to_string(library);
    std::string statements = "CREATE TABLE [PictureLib" + n +
                             "] ([Counter] INTEGER PRIMARY KEY NOT NULL, [Name] TEXT(70) NOT NULL, "
                             "[picwidth] INTEGER DEFAULT 0, [picheight] INTEGER DEFAULT 0, [filesize] INTEGER DEFAULT 0, "
                             "[path] TEXT(255), [Caption] TEXT(255), [Photo] TEXT(255), [PicNote] TEXT(0), "
                             "[Upd] INTEGER DEFAULT 0, [When] DATETIME);";
    // Library 3 gets no table for picture bytes: 2 gives PictureLib2 and PicBlob2, while 3 gives
    // PictureLib3 alone.
    if (library < 3)
        statements += " CREATE TABLE [PicBlob" + n + "] ([Counter] INTEGER PRIMARY KEY NOT NULL, [Picture] BLOB);";
    return statements;
}
