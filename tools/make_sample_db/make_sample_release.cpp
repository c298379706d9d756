// make_sample_release: the build-time tool that makes the small sample data release beside the
// sample main database, for a new user to try the data import with.
//
//     make_sample_release <sample main database> <release file>
//
// The release is a main database of data release 2, stamped as a main file, made from the sample
// database itself so that its lookup ids and dates agree with it: it keeps the sample's lookup
// tables, adds a lookup row, holds the first three sample plants by sort name with a later date
// and a revised description, five plants that the sample lacks with a reference and a generated
// name-card picture each (in picture library 1 inside the file, whose tables it makes when the
// sample lacks them; the cards are generated, not photographs), and journals
// the last two sample plants as deleted. A file already at the release path is never touched;
// the new file is made under a temporary name and moved into place only when complete.
#include "database/database_connections.h"
#include "database/kind_stamp.h"
#include "exchange/picture_tables.h"
#include "runtime/application.h"
#include "runtime/drawing.h"
#include "runtime/images.h"
#include "runtime/numbers.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int ReleaseNumber = 2;
constexpr int CardWidth = 320;
constexpr int CardHeight = 240;
constexpr int CardQuality = 85;

// A plant the sample lacks, with the names of its lookup rows.
struct NewPlant {
    const char* name;
    const char* sortName;
    const char* commonName;
    const char* family;
    const char* type;
    const char* origin;
    double height, width;
    int zone;
    const char* description;
};

constexpr const char* NewOrigin = "Caucasus and northern Iran";

const NewPlant kNewPlants[] = {
    {"Hydrangea quercifolia", "hydrangea quercifolia", "oak-leaved hydrangea", "Hydrangeaceae", "Shrub",
     "North America", 1.8, 2.0, 5,
     "Shrub with deeply lobed, oak-like leaves that turn deep red in autumn and cones of white flowers in summer."},
    {"Corylopsis pauciflora", "corylopsis pauciflora", "buttercup winter hazel", "Hamamelidaceae", "Shrub", "Japan",
     1.5, 2.5, 6, "Low, spreading shrub with pale yellow, scented flowers hanging from bare twigs in early spring."},
    {"Parrotia persica", "parrotia persica", "Persian ironwood", "Hamamelidaceae", "Tree", NewOrigin, 8.0, 10.0, 5,
     "Small, wide tree with flaking bark; its leaves turn yellow, orange and crimson in autumn."},
    {"Deutzia gracilis", "deutzia gracilis", "slender deutzia", "Hydrangeaceae", "Shrub", "Japan", 1.0, 1.0, 5,
     "Compact shrub with upright sprays of pure white, star-shaped flowers in late spring."},
    {"Cornus kousa", "cornus kousa", "kousa dogwood", "Cornaceae", "Tree", "Japan", 6.0, 5.0, 5,
     "Tree with white bracts in early summer, round red fruits and red autumn leaves."},
};

// Runs `sql` with the values bound by the caller on the release connection. Returns 1 or 0
// (printing why).
int Run(const std::string& sql)
{
    if (RunDatabaseUpdate(DbExtractOutput, sql))
        return 1;
    std::fprintf(stderr, "make_sample_release: %s\n  in: %s\n", DatabaseErrorText(DbExtractOutput).c_str(), sql.c_str());
    return 0;
}

// The first column of the first row of `sql` (with `text` bound as its parameter when not empty)
// as an integer, or -1 when there is none.
long long QueryId(const std::string& sql, const std::string& text)
{
    if (!text.empty())
        BindDatabaseText(DbExtractOutput, 0, text);
    long long id = -1;
    if (RunDatabaseQuery(DbExtractOutput, sql) && NextDatabaseRow(DbExtractOutput) && !IsDatabaseColumnNull(DbExtractOutput, 0))
        id = DatabaseColumnQuad(DbExtractOutput, 0);
    FinishDatabaseQuery(DbExtractOutput);
    return id;
}

// The names of the sample plants in sort-name order.
std::vector<std::string> SamplePlantNames()
{
    std::vector<std::string> names;
    if (RunDatabaseQuery(DbExtractOutput, "SELECT Name FROM Plant_Master ORDER BY SortName;"))
        while (NextDatabaseRow(DbExtractOutput))
            names.push_back(DatabaseColumnText(DbExtractOutput, 0));
    FinishDatabaseQuery(DbExtractOutput);
    return names;
}

