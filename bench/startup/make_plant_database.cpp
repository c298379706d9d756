// Makes the main database file of the start-up benchmark: the sample plants copied under new
// names up to the given count, stamped as a main file.
// Usage: bench_make_plant_database <path> <plants>
#include "../plants/bench_plant_database.h"

#include "database/database_connections.h"
#include "database/kind_stamp.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <path> <plants>\n", argv[0]);
        return 2;
    }
    const bool made = MakePlantBenchDatabase(argv[1], std::atoll(argv[2]));
    if (!made)
        std::fprintf(stderr, "cannot make the database: %s\n", DatabaseErrorText(DbMain).c_str());
    CloseDatabaseConnection(DbMain);
    if (made)
        StampDatabaseHeader(argv[1], DatabaseKindMain);
    return made ? 0 : 1;
}
