// Printing to a PDF file on the whole program, built on a copy of the sample database: the page
// header's date as the main window's language shows it, and a print that fails part-way leaving
// the chosen file as it was.
#include "program_fixture.h"

#include "output/print_commands.h"
#include "output/print_job.h"
#include "support/commands.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/requesters.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class PrintToPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(apptest::StartProgramOnSampleCopy("[Config]\r\nSkipSplash = 1\r\n"
                                    "[Windows]\r\nWinMax = 0\r\nMainWinW = 1000\r\nMainWinH = 700\r\n"), 1);
    }
    void TearDown() override { apptest::EndProgram(); }

    // Prints the shown plant's data sheet into `path` as the print requester's answer.
    static void PrintDataSheet(const std::string& path)
    {
        runtime::ScriptRequesterAnswer(path);
        PrintJob.PrintSubject = PrintSubjectDataSheet;
        PrintJob.PrintPreview = 0;
        RunPrintJob();
    }

    testsupport::ScratchFolder folder_;
};

// Today's date as the page header shows it in English: "28-Dec-2026".
std::string TodayInEnglish()
{
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::to_string(local.tm_mday) + "-" + months[local.tm_mon] + "-" + std::to_string(local.tm_year + 1900);
}

TEST_F(PrintToPdf, ThePageHeaderDatesThePageWithTheMonthsAbbreviation)
{
    const std::string path = folder_.file("sheet.pdf");
    const std::string before = TodayInEnglish();
    {
        testsupport::ScriptedRequesters requesters(false);
        PrintDataSheet(path);
        EXPECT_TRUE(requesters.calls().size() == 1u);
    }
    const std::string after = TodayInEnglish();
    const std::string text = testsupport::RunCommand("pdftotext -f 1 -l 1 " + testsupport::ShellQuote(path) + " - 2>/dev/null");
    const std::size_t header = text.find("Marrowick Florivane");
    ASSERT_NE(header, std::string::npos) << text.substr(0, 200);
    std::string dated = text.substr(header + 19, text.find('\n', header) - header - 19);
    dated.erase(0, dated.find_first_not_of(' '));
    dated = dated.substr(0, dated.find(' '));
    EXPECT_TRUE(dated == before || dated == after) << dated;
}

TEST_F(PrintToPdf, APrintThatFailsPartWayKeepsTheOldFileAndTellsOnce)
{
    const std::string path = folder_.file("sheet.pdf");
    testsupport::WriteBytes(path, "%PDF-1.4 the sheet printed yesterday");
    {
        testsupport::ScriptedRequesters requesters(false);
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        {
            const testsupport::FileSizeLimit limit(2048);
            PrintDataSheet(path);
        }
        ASSERT_EQ(requesters.calls().size(), 2u);
        EXPECT_EQ(requesters.calls()[1].text, "The PDF file cannot be written! A file of that name is left as it was.");
    }
    EXPECT_EQ(testsupport::ReadBytes(path), "%PDF-1.4 the sheet printed yesterday");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"sheet.pdf"}) << "no draft is left beside the file";
}

}  // namespace
