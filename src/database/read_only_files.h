// Reading database files that the program only reads (an import's source and the picture library
// files beside it, a list database): a file layer of SQLite's that opens them for reading only
// and shows SQLite the plain header in place of a kind stamp, so that a stamped file is read as
// it stands on disk, never unstamped, stamped or otherwise written. Used by the import and the
// list import through OpenReadOnlyDatabaseConnection.
#pragma once

// The name of the file layer, registered with SQLite on the first call (not as the default), or
// null when SQLite has no default file layer to build it on.
const char* ReadOnlyFilesVfsName();
