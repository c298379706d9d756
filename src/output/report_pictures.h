// The pictures of the HTML report: the folder "<report name>_files" beside the report, the
// picture-library connections of a run, and the picture files and markup of one plant.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

// Pictures bigger than this are left out of a report (their bytes are never read).
constexpr std::int64_t MaxReportPictureBytes = 128LL * 1024 * 1024;

// The mark of the temporary names of report files ("garden.html.~report123456.tmp").
inline const char* const ReportTempTag = "report";

// Longest plant-name part of a picture file name, in bytes.
constexpr std::size_t MaxReportFileNameBytes = 200;

// The picture state of one report run.
struct ReportPictureRun {
    std::string folderName;  // "garden_files"
    std::string folderPath;  // "/home/me/garden_files/"
    int folderReady = 0;     // the folder is there to write into
    int folderMade = 0;      // the run made the folder
    int html5 = 1;           // markup of HTML 5 (else HTML 4.01)
    int percent = 100;       // shown size in percent of the fitted size
    // Per library 1 to 3: the connection its pictures are read on (-1: none), and whether the run
    // opened that connection itself (and closes it at the end).
    std::array<int, 4> connection{-1, -1, -1, -1};
    std::array<int, 4> openedByRun{};
    std::int64_t rowMaxHeight = 0;  // tallest fitted height in the plant's current picture group
    int groupWritten = 0;           // pictures written in the current group
    int failed = 0;                 // pictures of the run that could not be written
    std::set<std::string> takenNames;  // names in the folder and names given in this run
    // The pictures written, each under a temporary name until the run puts it in place under
    // its own name; `placed` says whether it was put in place.
    struct WrittenPicture {
        std::string temporary;
        std::string name;
        int placed = 0;
    };
    std::vector<WrittenPicture> written;
};

// The pictures folder of the report file `reportPath`: its name ("garden_files" for
// ".../garden.html") and its path with a trailing "/".
std::string ReportPicturesFolderName(const std::string& reportPath);

// The names of the files in the pictures folder `folderName` that the report `html` shows (the
// sources of its pictures, decoded), without the folder.
std::set<std::string> ReportPictureReferences(const std::string& html, const std::string& folderName);

// The bytes of the report file at `path`, "" when it cannot be read or is too large to be a report.
std::string ReadReportFile(const std::string& path);

// Removes what runs of the report at `reportPath` left when they were ended before they finished:
// their report files under temporary names, the pictures that such a file shows and the report at
// `reportPath` does not, and the pictures under temporary names in the pictures folder. Nothing is
// removed while another run of the same report is under way. Nothing is shown.
void RemoveReportLeftovers(const std::string& reportPath);

// Prepares the pictures of a run of the report at `reportPath` into `run`: makes the pictures
// folder unless it is there (the files in it stay: the pictures of this run get names that no
// file there has), then finds the connection of each available picture library (the main
// database for a library kept inside it, else its own file opened on its own connection; a file
// that does not open gives none). Returns 1 when the folder is ready, 0 when it cannot be made
// (no picture is written then). Nothing is shown.
int PrepareReportPictures(ReportPictureRun& run, const std::string& reportPath);

// Closes the library connections that PrepareReportPictures opened.
void CloseReportPictures(ReportPictureRun& run);

// Writes the pictures of `plantName` in library `library` (1 to 3) into the pictures folder under
// temporary names, and their markup (naming the files they will have) into `out`: `count`
// pictures of the plant were numbered in this group before (0 starts the group). A picture is
// named after the plant and its number; a name that a file in the folder or another picture of
// this run has already gets "-2", "-3", ... before its extension. Libraries 1 and 2 write the
// stored bytes whole; library 3 copies the linked file. A picture whose file cannot be written,
// or that is larger than MaxReportPictureBytes, gets no markup (its number stays used). Returns
// the new count.
int WriteReportPictures(ReportPictureRun& run, int library, int count, const std::string& plantName, std::string& out);

// Makes the pictures that the run wrote safe on the disk and puts each in place under its name.
// Returns 1, or 0 when one of them could not be put in place.
int PutReportPicturesInPlace(ReportPictureRun& run);

// Removes every picture that the run wrote (under its temporary name or in place) and the
// pictures folder when the run made it and it is empty again.
void DiscardReportPictures(ReportPictureRun& run);

// Removes from the pictures folder `folderPath` the files named in `earlier` and not in `kept`
// (files that the program holds open stay).
void RemoveUnreferencedReportPictures(const std::string& folderPath, const std::set<std::string>& earlier,
                                      const std::set<std::string>& kept);
