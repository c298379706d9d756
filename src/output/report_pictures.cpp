// The pictures of the HTML report (see report_pictures.h). Called by the report writer once per
// run to prepare and close, and per plant and library for its pictures.
#include "output/report_pictures.h"

#include "database/database_connections.h"
#include "database/files_in_use.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "frame/program_state.h"
#include "output/report_formatting.h"
#include "output/report_neighbour_services.h"
#include "platform/file_paths.h"
#include "platform/files.h"
#include "platform/job_files.h"

#include <cstdio>
#include <fstream>
#include <iterator>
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

// The mark of the temporary names of report pictures.
const char* const kPictureTempTag = "picture";

// Largest file that is read as an earlier report.
constexpr std::int64_t MaxReportFileBytes = 64LL * 1024 * 1024;

// `name` with "-" and `number` before its extension ("Acer_1.jpg", 2 gives "Acer_1-2.jpg").
std::string NumberedName(const std::string& name, int number)
{
    const std::string::size_type dot = name.rfind('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    return stem + "-" + std::to_string(number) + (dot == std::string::npos ? "" : name.substr(dot));
}

// The first of `name`, then `name` with "-2", "-3", ... that no file of the folder and no
// picture of the run has; taken for the run.
std::string UniquePictureName(ReportPictureRun& run, const std::string& name)
{
    std::string unique = name;
    for (int number = 2; run.takenNames.count(unique); ++number)
        unique = NumberedName(name, number);
    run.takenNames.insert(unique);
    return unique;
}

// Writes one picture of the current row of `statement` (library `library`) into the new file
// `temporary`, its write-back started but not waited for (the run syncs all its pictures at once,
// and finds them mostly written by then). Returns 1 when the file
// holds the picture, 0 when it was left out.
int WritePictureFile(int statement, int library, const std::string& temporary)
{
    if (library == 3) {
        const std::string source = ReportLinkedPictureFile(StatementColumnText(statement, PictureColumnPath));
        const std::int64_t size = platform::FileSize(source);
        return size >= 0 && size <= MaxReportPictureBytes &&
               platform::CopyIntoJobFile(source, temporary, platform::JobFileStartWriteback);
    }
    const long long length = StatementColumnInteger(statement, PictureColumnLength);
    if (IsStatementColumnNull(statement, PictureColumnBytes) || length > MaxReportPictureBytes)
        return 0;
    const std::vector<unsigned char> bytes = StatementColumnBlob(statement, PictureColumnBytes);
    return platform::WriteJobFile(temporary, std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                  platform::JobFileStartWriteback);
}

// Writes one picture of the current row of `statement` under a temporary name beside
// `run.folderPath` + `name` and keeps it in the run. Returns 1, or 0 (nothing is left).
int WriteRunPicture(ReportPictureRun& run, int statement, int library, const std::string& name)
{
    const platform::JobTempFile temporary = platform::CreateJobTempFile(run.folderPath + name, kPictureTempTag, 0);
    if (temporary.path.empty())
        return 0;
    if (!WritePictureFile(statement, library, temporary.path)) {
        platform::DeleteFile(temporary.path);
        return 0;
    }
    run.written.push_back({temporary.path, name, 0});
    return 1;
}

// The value of the attribute that starts at `at` in `html` (after its opening quote), up to the
// closing quote.
std::string AttributeValue(const std::string& html, std::string::size_type at)
{
    const std::string::size_type end = html.find('"', at);
    return end == std::string::npos ? std::string() : html.substr(at, end - at);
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

std::set<std::string> ReportPictureReferences(const std::string& html, const std::string& folderName)
{
    std::set<std::string> names;
    const std::string tag = "<img src=\"";
    const std::string prefix = folderName + "/";
    for (std::string::size_type at = html.find(tag); at != std::string::npos; at = html.find(tag, at + 1)) {
        const std::string source = PercentDecodePath(AttributeValue(html, at + tag.size()));
        if (source.size() <= prefix.size() || source.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string name = source.substr(prefix.size());
        if (name.find('/') == std::string::npos && name != "." && name != "..")
            names.insert(name);
    }
    return names;
}

std::string ReadReportFile(const std::string& path)
{
    const std::int64_t size = platform::FileSize(path);
    if (size <= 0 || size > MaxReportFileBytes)
        return std::string();
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void RemoveReportLeftovers(const std::string& reportPath)
{
    const std::string folder = platform::FolderPart(reportPath);
    const std::string name = platform::FilePart(reportPath);
    std::vector<platform::FolderEntry> entries;
    platform::ListFolder(folder, "*.tmp", entries);
    for (const platform::FolderEntry& entry : entries)
        if (platform::IsJobTempFileName(entry.name, ReportTempTag, name) &&
            platform::IsJobTempFileLocked(folder + entry.name))
            return;
    const std::string folderName = ReportPicturesFolderName(reportPath);
    const std::string picturesFolder = folder + folderName + "/";
    const std::set<std::string> shown = ReportPictureReferences(ReadReportFile(reportPath), folderName);
    for (const std::string& leftover : platform::LeftoverJobTempFiles(folder, ReportTempTag, name)) {
        RemoveUnreferencedReportPictures(picturesFolder, ReportPictureReferences(ReadReportFile(leftover), folderName),
                                         shown);
        platform::DeleteFile(leftover);
    }
    for (const std::string& leftover : platform::LeftoverJobTempFiles(picturesFolder, kPictureTempTag))
        platform::DeleteFile(leftover);
}

int PrepareReportPictures(ReportPictureRun& run, const std::string& reportPath)
{
    run.folderName = ReportPicturesFolderName(reportPath);
    run.folderPath = platform::FolderPart(reportPath) + run.folderName + "/";
    run.takenNames.clear();
    run.written.clear();
    run.folderMade = 0;
    std::vector<platform::FolderEntry> entries;
    if (platform::FileSize(run.folderPath) == platform::FileSizeFolder) {
        run.folderReady = platform::ListFolder(run.folderPath, "*", entries) >= 0;
        for (const platform::FolderEntry& entry : entries)
            run.takenNames.insert(entry.name);
    } else {
        run.folderReady = run.folderMade = platform::CreateFolder(run.folderPath);
    }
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
    const ScopedStatement statement(connection, PictureQueryText(library));
    if (statement < 0)
        return count;
    BindStatementText(statement, 0, plantName);
    const std::string safeName = SafeReportFileName(plantName, MaxReportFileNameBytes);
    int step = 0;
    while ((step = StepStatement(statement)) == 1) {
        ++count;
        const std::string extension =
            platform::ExtensionPart(platform::FilePart(StatementColumnText(statement, PictureColumnPath)));
        const std::string fileName =
            UniquePictureName(run, safeName + "_" + std::to_string(count) +
                                       (extension.empty() ? "" : "." + SafeReportFileName(extension, 16)));
        if (!run.folderReady || !WriteRunPicture(run, statement, library, fileName)) {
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
    if (step < 0) {
        // A read that broke off part-way leaves the plant's other pictures out: counted as one
        // picture left out, so the report is not told as whole.
        ++run.failed;
        std::fprintf(stderr, "The report could not read every picture of %s (library %d): %s\n", plantName.c_str(),
                     library, StatementErrorText(statement).c_str());
    }
    return count;
}

int PutReportPicturesInPlace(ReportPictureRun& run)
{
    if (run.written.empty())
        return 1;
    if (!platform::SyncFileSystemOf(run.folderPath))
        return 0;
    for (ReportPictureRun::WrittenPicture& picture : run.written) {
        if (!platform::RenameFile(picture.temporary, run.folderPath + picture.name))
            return 0;
        picture.placed = 1;
    }
    return platform::SyncPath(run.folderPath);
}

void DiscardReportPictures(ReportPictureRun& run)
{
    for (const ReportPictureRun::WrittenPicture& picture : run.written)
        platform::DeleteFile(picture.placed ? run.folderPath + picture.name : picture.temporary);
    run.written.clear();
    if (run.folderMade)
        platform::RemoveEmptyFolder(run.folderPath);
    run.folderMade = 0;
}

void RemoveUnreferencedReportPictures(const std::string& folderPath, const std::set<std::string>& earlier,
                                      const std::set<std::string>& kept)
{
    for (const std::string& name : earlier)
        if (!kept.count(name) && !IsFileInUse(folderPath + name))
            platform::DeleteFile(folderPath + name);
}
