// The print job record shared by the page renderers, the page model that turns layout units into
// output pixels, and the page furniture every renderer uses: the rendering frame (fonts, page 1,
// header, last footer), the page header, the page break and the wrapped text. Called by the
// renderers of the data sheet, the list pages and the picture sheet, and by the print job and the
// preview.
#pragma once

#include "runtime/drawing.h"

#include <functional>
#include <string>
#include <vector>

// The five print subjects.
constexpr int PrintSubjectDataSheet = 0;
constexpr int PrintSubjectResults = 1;
constexpr int PrintSubjectListSimple = 2;
constexpr int PrintSubjectListDetail = 3;
constexpr int PrintSubjectPicture = 4;

// A printed page is this many layout units wide.
constexpr int PrintLayoutWidth = 850;

// The print job or preview being drawn.
struct PrintJobRecord {
    int PageNumber = 0;    // page being drawn; 1 at the start of every rendering
    int PreviewPage = 0;   // page wanted in the preview
    int PrintSubject = 0;  // PrintSubject… above
    int PrintPreview = 0;  // 1: draw into the preview page image; 0: draw on the printer
    runtime::DrawingOutput PrintOutput;  // the output of the job; kind None when it did not start
    int PageWidth = 0;     // output size in pixels, taken when drawing starts
    int PageHeight = 0;
    int PageMargin = 0;    // PageWidth * 17 / 210, on all four sides
    float PrintScale = 0;  // output pixels per layout unit
    int SubjectEnded = 0;  // 1 when the last rendering reached the end of its subject
    int PictureErrorShown = 0;  // the picture read error was told in this job already
    // The four fonts of one rendering (0 while none), indexed by PrintFont… below; the same
    // faces at one fixed reference scale, which every line break is measured in, so that the
    // preview and the paper break lines alike; and the font selected now.
    int Fonts[4] = {};
    int MeasureFonts[4] = {};
    int CurrentFont = 0;
};

// The four print fonts.
constexpr int PrintFontNormal = 0;
constexpr int PrintFontBold = 1;
constexpr int PrintFontItalic = 2;
constexpr int PrintFontTitle = 3;

// Selects print font `which` (PrintFont…) for the texts drawn next.
void SelectPrintFont(int which);

extern PrintJobRecord PrintJob;

// `units` layout units as output pixels at the job's scale, rounded to the nearest integer.
int PrintUnits(double units);

// The rendering frame's start: makes the four fonts from PrintScale, sets PageNumber to 1, starts
// drawing on PrintOutput, takes the page size and margin, paints the page white, selects the
// normal font and draws the header. Returns 1, or 0 when drawing cannot start (the fonts are then
// released and nothing is drawn).
int BeginPrintRendering();

// The rendering frame's end. With `complete` 1 (the subject ended on this page): draws the last
// footer, stops drawing, and in the preview disables Next Page and keeps PreviewPage within the
// pages the subject has. Always releases the fonts.
void EndPrintRendering(int complete);

// Draws the page header: the program's name and the local date and time, right-aligned, above a
// rule `scale` * 2 pixels thick (one pixel below 2).
void DrawPrintPageHeader(float scale);

// Ends the current page with its footer "Page n". In the preview, when the page is the one
// wanted, stops drawing, enables Next Page and returns 0; otherwise discards the page. When
// printing, asks for a new printer page. Then counts the page, draws its header and returns 1.
int PrintNextPage();

// Measures a text's width in pixels.
using TextMeasure = std::function<int(const std::string&)>;

// The lines that `text` breaks into in a column `width` pixels wide. A line ends before a line
// feed (dropping a carriage return just before it), or, when the next character would make it
// wider than the column, after its last space or hyphen; a line without either is broken after
// its last character that fits (at least one character per line). `endedLines` of the result are
// finished lines; `lastLine` is the unfinished rest (empty when the text ended with a line feed).
struct WrappedLines {
    std::vector<std::string> endedLines;
    std::string lastLine;
};
WrappedLines BreakWrappedLines(const std::string& text, int width, const TextMeasure& measure);

// The lines that DrawWrappedText draws `text` in, in a column `width` pixels wide in the current
// print font: measured in that font at the reference scale, in the column's width at that scale.
WrappedLines BreakPrintedLines(const std::string& text, int width);

// Draws `text` wrapped into `width` pixels at (x, y) in the current font, `lineHeight` pixels per
// line (the breaks measured at the reference scale, the same whatever the output's size), breaking the page when a line's top would lie below the bottom margin. Returns the top of
// the last line drawn (or of the next line when the text ends with a line feed), y for an empty
// text, or -1 when the preview's wanted page was completed inside the text.
int DrawWrappedText(int x, int y, const std::string& text, int width, int lineHeight, int frontColour, int backColour);

// Draws `text` on one line at (x, y) in black on white. Returns the x just after it.
int DrawPrintText(int x, int y, const std::string& text);

// The renderer of the job's print subject.
void RenderPrintSubject();
