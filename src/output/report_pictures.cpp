// The pictures of the HTML report (see report_pictures.h). Called by the report writer once per
// run to prepare and close, and per plant and library for its pictures.
#include "output/report_pictures.h"

#include "database/database_connections.h"
#include "database/files_in_use.h"
#include "database/prepared_statements.h"
#include "frame/program_state.h"
#include "output/report_formatting.h"
#include "output/report_neighbour_services.h"
#include "platform/file_paths.h"
#include "platform/files.h"

#include <cstdio>
#include <set>
#include <vector>

namespace {

// Columns of the picture query.
constexpr int PictureColumnWidth = 0;
constexpr int PictureColumnHeight = 1;
constexpr int PictureColumnPath = 3;
constexpr int PictureColumnPhoto = 4;
constexpr int PictureColumnLength = 5;
constexpr int PictureColumnBytes = 6;

// The path of library `library`'s own file, "" for a library kept inside the main database.
const std::string& LibraryFilePath(int library)
{
    switch (library) {
    case 1: return DatabaseFiles.PictureLib1;
    case 2: return DatabaseFiles.PictureLib2;
    default: return DatabaseFiles.PictureLib3;
    }
}

// The picture query of library `library` with the plant name as its one parameter: the size,
// file size, path and credit of each picture and, for the libraries that store pictures, the
// length of the stored bytes and the bytes, in the order the pictures were added.
std::string PictureQueryText(int library)
{
    const std::string t = "PictureLib" + std::to_string(library);
    const std::string columns = "SELECT " + t + ".picwidth," + t + ".picheight," + t + ".filesize," + t + ".path," +
                                t + ".Photo";
    if (library == 3)
        return columns + " FROM " + t + " WHERE " + t + ".Name=? ORDER BY " + t + ".Counter;";
    const std::string b = "PicBlob" + std::to_string(library);
    return columns + ",length(" + b + ".Picture)," + b + ".Picture FROM " + t + " INNER JOIN " + b + " ON " + t +
           ".Counter = " + b + ".Counter WHERE " + t + ".Name=? ORDER BY " + t + ".Counter;";
}

// 1 when `name` is the name of a picture file that reports write for one of the plant names in
// `safeNames` (made safe): the name, "_", a number of digits and, when there is one, "." and an
// extension.
int IsReportPictureName(const std::string& name, const std::set<std::string>& safeNames)
{
    const std::string::size_type dot = name.rfind('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string::size_type underscore = stem.rfind('_');
    if (underscore == std::string::npos || underscore + 1 == stem.size())
        return 0;
    for (std::string::size_type i = underscore + 1; i < stem.size(); ++i)
        if (stem[i] < '0' || stem[i] > '9')
            return 0;
    return safeNames.count(stem.substr(0, underscore)) ? 1 : 0;
}

// The plant names of the main database made safe as picture file names.
std::set<std::string> SafePlantNames()
{
    std::set<std::string> names;
    const int statement = PrepareStatement(DbMain, "SELECT Name FROM Plant_Master;");
    while (statement >= 0 && StepStatement(statement) == 1)
        names.insert(SafeReportFileName(StatementColumnText(statement, 0), MaxReportFileNameBytes));
    FinalizeStatement(statement);
    return names;
}

// Removes from the folder at `folderPath` the picture files that earlier reports wrote there.
void RemoveEarlierReportPictures(const std::string& folderPath)
{
    std::vector<platform::FolderEntry> entries;
    if (platform::ListFolder(folderPath, "*", entries) <= 0)
        return;
    const std::set<std::string> safeNames = SafePlantNames();
    for (const platform::FolderEntry& entry : entries)
        if (!entry.isFolder && IsReportPictureName(entry.name, safeNames) && !IsFileInUse(folderPath + entry.name))
            platform::DeleteFile(folderPath + entry.name);
}

// Writes one picture of the current row of `statement` (library `library`) to `destination`.
// Returns 1 when the file holds the picture, 0 when it was left out.
int WritePictureFile(int statement, int library, const std::string& destination)
{
    if (IsFileInUse(destination))
        return 0;
    if (library == 3) {
        const std::string source = ReportLinkedPictureFile(StatementColumnText(statement, PictureColumnPath));
        const std::int64_t size = platform::FileSize(source);
        return size >= 0 && size <= MaxReportPictureBytes && platform::CopyFile(source, destination);
    }
    const long long length = StatementColumnInteger(statement, PictureColumnLength);
    if (IsStatementColumnNull(statement, PictureColumnBytes) || length > MaxReportPictureBytes)
        return 0;
    const std::vector<unsigned char> bytes = StatementColumnBlob(statement, PictureColumnBytes);
    return platform::WriteWholeFile(destination, std::string(bytes.begin(), bytes.end())) ==
           platform::WriteWholeFileWritten;
}

// Appends the markup of one written picture: its box (HTML 5) or its tag (HTML 4.01).
void AppendPictureMarkup(const ReportPictureRun& run, const std::string& source, const std::string& plantName,
                         const std::string& credit, const FittedPictureSize& fitted, std::string& out)
{
    const std::int64_t shownWidth = fitted.width * run.percent / 100;
    const std::string image = "<img src=\"" + source + "\" alt=\"" + EscapeHtmlName(plantName) + "\"";
    if (run.html5) {
        out += "<div class=\"pic\" style=\"width:" + std::to_string(shownWidth) + "px;min-height:" +
               std::to_string(run.percent * run.rowMaxHeight / 100 + 25) + "px;\">\r\n";
        out += image + "><br>" + EscapeHtmlText(credit) + "\r\n";
        out += "</div>\r\n";
        return;
    }
    out += image + " width=\"" + std::to_string(shownWidth) + "\" height=\"" +
           std::to_string(fitted.height * run.percent / 100) + "\"><br><span class=\"smalltext\">" +
           EscapeHtmlText(credit) + "</span><br><br>\r\n";
}

}  // namespace

std::string ReportPicturesFolderName(const std::string& reportPath)
{
    return platform::NameWithoutExtension(platform::FilePart(reportPath)) + "_files";
}

int PrepareReportPictures(ReportPictureRun& run, const std::string& reportPath)
{
    run.folderName = ReportPicturesFolderName(reportPath);
    run.folderPath = platform::FolderPart(reportPath) + run.folderName + "/";
    if (platform::FileSize(run.folderPath) == platform::FileSizeFolder)
        RemoveEarlierReportPictures(run.folderPath);
    run.folderReady = platform::CreateFolder(run.folderPath);
    for (int library = 1; library <= 3; ++library) {
        run.connection[library] = -1;
        run.openedByRun[library] = 0;
        if (!PictureLibraryAvailable[library])
            continue;
        const std::string& file = LibraryFilePath(library);
        if (file.empty()) {
            run.connection[library] = DbMain;
        } else if (OpenDatabaseConnection(library, file)) {
            run.connection[library] = library;
            run.openedByRun[library] = 1;
        }
    }
    return run.folderReady;
}

void CloseReportPictures(ReportPictureRun& run)
{
    for (int library = 1; library <= 3; ++library) {
        if (run.openedByRun[library])
            CloseDatabaseConnection(library);
        run.openedByRun[library] = 0;
        run.connection[library] = -1;
    }
}

int WriteReportPictures(ReportPictureRun& run, int library, int count, const std::string& plantName, std::string& out)
{
    if (count == 0) {
        run.rowMaxHeight = 0;
        run.groupWritten = 0;
    }
    const int connection = library >= 1 && library <= 3 ? run.connection[library] : -1;
    if (connection < 0)
        return count;
    const int statement = PrepareStatement(connection, PictureQueryText(library));
    if (statement < 0)
        return count;
    BindStatementText(statement, 0, plantName);
    const std::string safeName = SafeReportFileName(plantName, MaxReportFileNameBytes);
    while (StepStatement(statement) == 1) {
        ++count;
        const std::string extension =
            platform::ExtensionPart(platform::FilePart(StatementColumnText(statement, PictureColumnPath)));
        const std::string fileName = safeName + "_" + std::to_string(count) +
                                     (extension.empty() ? "" : "." + SafeReportFileName(extension, 16));
        if (!run.folderReady || !WritePictureFile(statement, library, run.folderPath + fileName)) {
            ++run.failed;
            std::fprintf(stderr, "The report left out picture %d of %s (library %d).\n", count, plantName.c_str(),
                         library);
            continue;
        }
        const FittedPictureSize fitted = FitReportPicture(StatementColumnInteger(statement, PictureColumnWidth),
                                                          StatementColumnInteger(statement, PictureColumnHeight));
        if (fitted.height > run.rowMaxHeight)
            run.rowMaxHeight = fitted.height;
        AppendPictureMarkup(run, PercentEncodePath(run.folderName + "/" + fileName), plantName,
                            StatementColumnText(statement, PictureColumnPhoto), fitted, out);
        ++run.groupWritten;
    }
    FinalizeStatement(statement);
    return count;
}
