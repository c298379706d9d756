// The picture libraries as every picture command reaches them on the main connection.
#include "pictures/picture_libraries.h"

#include "codecs/codecs.h"
#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "database/sql_helpers.h"
#include "frame/control_helpers.h"
#include "frame/program_state.h"
#include "mainwindow/toolbar_statusbar.h"
#include "pictures/picture_state.h"
#include "platform/file_paths.h"
#include "platform/files.h"
#include "platform/special_folders.h"
#include "platform/text_utf8.h"
#include "runtime/images.h"
#include "runtime/numbers.h"

namespace {

constexpr const char* LinkedFolder = "PicLib3/";

// The read of one stored picture of each library, kept on DbMain from one picture to the next;
// the database layer finalizes them when DbMain closes, and the next read prepares them again.
ScopedStatement BlobQueries[PictureLibraryLinked + 1];

}  // namespace

std::string PictureTableName(int library)
{
    // Table names cannot be bound as statement parameters, so the name is built as text and joined
    // into the SQL.
    return "PictureLib" + std::to_string(library);
}

std::string PictureBlobTableName(int library)
{
    return "PicBlob" + std::to_string(library);
}

int IsPictureLibraryAvailable(int library)
{
    // The range test comes first because the number is then used as an array index; callers may
    // pass 0 or any other number.
    if (library < PictureLibraryFirst || library > PictureLibraryLinked)
        return 0;
    return PictureLibraryAvailable[static_cast<size_t>(library)] ? 1 : 0;
}

std::int64_t ListLibraryPictures(int library)
{
    // Cleared before the availability test, so that a return of -1 never leaves the ids of another
    // library behind.
    LibraryPictureIds.clear();
    if (!IsPictureLibraryAvailable(library))
        return -1;
    std::int64_t count = -1;
    if (RunDatabaseQuery(DbMain, "SELECT rowid FROM " + PictureTableName(library))) {
        while (NextDatabaseRow(DbMain))
            LibraryPictureIds.push_back(DatabaseColumnQuad(DbMain, 0));
        // The row loop ends in the same way at the last row and at a failed read; the error text
        // tells a whole list from a broken one.
        const int whole = DatabaseErrorText(DbMain).empty();
        FinishDatabaseQuery(DbMain);
        if (whole) {
            count = static_cast<std::int64_t>(LibraryPictureIds.size());
            LibraryPictureCounts[static_cast<size_t>(library)] = count;
        } else {
            LibraryPictureIds.clear();
        }
    }
    // Reached after a failed query too; the total then uses the count kept from before.
    ShowPictureCountStatus();
    return count;
}

std::int64_t CountLibraryPictures(int library)
{
    if (!IsPictureLibraryAvailable(library))
        return -1;
    const long long count = CountTableRows(DbMain, PictureTableName(library), "");
    // A negative result is a failed count and must not replace the one kept.
    if (count >= 0)
        LibraryPictureCounts[static_cast<size_t>(library)] = count;
    ShowPictureCountStatus();
    return count;
}

int ReadPictureBlob(int library, std::int64_t counter, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    if (library < PictureLibraryFirst || library > PictureLibraryLinked)
        return PictureQueryFailed;
    // The library number is itself the index into BlobQueries, so the range test above has to come
    // first. KeepStatement is given the same slot again for the next picture of that library.
    const int query = KeepStatement(BlobQueries[library], DbMain,
                                    "SELECT Counter, Picture FROM " + PictureBlobTableName(library) + " WHERE Counter=?");
    if (query < 0 || !BindStatementInteger(query, 0, counter))
        return PictureQueryFailed;
    const int step = StepStatement(query);
    // The blob is copied out before the reset, which ends the row it belongs to. The reset is made
    // whether or not a row was found, so that the kept statement can be bound again.
    if (step == 1)
        bytes = StatementColumnBlob(query, 1);
    ResetStatement(query);
    // Any step result other than a row, a failed step included, is reported as PictureRowMissing.
    return step == 1 ? 1 : PictureRowMissing;
}

std::string LinkedPicturePath(const std::string& storedPath)
{
    if (ConfigSettings.Portable) {
        const std::string name = platform::FilePart(storedPath);
        if (!name.empty()) {
            // A stored path ending in "Rose.jpg" is looked for as "PicLib3/r/Rose.jpg" under the
            // program folder. Only the folder letter is put in lower case; the file name keeps its
            // own.
            const std::string candidate =
                platform::ProgramFolder() + LinkedFolder + LowercaseFirstChar(platform::LeftCodePoints(name, 1)) +
                "/" + name;
            if (platform::FileSize(candidate) > 0)
                return candidate;
        }
    }
    return platform::NativePath(storedPath);
}

int ReadPictureSource(int library, std::int64_t counter, const std::string& linkedPath, PictureSource& source)
{
    // Starts from an empty source, so that a reused one cannot keep the bytes or size of an
    // earlier picture.
    source = PictureSource{};
    source.library = library;
    codecs::PictureInfo info;
    bool headerRead = false;
    if (library == PictureLibraryLinked) {
        source.path = linkedPath;
        if (platform::FileSize(linkedPath) <= 0)
            return PictureFileUnread;
        headerRead = codecs::ReadPictureFileInfo(linkedPath, info) == 1;
    } else {
        const int read = ReadPictureBlob(library, counter, source.bytes);
        if (read != 1)
            return read;
        headerRead = !source.bytes.empty() && codecs::ReadPictureInfo(source.bytes.data(), source.bytes.size(), info) == 1;
    }
    // An unreadable header is no failure here: the own size stays 0 x 0, which TrustedPictureSize
    // takes as unknown, and the result is still 1. Whether the picture can be decoded shows in
    // DecodePictureSource.
    if (headerRead) {
        source.ownWidth = info.width;
        source.ownHeight = info.height;
    }
    return 1;
}

int DecodePictureSource(const PictureSource& source, int wantWidth, int wantHeight)
{
    // A linked source carries a path and no bytes, so it has to be told apart before the test for
    // empty bytes, which would otherwise return 0 for it.
    if (source.library == PictureLibraryLinked)
        return runtime::LoadImage(runtime::FreeNumber, source.path, wantWidth, wantHeight);
    if (source.bytes.empty())
        return 0;
    return runtime::CatchImage(runtime::FreeNumber, source.bytes.data(), source.bytes.size(), wantWidth, wantHeight);
}
