// The print job record, the page model and the page furniture shared by every page renderer.
#include "output/print_job.h"

#include "database/sql_helpers.h"
#include "frame/language_table.h"
#include "output/output_numbers.h"
#include "runtime/controls.h"
#include "runtime/fonts.h"
#include "runtime/print_pages.h"

#include <cmath>
#include <ctime>

PrintJobRecord PrintJob;

namespace {

// The face of every printed text.
const char* const kPrintFace = "times new roman";

// Font sizes in layout units.
constexpr double kTextFontUnits = 11;
constexpr double kTitleFontUnits = 20;

// The scale, in pixels per layout unit, that line breaks are measured at.
constexpr double kMeasureScale = 4.0;

constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;

// A font of `units` layout units in `flags` at `scale` pixels per unit; its number, or 0 when
// it cannot be made.
int MakePrintFont(double units, int flags, double scale)
{
    const double points = std::round(units * scale);
    return runtime::LoadFont(-1, kPrintFace, points < 1 ? 1 : points, flags);
}

// Makes the four fonts of the rendering and their measuring fonts.
void MakePrintFonts()
{
    const struct { double units; int flags; } fonts[] = {
        {kTextFontUnits, 0}, {kTextFontUnits, runtime::FontBold}, {kTextFontUnits, runtime::FontItalic},
        {kTitleFontUnits, runtime::FontBold}};
    for (int i = 0; i < 4; ++i) {
        PrintJob.Fonts[i] = MakePrintFont(fonts[i].units, fonts[i].flags, PrintJob.PrintScale);
        PrintJob.MeasureFonts[i] = MakePrintFont(fonts[i].units, fonts[i].flags, kMeasureScale);
    }
    PrintJob.CurrentFont = PrintFontNormal;
}

// Frees the fonts of the rendering.
void ReleasePrintFonts()
{
    for (int i = 0; i < 4; ++i) {
        for (int* font : {&PrintJob.Fonts[i], &PrintJob.MeasureFonts[i]}) {
            if (*font)
                runtime::FreeFont(*font);
            *font = 0;
        }
    }
}

// The local date and time now as "yyyy-mm-dd hh:ii:ss".
std::string LocalDateTimeText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// Draws `text` right-aligned at the right margin with its top at round(PageHeight - 0.4 margin).
void DrawPageFooter(const std::string& text)
{
    const int y = static_cast<int>(std::lround(PrintJob.PageHeight - 0.4 * PrintJob.PageMargin));
    DrawPrintText(PrintJob.PageWidth - PrintJob.PageMargin - runtime::TextWidth(text), y, text);
}

// The byte length of the UTF-8 character that starts with `lead`.
std::size_t Utf8Length(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

}  // namespace

void SelectPrintFont(int which)
{
    PrintJob.CurrentFont = which;
    runtime::DrawingFont(PrintJob.Fonts[which]);
}

int PrintUnits(double units)
{
    return static_cast<int>(std::lround(units * static_cast<double>(PrintJob.PrintScale)));
}

int BeginPrintRendering()
{
    MakePrintFonts();
    PrintJob.PageNumber = 1;
    PrintJob.SubjectEnded = 0;
    if (!runtime::StartDrawing(PrintJob.PrintOutput)) {
        ReleasePrintFonts();
        return 0;
    }
    PrintJob.PageWidth = runtime::OutputWidth();
    PrintJob.PageHeight = runtime::OutputHeight();
    PrintJob.PageMargin = PrintJob.PageWidth * 17 / 210;
    runtime::DrawingMode(runtime::DrawingModeDefault);
    runtime::Box(0, 0, PrintJob.PageWidth, PrintJob.PageHeight, kWhite);
    runtime::FrontColor(kBlack);
    runtime::BackColor(kWhite);
    SelectPrintFont(PrintFontNormal);
    DrawPrintPageHeader(PrintJob.PrintScale);
    return 1;
}

void EndPrintRendering(int complete)
{
    if (complete) {
        DrawPageFooter(LookupText("Print", "Page") + " " + std::to_string(PrintJob.PageNumber));
        runtime::StopDrawing();
        PrintJob.SubjectEnded = 1;
        if (PrintJob.PrintPreview) {
            if (runtime::IsControl(ControlPreviewNextPage))
                runtime::DisableControl(ControlPreviewNextPage, 1);
            if (PrintJob.PreviewPage > PrintJob.PageNumber)
                PrintJob.PreviewPage = PrintJob.PageNumber;
        }
    }
    ReleasePrintFonts();
}

void DrawPrintPageHeader(float scale)
{
    const std::string text = "Marrowick Florivane  " + FormatDbDateTime(LocalDateTimeText());
    const int y = static_cast<int>(std::lround(PrintJob.PageMargin * 0.4));
    DrawPrintText(PrintJob.PageWidth - PrintJob.PageMargin - runtime::TextWidth(text), y, text);
    const int ruleY = static_cast<int>(std::lround(static_cast<double>(scale) * 20 + y));
    const int thickness = static_cast<int>(scale * 2);
    const int ruleWidth = PrintJob.PageWidth - 2 * PrintJob.PageMargin;
    if (thickness <= 1)
        runtime::Line(PrintJob.PageMargin, ruleY, ruleWidth, 1, kBlack);
    else
        runtime::Box(PrintJob.PageMargin, ruleY, ruleWidth, thickness, kBlack);
}

int PrintNextPage()
{
    DrawPageFooter("Page " + std::to_string(PrintJob.PageNumber));
    if (PrintJob.PrintPreview) {
        if (PrintJob.PageNumber >= PrintJob.PreviewPage) {
            runtime::StopDrawing();
            if (runtime::IsControl(ControlPreviewNextPage))
                runtime::DisableControl(ControlPreviewNextPage, 0);
            return 0;
        }
        runtime::Box(0, 0, PrintJob.PageWidth, PrintJob.PageHeight, kWhite);
    } else {
        runtime::NewPrinterPage();
    }
    PrintJob.PageNumber += 1;
    DrawPrintPageHeader(PrintJob.PrintScale);
    return 1;
}

namespace {

// Just after the first space or hyphen at or after `from`, or before the first carriage return or
// line feed there, or the text's end: where the next measure of a line may stop.
std::size_t EndOfWord(const std::string& text, std::size_t from)
{
    const std::size_t stop = text.find_first_of(" -\r\n", from);
    if (stop == std::string::npos)
        return text.size();
    return text[stop] == ' ' || text[stop] == '-' ? stop + 1 : stop;
}

}  // namespace

// A line is measured once per word while it fits: a prefix of a line is never wider than the
// line, so only the word that overflows is measured character by character.
WrappedLines BreakWrappedLines(const std::string& text, int width, const TextMeasure& measure)
{
    WrappedLines result;
    std::size_t lineStart = 0;
    std::size_t fitsUpTo = 0;  // the line from lineStart up to here is known to fit
    std::size_t restTriedFrom = std::string::npos;  // the line start whose whole rest was measured
    std::size_t tooWideWordEnd = 0, tooWideFrom = std::string::npos;  // a word measured not to fit from a line start
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            std::size_t end = i;
            if (end > lineStart && text[end - 1] == '\r')
                --end;
            result.endedLines.push_back(text.substr(lineStart, end - lineStart));
            lineStart = ++i;
            continue;
        }
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            continue;
        }
        const std::size_t next = std::min(text.size(), i + Utf8Length(static_cast<unsigned char>(text[i])));
        if (i > lineStart && next > fitsUpTo && restTriedFrom != lineStart) {
            // Most lines end where their paragraph does: one measure of the whole rest settles them.
            restTriedFrom = lineStart;
            std::size_t restEnd = text.find_first_of("\r\n", lineStart);
            restEnd = restEnd == std::string::npos ? text.size() : restEnd;
            if (restEnd > next && measure(text.substr(lineStart, restEnd - lineStart)) <= width) {
                fitsUpTo = restEnd;
            } else {
                // Else the last word end that fits, found by halving (a line is no narrower than
                // its beginning), where measuring word after word would measure the line each time.
                std::vector<std::size_t> wordEnds;
                for (std::size_t end = std::max(next, EndOfWord(text, i)); end < restEnd && end > fitsUpTo;
                     end = std::max(end + 1, EndOfWord(text, end)))
                    wordEnds.push_back(end);
                std::size_t low = 0, high = wordEnds.size();  // wordEnds[0 … low) fit, [high …) do not
                while (low < high) {
                    const std::size_t middle = (low + high) / 2;
                    if (measure(text.substr(lineStart, wordEnds[middle] - lineStart)) <= width)
                        low = middle + 1;
                    else
                        high = middle;
                }
                if (low > 0) {
                    // The line overflows within the word after that end, and every word ends after
                    // a space or hyphen: the line breaks there, wherever in the word it overflows.
                    const std::size_t end = wordEnds[low - 1];
                    result.endedLines.push_back(text.substr(lineStart, end - lineStart));
                    lineStart = i = end;
                    continue;
                }
            }
        }
        if (i > lineStart && next > fitsUpTo) {
            const std::size_t wordEnd = std::max(next, EndOfWord(text, i));
            const bool wordTooWide = wordEnd == tooWideWordEnd && lineStart == tooWideFrom;
            if (wordEnd > next && !wordTooWide && measure(text.substr(lineStart, wordEnd - lineStart)) <= width) {
                fitsUpTo = wordEnd;
            } else {
                if (wordEnd > next) {
                    tooWideWordEnd = wordEnd;
                    tooWideFrom = lineStart;
                }
                if (measure(text.substr(lineStart, next - lineStart)) > width) {
                    const std::size_t breakAt = text.find_last_of(" -", i - 1);
                    const std::size_t end = (breakAt != std::string::npos && breakAt >= lineStart) ? breakAt + 1 : i;
                    result.endedLines.push_back(text.substr(lineStart, end - lineStart));
                    lineStart = i = end;
                    continue;
                }
                fitsUpTo = next;
            }
        }
        i = next;
    }
    result.lastLine = text.substr(lineStart);
    return result;
}

