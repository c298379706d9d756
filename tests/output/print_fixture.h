// A test fixture for print jobs: the data view as the plant records build it, the selector
// results list and the plant list the list pages read, PDF files as the printer through the
// scripted print requester, and pdfinfo, pdftotext and pdfimages to read the files back.
#pragma once

#include "plants/plant_window_fixture.h"

#include "database/sql_helpers.h"
#include "lists/lists_numbers.h"
#include "output/print_commands.h"
#include "output/print_job.h"
#include "runtime/control_items.h"
#include "runtime/fonts.h"
#include "runtime/print_pages.h"
#include "support/requesters.h"
#include "support/scratch_folder.h"

#include <algorithm>
#include <cstdio>
#include <regex>
#include <sstream>

namespace printtest {

// Standard output of the shell command `command`.
inline std::string CommandOutput(const std::string& command)
{
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}

// The number of pages of the PDF file at `path` (0 when unreadable).
inline int PdfPages(const std::string& path)
{
    std::smatch match;
    const std::string info = CommandOutput("pdfinfo '" + path + "' 2>/dev/null");
    if (!std::regex_search(info, match, std::regex("Pages:\\s+(\\d+)")))
        return 0;
    return std::stoi(match[1]);
}

// The text of pages `first` to `last` of the PDF at `path`, laid out as on the page.
inline std::string PdfText(const std::string& path, int first, int last)
{
    return CommandOutput("pdftotext -layout -f " + std::to_string(first) + " -l " + std::to_string(last) + " '" + path + "' - 2>/dev/null");
}

// The lines of `text`, trailing blanks removed, empty lines left out.
inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        line.erase(line.find_last_not_of(" \f\r") + 1);
        line.erase(0, line.find_first_not_of(" \f"));
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

// 1 when a line of `lines` matches `pattern` whole.
inline int HasLine(const std::vector<std::string>& lines, const std::string& pattern)
{
    const std::regex expression(pattern);
    for (const std::string& line : lines)
        if (std::regex_match(line, expression))
            return 1;
    return 0;
}

// The data view, the three lists the list pages read, and a PDF file as the printer.
class PrintPdfTest : public planttest::PlantViewsTest {
protected:
    void SetUp() override
    {
        planttest::PlantViewsTest::SetUp();
        requesters_ = std::make_unique<testsupport::ScriptedRequesters>(false);
        runtime::UseWindowControls(WindowMain);
        runtime::CreateMultiColumnList(ControlResultsList, 0, 0, 300, 100, "Name", 100);
        runtime::AddControlColumn(ControlResultsList, -1, "Common name", 100);
        runtime::AddControlColumn(ControlResultsList, -1, "Synonyms", 100);
        runtime::CreateListView(ControlListPlants, 0, 100, 300, 100);
        runtime::CloseControlList();
        PrintJob = PrintJobRecord{};
        MonthAbbreviations = "Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec";
    }
    void TearDown() override
    {
        requesters_.reset();
        planttest::PlantViewsTest::TearDown();
    }

    // Prints subject `subject` into `name` of the scratch folder through the print requester;
    // returns the file's path.
    std::string PrintToPdf(int subject, const std::string& name)
    {
        const std::string path = folder_ / name;
        runtime::ScriptRequesterAnswer(path);
        PrintJob.PrintSubject = subject;
        PrintJob.PrintPreview = 0;
        RunPrintJob();
        return path;
    }

    // Fills the simple plant list with `count` plants named "Plant 1" on.
    static void FillPlantList(int count)
    {
        std::vector<std::string> rows;
        for (int i = 1; i <= count; ++i)
            rows.push_back("Plant " + std::to_string(i));
        runtime::SetControlItemRows(ControlListPlants, rows);
    }

    std::unique_ptr<testsupport::ScriptedRequesters> requesters_;
    testsupport::ScratchFolder folder_;
};

}  // namespace printtest
