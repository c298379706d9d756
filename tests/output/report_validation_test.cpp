// Reports checked by outside validators: the Nu HTML Checker (vnu, from the npm registry's
// vnu-jar, run with Java) for HTML 5 and OpenSP's onsgmls with the HTML 4.01 Transitional DTD
// (Debian's sgml-data) for HTML 4.01. Reports of the sample list with all fields, with a partial
// choice of fields, and with names holding "&", "<", quotes and "../", with pictures, in both
// forms. scripts/install-deps.sh installs the validators; a test whose validator is missing is
// skipped with the reason.
#include "report_fixture.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

namespace reporttest {
namespace {

using testsupport::RunCommand;
using testsupport::ShellQuote;

const char* const kHtml4Declaration = "/usr/share/sgml/html/dtd/4.01/HTML4.decl";
const char* const kHtml4Catalog = "/usr/share/sgml/html/dtd/4.01/catalog";

// The path of vnu.jar as npm installs it globally, or "" when it or Java is missing.
std::string VnuJar()
{
    if (RunCommand("command -v java").empty())
        return "";
    std::string root = RunCommand("npm root -g 2>/dev/null");
    while (!root.empty() && (root.back() == '\n' || root.back() == '\r'))
        root.pop_back();
    const std::string jar = root + "/vnu-jar/build/dist/vnu.jar";
    return !root.empty() && std::system(("test -f " + ShellQuote(jar)).c_str()) == 0 ? jar : "";
}

// 1 when onsgmls and the HTML 4.01 declaration and catalog are installed.
int HasOnsgmls()
{
    return !RunCommand("command -v onsgmls").empty() &&
           std::system((std::string("test -f ") + kHtml4Declaration + " -a -f " + kHtml4Catalog).c_str()) == 0;
}

class ReportValidation : public ReportTest {
protected:
    // Writes the set of reports of one HTML form and returns their paths.
    std::vector<std::string> WriteReports(int html5)
    {
        const std::string suffix = html5 ? "5.html" : "4.html";
        const std::string plant = "../Evil & <b>\"x\"</b> 'y'";
        const std::string list = "A & B <c> \"d\" ../e";
        AddListedPlantOnce(list, plant);
        std::vector<std::string> paths;

        ReportRequest all = ListRequest("all" + suffix, html5);
        all.pageBreak = 1;
        all.includePictures = 1;
        all.picturesBefore = 1;
        all.picturePercent = 50;
        paths.push_back(all.path);

        ReportRequest partial = ListRequest("partial" + suffix, html5);
        partial.fields.fill(0);
        for (int field : {ReportFieldSynonyms, ReportFieldGrowthRate, ReportFieldSize, ReportFieldHardinessZone,
                          ReportFieldDescription})
            partial.fields[field] = 1;
        partial.includePictures = 1;
        partial.picturesAfter = 1;
        paths.push_back(partial.path);

        ReportRequest hostile = ListRequest("hostile" + suffix, html5);
        hostile.listName = list;
        hostile.title = list;
        hostile.includePictures = 1;
        hostile.picturesAfter = 1;
        paths.push_back(hostile.path);

        for (const ReportRequest* request : {&all, &partial, &hostile})
            EXPECT_EQ(WriteReportFile(*request).result, ReportWritten) << request->path;
        return paths;
    }

    // Adds the hostile plant with its notes and pictures once.
    void AddListedPlantOnce(const std::string& list, const std::string& plant)
    {
        if (added_)
            return;
        added_ = true;
        AddListedPlant(list, plant, "evil");
        AddListedPlant(kSampleList, "Testia plena", "testia plena");
        ASSERT_EQ(Sql("UPDATE Plant_Master SET Common_name = 'a < b & c', description = 'x \"y\"' || char(13) ||"
                      " char(10) || '<z> & w', height = 2.5, width = 0.04, minimum_temp = -1250, zone = 7,"
                      " zonemax = 9 WHERE Name IN (" + Quote(plant) + ", 'Testia plena');"),
                  "");
        const std::string first = SqlLines("SELECT m.Name FROM Plant_Master m JOIN Plant_List l ON m.Name = l.Name"
                                           " WHERE l.List_Name = 'Winter garden' ORDER BY m.SortName LIMIT 1;")
                                      .at(0);
        for (const std::string& name : {plant, first}) {
            AddStoredPicture(1, name, "x'FFD8FFD9'", 1200, 800, "a b#c.jpg", "Photo <by> \"me\" & co");
            AddStoredPicture(1, name, "x'FFD8FFD9'", 300, 300, "d.jpg", "");
        }
    }

    bool added_ = false;
};

TEST_F(ReportValidation, Html5ReportsPassTheNuHtmlChecker)
{
    const std::string jar = VnuJar();
    if (jar.empty())
        GTEST_SKIP() << "the Nu HTML Checker is not installed (Java and the npm package vnu-jar; "
                        "scripts/install-deps.sh installs them)";
    std::string files;
    for (const std::string& path : WriteReports(1))
        files += " " + ShellQuote(path);
    const std::string output = RunCommand("java -jar " + ShellQuote(jar) + " --errors-only" + files + " 2>&1; echo rc=$?");
    EXPECT_EQ(output, "rc=0\n");
}

TEST_F(ReportValidation, Html4ReportsPassOnsgmlsWithTheTransitionalDtd)
{
    if (!HasOnsgmls())
        GTEST_SKIP() << "onsgmls or the HTML 4.01 DTD is not installed (Debian opensp and sgml-data; "
                        "scripts/install-deps.sh installs them)";
    for (const std::string& path : WriteReports(0)) {
        const std::string output =
            RunCommand("SP_CHARSET_FIXED=YES SP_ENCODING=UTF-8 onsgmls -s -c " + std::string(kHtml4Catalog) + " " +
                       kHtml4Declaration + " " + ShellQuote(path) + " 2>&1; echo rc=$?");
        EXPECT_EQ(output, "rc=0\n") << path;
    }
}

}  // namespace
}  // namespace reporttest