// A generated name card of `name`: a green band with the name, as JPEG bytes (empty on failure).
std::vector<unsigned char> NameCard(const std::string& name)
{
    const int image = runtime::CreateImage(runtime::FreeNumber, CardWidth, CardHeight, 24, 0xE8F4EC);
    if (image <= 0 || !runtime::StartDrawing(runtime::ImageOutput(image)))
        return {};
    runtime::Box(0, 80, CardWidth, 80, 0x2E7D32);
    runtime::DrawingMode(runtime::DrawingModeTransparent);
    runtime::DrawText(16, 110, name, 0xFFFFFF, 0x2E7D32);
    runtime::StopDrawing();
    const std::vector<uint8_t> jpeg = runtime::EncodeImageJpeg(image, CardQuality);
    runtime::FreeImage(image);
    return std::vector<unsigned char>(jpeg.begin(), jpeg.end());
}

// Adds one new plant with its reference and its picture. Returns 1 or 0.
int AddNewPlant(const NewPlant& p)
{
    const long long family = QueryId("SELECT FamilyID FROM Plant_Family WHERE Family = ?;", p.family);
    const long long type = QueryId("SELECT TypeID FROM Plant_Type WHERE type = ?;", p.type);
    const long long origin = QueryId("SELECT OriginID FROM OriginArea WHERE Origin = ?;", p.origin);
    if (family < 0 || type < 0 || origin < 0) {
        std::fprintf(stderr, "make_sample_release: a lookup row of %s is missing from the sample\n", p.name);
        return 0;
    }
    int i = 0;
    BindDatabaseInteger(DbExtractOutput, i++, ReleaseNumber);
    BindDatabaseText(DbExtractOutput, i++, p.name);
    BindDatabaseText(DbExtractOutput, i++, p.sortName);
    BindDatabaseInteger(DbExtractOutput, i++, family);
    BindDatabaseText(DbExtractOutput, i++, p.commonName);
    BindDatabaseInteger(DbExtractOutput, i++, type);
    BindDatabaseInteger(DbExtractOutput, i++, origin);
    BindDatabaseDouble(DbExtractOutput, i++, p.height);
    BindDatabaseDouble(DbExtractOutput, i++, p.width);
    BindDatabaseInteger(DbExtractOutput, i++, p.zone);
    BindDatabaseText(DbExtractOutput, i++, p.description);
    if (!Run("INSERT INTO Plant_Master (Upd,[When],Name,SortName,FamilyID,Common_name,TypeID,OriginID,height,width,"
             "zone,description) VALUES (?,datetime('now'),?,?,?,?,?,?,?,?,?,?);"))
        return 0;
    BindDatabaseText(DbExtractOutput, 0, p.name);
    BindDatabaseInteger(DbExtractOutput, 1, ReleaseNumber);
    if (!Run("INSERT INTO Reference (Name,RefType,Target,Comment,Upd,[When]) VALUES "
             "(?,7,'Sample data release 2','Added with this release.',?,datetime('now'));"))
        return 0;
    const std::vector<unsigned char> card = NameCard(p.name);
    if (card.empty()) {
        std::fprintf(stderr, "make_sample_release: the picture of %s could not be made\n", p.name);
        return 0;
    }
    BindDatabaseText(DbExtractOutput, 0, p.name);
    BindDatabaseInteger(DbExtractOutput, 1, static_cast<long long>(card.size()));
    BindDatabaseText(DbExtractOutput, 2, std::string(p.sortName) + ".jpg");
    BindDatabaseInteger(DbExtractOutput, 3, ReleaseNumber);
    if (!Run("INSERT INTO PictureLib1 (Name,picwidth,picheight,filesize,path,Caption,Photo,PicNote,Upd,[When]) VALUES "
             "(?,320,240,?,?,'Name card','','A generated name card, not a photograph of the plant.',?,datetime('now'));"))
        return 0;
    BindDatabaseBlob(DbExtractOutput, 0, card);
    return Run("INSERT INTO PicBlob1 (Counter,Picture) VALUES (last_insert_rowid(),?);");
}

