// Makes the main database file of the start-up benchmark: the sample plants copied under new
// names up to the given count, stamped as a main file. With a picture file and a count, the
// plant that start-up shows first (Tagetes patula, named in the control row) gets that many
// copies of the picture in library 1 in place of its own pictures.
// Usage: bench_make_plant_database <path> <plants> [<picture file> <count>]
#include "../plants/bench_plant_database.h"

#include "codecs/codecs.h"
#include "database/database_connections.h"
#include "database/kind_stamp.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string kShownPlant = "Tagetes patula";

// Replaces the pictures of the plant start-up shows by `count` copies of the picture file at
// `path` and names that plant in the control row. Returns 1, or 0 when a step failed.
int StorePicturesOfShownPlant(const std::string& path, int count)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    codecs::PictureInfo info;
    if (bytes.empty() || !codecs::ReadPictureInfo(bytes.data(), bytes.size(), info))
        return 0;
    for (int library = 1; library <= 3; ++library) {
        const std::string n = std::to_string(library);
        BindDatabaseText(DbMain, 0, kShownPlant);
        if (library < 3 && !RunDatabaseUpdate(DbMain, "DELETE FROM PicBlob" + n + " WHERE Counter IN (SELECT Counter FROM "
                                                          "PictureLib" + n + " WHERE Name=?);"))
            return 0;
        BindDatabaseText(DbMain, 0, kShownPlant);
        if (!RunDatabaseUpdate(DbMain, "DELETE FROM PictureLib" + n + " WHERE Name=?;"))
            return 0;
    }
    for (int i = 0; i < count; ++i)
        if (!AddBenchPicture(kShownPlant, bytes, info.width, info.height))
            return 0;
    BindDatabaseText(DbMain, 0, kShownPlant);
    return RunDatabaseUpdate(DbMain, "UPDATE Control SET Current_PlantName = ? WHERE CtrlNum = 1;") ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: %s <path> <plants> [<picture file> <count>]\n", argv[0]);
        return 2;
    }
    bool made = MakePlantBenchDatabase(argv[1], std::atoll(argv[2]));
    if (made && argc == 5)
        made = StorePicturesOfShownPlant(argv[3], std::atoi(argv[4])) == 1;
    if (!made)
        std::fprintf(stderr, "cannot make the database: %s\n", DatabaseErrorText(DbMain).c_str());
    CloseDatabaseConnection(DbMain);
    if (made)
        StampDatabaseHeader(argv[1], DatabaseKindMain);
    return made ? 0 : 1;
}
