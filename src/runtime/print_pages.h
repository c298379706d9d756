// Print jobs: pages drawn with the drawing calls (StartDrawing(PrinterOutput())) onto a system
// printer or a PDF file, and the same pages rendered onto images for a print preview.
#pragma once

#include <string>

namespace runtime {

// Page sizes a job can ask for.
constexpr int PageSizeA4 = 0;
constexpr int PageSizeLetter = 1;

// Chooses a PDF file as the printer of the next job, with the page size, orientation and
// resolution (dots per inch) its pages are drawn at.
void SelectPdfPrinter(const std::string& path, int pageSize = PageSizeA4, bool landscape = false,
                      int dotsPerInch = 300);

// Shows the print requester: the system printers and "Print to File (PDF)". Returns 1 when the
// user chose a printer, which becomes the printer of the next job, or 0 when cancelled. While
// requesters are scripted it takes the next answer as the PDF file to print to ("" cancels).
int PrintRequester();

// Starts a print job called `jobName` on the chosen printer. A PDF file is written under a draft
// name beside it (or in the temporary folder) while the job runs. Returns 1, or 0 when it cannot
// start (no printer, no file can be made); nothing can then be drawn on the printer output.
int StartPrintJob(const std::string& jobName);

// Ends the current page and begins the next one. Returns 1, or 0 when no job runs.
int NewPrinterPage();

// Ends the job: the pages go to the printer, or the whole PDF takes the place of the chosen file
// in one step. Returns 1, or 0 when no job ran or the PDF could not be written whole (the chosen
// file then stays as it was, and no draft is left). Safe to call when the job never started.
int StopPrintJob();

// 1 while a print job runs.
int IsPrinting();

// Width and height in pixels of the printable area of the chosen printer's page.
int PrinterPageWidth();
int PrinterPageHeight();

}  // namespace runtime