// Turns the open copy of the sample database into the release. Returns 1 or 0.
int MakeRelease()
{
    const std::vector<std::string> names = SamplePlantNames();
    if (names.size() < 5) {
        std::fprintf(stderr, "make_sample_release: the sample database has too few plants\n");
        return 0;
    }
    const std::vector<std::string> changed(names.begin(), names.begin() + 3);
    const std::vector<std::string> deleted(names.end() - 2, names.end());
    if (!Run("BEGIN TRANSACTION;"))
        return 0;
    for (int n = 1; n <= 3; ++n) {
        const std::string table = "PictureLib" + std::to_string(n);
        if (QueryId("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?;", table) < 0 &&
            !Run(PictureLibraryTableStatements(n)))
            return 0;
        if (!Run("DELETE FROM " + table + ";" + (n < 3 ? "DELETE FROM PicBlob" + std::to_string(n) + ";" : "")))
            return 0;
    }
    for (const std::string& name : deleted) {
        BindDatabaseText(DbExtractOutput, 0, name);
        if (!Run("INSERT INTO PM_Deletes (Name,Upd,orig_when,del_when) SELECT Name,Upd,[When],datetime('now') "
                 "FROM Plant_Master WHERE Name = ?;"))
            return 0;
    }
    std::string keep;
    for (std::size_t i = 0; i < changed.size(); ++i)
        keep += i ? ",?" : "?";
    for (std::size_t i = 0; i < changed.size(); ++i)
        BindDatabaseText(DbExtractOutput, static_cast<int>(i), changed[i]);
    if (!Run("DELETE FROM Plant_Master WHERE Name NOT IN (" + keep + ");") ||
        !Run("DELETE FROM Plant_List; DELETE FROM Plant_List_Name; DELETE FROM Reference;"))
        return 0;
    BindDatabaseInteger(DbExtractOutput, 0, ReleaseNumber);
    if (!Run("UPDATE Plant_Master SET Upd = ?, [When] = datetime([When], '+1 day'), "
             "description = description || ' Revised in data release 2.';"))
        return 0;
    BindDatabaseText(DbExtractOutput, 0, NewOrigin);
    BindDatabaseInteger(DbExtractOutput, 1, ReleaseNumber);
    BindDatabaseText(DbExtractOutput, 2, NewOrigin);
    if (!Run("INSERT INTO OriginArea (Origin,Origin_note,[When],Upd,checktext) VALUES "
             "(?,'From the Caucasus to the Alborz mountains.',datetime('now'),?,?);"))
        return 0;
    for (const NewPlant& plant : kNewPlants)
        if (!AddNewPlant(plant))
            return 0;
    BindDatabaseInteger(DbExtractOutput, 0, ReleaseNumber);
    return Run("UPDATE Control SET DBRelease = ?, DB0 = '', DB1 = '', DB2 = '', DB3 = '', Current_List = '', "
               "[When] = datetime('now') WHERE CtrlNum = 1;") &&
           Run("COMMIT;");
}

}  // namespace

// Makes the release unless a file is already at its path. Returns the exit code: 0 when the
// release exists afterwards, 1 after a failure (printed), 2 for a wrong command line.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_sample_release <sample main database> <release file>\n");
        return 2;
    }
    const std::string sample = fs::absolute(argv[1]).string();
    const std::string target = fs::absolute(argv[2]).string();
    if (fs::exists(fs::symlink_status(target))) {
        std::printf("make_sample_release: %s is already there and is kept as it is.\n", target.c_str());
        return 0;
    }
    runtime::EnsureApplication(argc, argv);
    const std::string made = target + ".making";
    std::error_code failed;
    fs::copy_file(sample, made, fs::copy_options::overwrite_existing, failed);
    int ok = !failed && UnstampDatabaseHeader(made) != DatabaseKindUnknown &&
             OpenDatabaseConnection(DbExtractOutput, made);
    if (ok)
        ok = MakeRelease();
    if (!ok)
        RunDatabaseUpdate(DbExtractOutput, "ROLLBACK;");
    if (ok)
        ok = RunDatabaseUpdate(DbExtractOutput, "VACUUM;");
    CloseDatabaseConnection(DbExtractOutput);
    if (ok)
        ok = StampDatabaseHeader(made, DatabaseKindMain);
    if (ok && !fs::exists(fs::symlink_status(target)))
        fs::rename(made, target, failed);
    if (!ok || failed) {
        std::fprintf(stderr, "make_sample_release: the release could not be made from %s\n", sample.c_str());
        fs::remove(made, failed);
        return 1;
    }
    fs::remove(made, failed);
    std::printf("make_sample_release: made %s (data release %d).\n", target.c_str(), ReleaseNumber);
    return 0;
}
