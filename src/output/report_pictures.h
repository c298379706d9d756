// The pictures of the HTML report: the folder "<report name>_files" beside the report, the
// picture-library connections of a run, and the picture files and markup of one plant.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Pictures bigger than this are left out of a report (their bytes are never read).
constexpr std::int64_t MaxReportPictureBytes = 128LL * 1024 * 1024;

// Longest plant-name part of a picture file name, in bytes.
constexpr std::size_t MaxReportFileNameBytes = 200;

// The picture state of one report run.
struct ReportPictureRun {
    std::string folderName;  // "garden_files"
    std::string folderPath;  // "/home/me/garden_files/"
    int folderReady = 0;     // the folder is there to write into
    int html5 = 1;           // markup of HTML 5 (else HTML 4.01)
    int percent = 100;       // shown size in percent of the fitted size
    // Per library 1 to 3: the connection its pictures are read on (-1: none), and whether the run
    // opened that connection itself (and closes it at the end).
    std::array<int, 4> connection{-1, -1, -1, -1};
    std::array<int, 4> openedByRun{};
    std::int64_t rowMaxHeight = 0;  // tallest fitted height in the plant's current picture group
    int groupWritten = 0;           // pictures written in the current group
    int failed = 0;                 // pictures of the run that could not be written
};

// The pictures folder of the report file `reportPath`: its name ("garden_files" for
// ".../garden.html") and its path with a trailing "/".
std::string ReportPicturesFolderName(const std::string& reportPath);

// Prepares the pictures of a run of the report at `reportPath` into `run`: makes the pictures
// folder, or in an existing one removes the picture files that reports write (a plant's name made
// safe, "_", a number and an extension, for any plant of the main database), leaving every other
// file; then finds the connection of each available picture library (the main database for a
// library kept inside it, else its own file opened on its own connection; a file that does not
// open gives none). Returns 1 when the folder is ready, 0 when it cannot be made (no picture is
// written then). Nothing is shown.
int PrepareReportPictures(ReportPictureRun& run, const std::string& reportPath);

// Closes the library connections that PrepareReportPictures opened.
void CloseReportPictures(ReportPictureRun& run);

// Writes the pictures of `plantName` in library `library` (1 to 3) into the pictures folder and
// their markup into `out`: `count` pictures of the plant were numbered in this group before (0
// starts the group). Libraries 1 and 2 write the stored bytes whole; library 3 copies the linked
// file. A picture whose file cannot be written, or that is larger than MaxReportPictureBytes, gets
// no markup (its number stays used). Returns the new count.
int WriteReportPictures(ReportPictureRun& run, int library, int count, const std::string& plantName, std::string& out);
