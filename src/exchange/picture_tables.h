// The tables of a picture library as a new database file holds them: the picture table of library
// n (1 to 3) and, for libraries 1 and 2, the table of the picture bytes.
#pragma once

#include <string>

// The statements that create the tables of picture library `library` (1 to 3), separated by
// ";"; "" for any other number.
std::string PictureLibraryTableStatements(int library);
