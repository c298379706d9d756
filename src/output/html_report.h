// The HTML report file: the query of the plants to report, the header of HTML 5 or HTML 4.01
// Transitional, one block per plant with the chosen groups of plant data and its pictures, in
// UTF-8 with a byte-order mark and CR LF line ends. The report window fills a ReportRequest
// from its controls and hands it to WriteReportFile.
#pragma once

#include <array>
#include <string>

// What a report is made of.
constexpr int ReportSourceList = 0;      // the plants of one plant list
constexpr int ReportSourceSelected = 1;  // the selector's results
constexpr int ReportSourceAll = 2;       // every plant

// The most plants one report holds.
constexpr int ReportPlantLimit = 200;

// The groups of plant data, in the order of the report and of the window's field boxes.
constexpr int ReportFieldCommonName = 0;
constexpr int ReportFieldSynonyms = 1;
constexpr int ReportFieldFamily = 2;
constexpr int ReportFieldPlantType = 3;
constexpr int ReportFieldCaution = 4;
constexpr int ReportFieldGrowthHabit = 5;
constexpr int ReportFieldGrowthRate = 6;
constexpr int ReportFieldSize = 7;
constexpr int ReportFieldColour = 8;
constexpr int ReportFieldSeason = 9;
constexpr int ReportFieldPosition = 10;
constexpr int ReportFieldSoil = 11;
constexpr int ReportFieldHardinessTemp = 12;
constexpr int ReportFieldHardinessZone = 13;
constexpr int ReportFieldOrigin = 14;
constexpr int ReportFieldDescription = 15;
constexpr int ReportFieldCultivation = 16;
constexpr int ReportFieldPropagation = 17;
constexpr int ReportFieldUses = 18;
constexpr int ReportFieldOtherNotes = 19;
constexpr int ReportFieldCount = 20;

// Everything a report run needs to know.
struct ReportRequest {
    int source = ReportSourceList;
    std::string listName;  // the list of ReportSourceList
    std::string title;     // the name shown in the title and the heading
    std::string path;      // the report file
    int html5 = 1;
    int includePictures = 0;
    int picturesBefore = 0;  // pictures after the plant's name
    int picturesAfter = 0;   // pictures after its text
    int picturePercent = 100;
    int pageBreak = 0;
    std::array<int, ReportFieldCount> fields{};
    // Told the number of plant blocks written so far and the number the report will hold, at the
    // start and after every block (may be null).
    void (*progress)(int written, int total) = nullptr;
};

// Results of WriteReportFile.
constexpr int ReportWritten = 1;
constexpr int ReportFileFailed = 0;      // the report file could not be made or put in place
constexpr int ReportQueryFailed = -1;    // the plants could not be read
constexpr int ReportReplaceFailed = -2;  // the existing file could not be replaced

// What a run did.
struct ReportOutcome {
    int result = ReportFileFailed;
    int count = 0;           // plant blocks written
    int picturesFailed = 0;  // pictures left out because their files could not be written
};

// Writes the report of `request`: removes what runs of the same report left when they were ended
// before they finished, reads the plants by sort name (at most ReportPlantLimit; when there are
// more, the user is told once and the first ones are written), writes the pictures
// (report_pictures.h) and the document under temporary names beside `request.path`, makes them
// safe on the disk, puts the pictures and then the document in place, and only then removes the
// pictures that the earlier report at the path showed and the new one does not (the other files
// of the pictures folder stay). A failed query is shown with the database's error text and a file
// that cannot be made with the text `ReportFileErr` of group `Msg`; a file that cannot be replaced
// with `FileExistsErr`. After a failure the earlier report and its pictures are as they were, and
// nothing of the run is left (not even the pictures folder when the run made it).
ReportOutcome WriteReportFile(const ReportRequest& request);

// The report query of `request`'s source, with the list name as its one parameter for a list.
std::string ReportQueryText(const ReportRequest& request);