WrappedLines BreakPrintedLines(const std::string& text, int width)
{
    const int measureFont = PrintJob.MeasureFonts[PrintJob.CurrentFont];
    const int measureWidth = static_cast<int>(std::lround(width * kMeasureScale / static_cast<double>(PrintJob.PrintScale)));
    return BreakWrappedLines(text, measureWidth,
                             [measureFont](const std::string& part) { return runtime::TextWidthInFont(measureFont, part); });
}

int DrawWrappedText(int x, int y, const std::string& text, int width, int lineHeight, int frontColour, int backColour)
{
    runtime::FrontColor(frontColour);
    runtime::BackColor(backColour);
    const WrappedLines lines = BreakPrintedLines(text, width);
    for (const std::string& line : lines.endedLines) {
        if (!line.empty())
            runtime::DrawText(x, y, line);
        y += lineHeight;
        if (y > PrintJob.PageHeight - PrintJob.PageMargin) {
            if (!PrintNextPage())
                return -1;
            y = PrintJob.PageMargin;
        }
    }
    if (!lines.lastLine.empty())
        runtime::DrawText(x, y, lines.lastLine);
    return y;
}

int DrawPrintText(int x, int y, const std::string& text)
{
    return runtime::DrawText(x, y, text, kBlack, kWhite);
}
