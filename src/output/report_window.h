// Window 29, the report window: the plant list (or the selector's results, or all plants), the
// output file, the HTML version, the picture options and the twenty field boxes, kept between
// runs in the settings group `Report`; its Run button writes the report.
#pragma once

#include "output/html_report.h"

#include <string>

// Opens and fills the report window from the settings (menu event 98); the main window is
// disabled while it is open. Nothing happens when it is open already.
void OpenReportWindow();

// Closes the report window and enables the main window again (Close button and close box).
void CloseReportWindow();

// Asks for the output file and puts it into the file field; refuses an invalid file name and the
// program's own files with a message, leaving the field as it was.
void ChooseReportFile();

// Checks (1) or clears (0) the twenty field boxes.
void SetAllReportFieldChecks(int state);

// Enables the picture position and size options exactly while Include pictures is checked.
void UpdateReportPictureOptions();

// The file field was edited: enables Run.
void EnableReportRun();

// Writes the report that the window describes (Run button): refuses a missing list or file name,
// an invalid file name and the program's own files with a message, asks before replacing an
// existing file, writes the report, shows the count, tells once how many pictures could not be
// written, opens the report in the browser when asked and stores the window's choices in the
// settings.
void WriteHtmlReport();

// The choices of the report window as a report request (the list, title and path included).
ReportRequest ReadReportRequest();

// Writes the window's choices as the 26 keys of group `Report` of the settings file. Returns 1,
// or 0 when the settings file cannot be opened or written (nothing is said).
int StoreReportSettings();

// 1 when the file part of `path` can name a report file: not empty, not only dots and blanks, no
// control characters and none of < > : " | ? *, at most 255 bytes. Else 0.
int IsValidReportFileName(const std::string& path);


// The progress bar of the report window (shown while a report is written), -1 while the window
// is closed.
int ReportProgressBar();

// What opens the finished report: the system's opener of the report's file address unless set
// (tests record the address). Null puts the system's back.
using ReportOpener = void (*)(const std::string& path, const std::string& address);
void SetReportOpener(ReportOpener opener);
