// The HTML report file (see html_report.h). Called by the report window's Run button and by the
// report benchmark.
#include "output/html_report.h"

#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "frame/control_helpers.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "output/report_formatting.h"
#include "output/report_neighbour_services.h"
#include "output/report_pictures.h"
#include "plants/plant_query.h"
#include "lookup/lookup_services.h"
#include "platform/file_paths.h"
#include "platform/files.h"
#include "platform/job_files.h"
#include "runtime/requesters.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Columns of the report query: the Plant_Master columns, then the joined names.
constexpr int ColumnName = 2;
// These numbers are zero-based positions in the select list of PlantSelectClause, which every form
// of ReportQueryText uses, so a column added or moved there shifts them. The gaps are columns the
// report does not read.
constexpr int ColumnCommonName = 5;
constexpr int ColumnSynonym = 6;
constexpr int ColumnEvergreen = 8;
constexpr int ColumnSemiEvergreen = 9;
constexpr int ColumnGroundCover = 10;
constexpr int ColumnScented = 11;
constexpr int ColumnPoisonous = 12;
constexpr int ColumnSpinescent = 13;
constexpr int ColumnInvasive = 14;
constexpr int ColumnEdible = 15;
constexpr int ColumnMedicinal = 16;
constexpr int ColumnPhTolerance = 17;
constexpr int ColumnPhPreference = 18;
constexpr int ColumnFullSun = 19;
constexpr int ColumnPartShade = 20;
constexpr int ColumnShade = 21;
constexpr int ColumnClaySoil = 22;
constexpr int ColumnSandySoil = 23;
constexpr int ColumnDrySoil = 24;
constexpr int ColumnMoistSoil = 25;
constexpr int ColumnWetSoil = 26;
constexpr int ColumnCoastal = 27;
constexpr int ColumnHighTolerance = 28;
constexpr int ColumnZone = 29;
constexpr int ColumnZoneMax = 30;
constexpr int ColumnMinimumTemp = 31;
constexpr int ColumnHeight = 32;
constexpr int ColumnWidth = 33;
constexpr int ColumnGrowthRate = 34;
constexpr int ColumnSeason = 37;
// The four code columns only tell whether a colour is set; the text that is printed comes from the
// joined names at 53 to 56.
constexpr int ColumnLeafColourCode = 38;
constexpr int ColumnFlowerColourCode = 39;
constexpr int ColumnFruitColourCode = 40;
constexpr int ColumnStemColourCode = 41;
constexpr int ColumnDescription = 43;
constexpr int ColumnCultivation = 44;
constexpr int ColumnPropagation = 45;
constexpr int ColumnDesignNote = 46;
constexpr int ColumnUserNote = 47;
constexpr int ColumnTypeName = 48;
constexpr int ColumnFamilyName = 49;
constexpr int ColumnHabitName = 50;
constexpr int ColumnOriginName = 52;
constexpr int ColumnLeafColour = 53;
constexpr int ColumnFlowerColour = 54;
constexpr int ColumnFruitColour = 55;
constexpr int ColumnStemColour = 56;

const char* const kByteOrderMark = "\xEF\xBB\xBF";
const char* const kLabelOpen = "<span class=\"greytext\">";
// The colon belongs to the closer, so a label that needs something between its text and the colon,
// as the size line does, is put together by hand.
const char* const kLabelClose = ":</span> ";

// The .pic boxes float left, so WritePlantPictures has to end the float after them. The h2 rule
// gives the plant headings the usual size of an h3.
const char* const kHtml5Style[] = {
    "<style type=\"text/css\">",
    "body {font-family:Arial,Helvetica,sans-serif; font-size:medium;}",
    "img {max-width:100%;height:auto;}",
    ".rec {border-bottom:#CCCCCC solid medium;}",
    ".rec p {padding-left:40px;padding-right:40px;}",
    ".pic {margin-right:20px;margin-bottom:10px;font-size:x-small;line-height:120%;float:left;}",
    ".greytext { color:#666666; }",
    "h2 {font-size:1.17em;}",
    "</style>",
};

// The comment marks inside the style element keep browsers that do not know it from showing the
// rules as text.
const char* const kHtml4Style[] = {
    "<style type=\"text/css\">",
    "<!--",
    "body {font-family:Arial,Helvetica,sans-serif;font-size:medium;}",
    ".smalltext {font-size:x-small;}",
    ".greytext {color:#666666;}",
    "-->",
    "</style>",
};

// The report being written: its lines, and the query row being read.
struct ReportText {
    // The whole document is gathered here in memory, and WriteReportPictures appends to it
    // directly. It reaches the disk only in PutReportInPlace, so a query that fails halfway leaves
    // no partial report.
    std::string bytes;
    // The readers below take their values from the row this statement stands on, so they may be
    // used only after a step that returned 1 and before WriteReportFile releases the statement.
    ScopedStatement statement;

    void Line(const std::string& text)
    {
        bytes += text;
        bytes += "\r\n";
    }
    std::string Text(int column) const { return StatementColumnText(statement, column); }
    std::string Escaped(int column) const { return EscapeHtmlName(Text(column)); }
    int Flag(int column) const { return StatementColumnInteger(statement, column) != 0; }
    // Asked before a number is looked up or formatted, so that an unset value prints as a blank
    // and not as some number's text.
    int IsNull(int column) const { return IsStatementColumnNull(statement, column); }
    long long Integer(int column) const { return StatementColumnInteger(statement, column); }
};

// A label of group `PM`, grey: the opener, the text and the closer.
std::string Label(const std::string& text)
{
    // The text goes in unescaped; callers hand over texts of the language table, while plant data
    // is escaped and added after the label.
    return kLabelOpen + text + kLabelClose;
}

// `items` joined by ", ".
std::string JoinItems(const std::vector<std::string>& items)
{
    std::string joined;
    // The separator goes before an item once something has been joined: "dry", "clay" gives "dry,
    // clay". An empty first item therefore leaves no leading comma.
    for (const std::string& item : items)
        joined += (joined.empty() ? "" : ", ") + item;
    return joined;
}

// Adds the text of group `PM` under `key` to `items` when `condition` holds.
void AddItem(std::vector<std::string>& items, int condition, const char* key)
{
    if (condition)
        items.push_back(LookupText("PM", key));
}

// Writes the chosen lines of one paragraph: the first opens it with "<p>", each ends in "<br>"
// but the last, which closes it with "</p>". Nothing for no chosen line.
void WriteParagraph(ReportText& out, const std::vector<std::string>& lines)
{
    // Three lines A, B, C come out as "<p>A<br>", "B<br>" and "C</p>"; a single line is both first
    // and last and becomes "<p>A</p>".
    for (std::size_t i = 0; i < lines.size(); ++i)
        out.Line((i == 0 ? "<p>" : "") + lines[i] + (i + 1 == lines.size() ? "</p>" : "<br>"));
}

// The names paragraph: common name, synonyms and family, as chosen.
void WriteNames(ReportText& out, const ReportRequest& request)
{
    std::vector<std::string> lines;
    // A chosen line is written even when the plant has no value for it, so the label then stands
    // alone.
    if (request.fields[ReportFieldCommonName])
        lines.push_back(Label(LookupText("PM", "CommonName")) + out.Escaped(ColumnCommonName));
    if (request.fields[ReportFieldSynonyms])
        lines.push_back(Label(LookupText("PM", "Synonyms")) + out.Escaped(ColumnSynonym));
    if (request.fields[ReportFieldFamily])
        lines.push_back(Label(UppercaseFirstChar(LookupText("PM", "family"))) + out.Escaped(ColumnFamilyName));
    WriteParagraph(out, lines);
}

// The plant type and caution lines.
void WriteTypeAndCaution(ReportText& out, const ReportRequest& request)
{
    if (request.fields[ReportFieldPlantType]) {
        std::vector<std::string> items;
        // A plant without a type adds no item, otherwise the list would hold an empty entry.
        if (!out.Text(ColumnTypeName).empty())
            items.push_back(out.Escaped(ColumnTypeName));
        AddItem(items, out.Flag(ColumnEvergreen), "evergreen");
        AddItem(items, out.Flag(ColumnSemiEvergreen), "semi-evergreen");
        const std::string deciduous = LookupText("PM", "deciduous");
        // No column says deciduous: it is concluded when neither evergreen flag is set. A language
        // whose text for it is empty or only spaces leaves the word out, which is why the text is
        // fetched first and not passed through AddItem.
        if (!out.Flag(ColumnEvergreen) && !out.Flag(ColumnSemiEvergreen) &&
            deciduous.find_first_not_of(' ') != std::string::npos)
            items.push_back(deciduous);
        AddItem(items, out.Flag(ColumnScented), "scented/aromatic");
        AddItem(items, out.Flag(ColumnEdible), "edible");
        AddItem(items, out.Flag(ColumnMedicinal), "medicinal");
        out.Line("<p>" + Label(LookupText("PM", "PlantType")) + JoinItems(items) + "</p>");
    }
    if (request.fields[ReportFieldCaution]) {
        std::vector<std::string> items;
        AddItem(items, out.Flag(ColumnPoisonous), "poisonous");
        AddItem(items, out.Flag(ColumnSpinescent), "spiny");
        AddItem(items, out.Flag(ColumnInvasive), "invasive");
        // Unlike the plant type line, which is written even with an empty list, the caution line
        // appears only when at least one of the flags is set.
        if (!items.empty())
            out.Line("<p>" + Label(LookupText("PM", "Caution")) + JoinItems(items) + "</p>");
    }
}

// The growth paragraph: growth habit, growth rate and size, as chosen.
void WriteGrowth(ReportText& out, const ReportRequest& request)
{
    std::vector<std::string> lines;
    if (request.fields[ReportFieldGrowthHabit]) {
        std::vector<std::string> items;
        if (!out.Text(ColumnHabitName).empty())
            items.push_back(out.Escaped(ColumnHabitName));
        AddItem(items, out.Flag(ColumnGroundCover), "ground cover");
        lines.push_back(Label(UppercaseFirstChar(LookupText("PM", "growth habit"))) + JoinItems(items));
    }
    if (request.fields[ReportFieldGrowthRate]) {
        std::string line = Label(UppercaseFirstChar(LookupText("PM", "growth rate")));
        // The stored number is itself the key in group Rate, so a rate of 2 looks up "2". Without
        // a rate only the label is written.
        if (!out.IsNull(ColumnGrowthRate))
            line += EscapeHtmlName(LookupText("Rate", std::to_string(out.Integer(ColumnGrowthRate))));
        lines.push_back(line);
    }
    if (request.fields[ReportFieldSize]) {
        // FormatReportSize returns two parts: the words go in brackets into the grey label and the
        // value follows it. The decimal separator and the ConvShow setting are passed in, so the
        // same plant can read differently under other settings.
        const ReportSizeTexts size =
            FormatReportSize(static_cast<float>(StatementColumnDouble(out.statement, ColumnHeight)),
                             static_cast<float>(StatementColumnDouble(out.statement, ColumnWidth)),
                             SessionState.DecimalSeparator, static_cast<int>(ConfigSettings.ConvShow));
        lines.push_back(kLabelOpen + LookupText("List", "Size") + " (" + size.words + "):</span> " +
                        EscapeHtmlName(size.value));
    }
    WriteParagraph(out, lines);
}

// The colour and season lines.
void WriteColourAndSeason(ReportText& out, const ReportRequest& request)
{
    if (request.fields[ReportFieldColour]) {
        // Pairs the column that tells whether the colour is set with the column that holds its
        // name and the language key of the plant part.
        struct ColourItem {
            int code;
            int name;
            const char* key;
        };
        const ColourItem colours[] = {{ColumnLeafColourCode, ColumnLeafColour, "leaf"},
                                      {ColumnFlowerColourCode, ColumnFlowerColour, "flower"},
                                      {ColumnFruitColourCode, ColumnFruitColour, "fruit"},
                                      {ColumnStemColourCode, ColumnStemColour, "stem"}};
        std::vector<std::string> items;
        // The table's order is the order of the report. With leaf and fruit set, the line reads
        // like "leaf - Green, fruit - Red"; with no colour set the label is still written.
        for (const ColourItem& colour : colours)
            if (!out.IsNull(colour.code))
                items.push_back(LookupText("PM", colour.key) + " - " + out.Escaped(colour.name));
        out.Line("<p>" + Label(UppercaseFirstChar(LookupText("Colour", "colour"))) + JoinItems(items) + "</p>");
    }
    if (request.fields[ReportFieldSeason]) {
        const std::string season = out.IsNull(ColumnSeason) ? "" : GetSeasonName(out.Integer(ColumnSeason));
        out.Line("<p>" + Label(LookupText("PM", "SeasonOfInterest")) + EscapeHtmlName(season) + "</p>");
    }
}

// The position and soil lines.
void WritePositionAndSoil(ReportText& out, const ReportRequest& request)
{
    if (request.fields[ReportFieldPosition]) {
        std::vector<std::string> items;
        AddItem(items, out.Flag(ColumnFullSun), "full sun");
        AddItem(items, out.Flag(ColumnPartShade), "part shade");
        AddItem(items, out.Flag(ColumnShade), "shade");
        AddItem(items, out.Flag(ColumnCoastal), "coastal");
        AddItem(items, out.Flag(ColumnHighTolerance), "verytolerant");
        out.Line("<p>" + Label(LookupText("PM", "Position")) + JoinItems(items) + "</p>");
    }
    if (request.fields[ReportFieldSoil]) {
        std::vector<std::string> items;
        AddItem(items, out.Flag(ColumnDrySoil), "dry");
        AddItem(items, out.Flag(ColumnMoistSoil), "moist");
        AddItem(items, out.Flag(ColumnWetSoil), "wetorwaterlogged");
        AddItem(items, out.Flag(ColumnClaySoil), "clay");
        AddItem(items, out.Flag(ColumnSandySoil), "sandy");
        // Turns a pH column into its text in group PH, using the stored number as the key, or into
        // nothing when the column is null.
        const auto ph = [&out](int column) {
            return out.IsNull(column) ? std::string()
                                      : EscapeHtmlName(LookupText("PH", std::to_string(out.Integer(column))));
        };
        // This line opens a paragraph that is closed only two lines further on, so the three have
        // to stay together and in this order.
        out.Line("<p>" + Label(LookupText("PM", "Soil")) + JoinItems(items) + "<br>");
        out.Line(Label(LookupText("PM", "PHpreference")) + ph(ColumnPhPreference) + "<br>");
        out.Line(Label(LookupText("PM", "PHtolerance")) + ph(ColumnPhTolerance) + "</p>");
    }
}

// The hardiness line and the area of origin.
void WriteHardinessAndOrigin(ReportText& out, const ReportRequest& request)
{
    // Two field boxes share one line: either of them brings up the hardiness label, and each adds
    // its own value if the plant has one.
    const int temperature = request.fields[ReportFieldHardinessTemp];
    const int zone = request.fields[ReportFieldHardinessZone];
    if (temperature || zone) {
        std::vector<std::string> items;
        if (temperature && !out.IsNull(ColumnMinimumTemp))
            items.push_back(FormatReportTemperature(out.Integer(ColumnMinimumTemp), SessionState.DecimalSeparator));
        if (zone && !out.IsNull(ColumnZone))
            items.push_back(FormatReportZone(out.Integer(ColumnZone), !out.IsNull(ColumnZoneMax),
                                             out.Integer(ColumnZoneMax)));
        // The items were added as plain text, so the escaping is done here, once, on the joined
        // line.
        out.Line("<p>" + Label(LookupText("PM", "Hardiness")) + EscapeHtmlName(JoinItems(items)) + "</p>");
    }
    // A plant without an origin gets no line at all, not even the label.
    if (request.fields[ReportFieldOrigin] && !out.Text(ColumnOriginName).empty())
        out.Line("<p>" + Label(UppercaseFirstChar(LookupText("PM", "originarea"))) + out.Escaped(ColumnOriginName) +
                 "</p>");
}

// The five note groups: a heading line, then the note escaped.
void WriteNotes(ReportText& out, const ReportRequest& request)
{
    // Ties a field box to the column of its note and the heading above it. The label is a string
    // of its own because it is built from the language table at run time.
    struct Note {
        int field;
        int column;
        std::string label;
    };
    const Note notes[] = {
        {ReportFieldDescription, ColumnDescription, UppercaseFirstChar(LookupText("PM", "description"))},
        {ReportFieldCultivation, ColumnCultivation, UppercaseFirstChar(LookupText("PM", "cultivation"))},
        {ReportFieldPropagation, ColumnPropagation, UppercaseFirstChar(LookupText("PM", "propagation"))},
        {ReportFieldUses, ColumnDesignNote, LookupText("PM", "DesignUseNotes")},
        {ReportFieldOtherNotes, ColumnUserNote, UppercaseFirstChar(LookupText("PM", "other notes"))},
    };
    // The table follows the order of the field numbers, which is the order in the report. A chosen
    // note that is empty still gets its heading.
    for (const Note& note : notes) {
        if (!request.fields[note.field])
            continue;
        // The paragraph opened here is closed by the next line, after the note, so neither may be
        // written without the other.
        out.Line("<p>" + std::string(kLabelOpen) + note.label + ":</span> <br>");
        out.Line(EscapeHtmlText(out.Text(note.column)) + "</p>");
    }
}

// The pictures of the current plant from every library, then the line that ends the floating
// boxes of HTML 5 when any was written.
void WritePlantPictures(ReportText& out, ReportPictureRun& pictures, const std::string& plantName)
{
    int count = 0;
    // Each call returns the running count and the next one takes it over, so the count carries on
    // across libraries 1 to 3 and does not start again with each.
    for (int library = 1; library <= 3; ++library)
        count = WriteReportPictures(pictures, library, count, plantName, out.bytes);
    // Without the clearing element the text that follows would flow beside the floating picture
    // boxes. HTML 4.01 has no .pic rule in its style and needs none.
    if (pictures.html5 && pictures.groupWritten > 0)
        out.Line("<div style=\"clear:both\"></div>");
}

// One plant block.
void WritePlantBlock(ReportText& out, const ReportRequest& request, ReportPictureRun& pictures)
{
    // The name is kept unescaped because the picture search needs it as stored; only the heading
    // escapes it.
    const std::string name = out.Text(ColumnName);
    out.Line(request.html5 ? "<div class=\"rec\">" : "<blockquote>");
    // HTML 5 wants no heading level skipped: the plant's heading is a second-level one there,
    // styled as the third-level heading of HTML 4.01.
    const std::string heading = request.html5 ? "h2" : "h3";
    out.Line("<" + heading + ">" + EscapeHtmlName(name) + "</" + heading + ">");
    // The places before and after the text are separate choices: with both set the pictures are
    // written twice, with neither not at all, even if pictures are included.
    if (request.includePictures && request.picturesBefore)
        WritePlantPictures(out, pictures, name);
    WriteNames(out, request);
    WriteTypeAndCaution(out, request);
    WriteGrowth(out, request);
    WriteColourAndSeason(out, request);
    WritePositionAndSoil(out, request);
    WriteHardinessAndOrigin(out, request);
    WriteNotes(out, request);
    if (request.includePictures && request.picturesAfter)
        WritePlantPictures(out, pictures, name);
    // Has to close the same element that the start of the block opened for this HTML version. The
    // rule line of HTML 4.01 does what the bottom border of .rec does in HTML 5.
    if (request.html5) {
        out.Line("</div>");
    } else {
        out.Line("</blockquote>");
        out.Line("<hr>");
    }
    // Placed outside the plant's block and written after every plant, the last one included.
    if (request.pageBreak)
        out.Line("<br style=\"page-break-after:always;\">");
}

// The byte-order mark and the document's header up to the list's heading.
void WriteHeader(ReportText& out, const ReportRequest& request)
{
    const std::string title = EscapeHtmlName(request.title);
    // Added directly and not through Line, because the mark must be the first bytes of the file
    // with the document type right behind it, without a line end between.
    out.bytes += kByteOrderMark;
    if (request.html5) {
        out.Line("<!DOCTYPE HTML>");
        out.Line("<html lang=\"en\">");
        out.Line("<head>");
        out.Line("<title>" + title + "</title>");
        out.Line("<meta charset=\"utf-8\">");
        for (const char* line : kHtml5Style)
            out.Line(line);
        out.Line("</head>");
        out.Line("<body>");
        // The heading gets a .rec block too, so that it has the same line below it as the plants.
        out.Line("<div class=\"rec\">");
        out.Line("<h1>" + title + "</h1>");
        out.Line("</div>");
        return;
    }
    // Reached only for HTML 4.01, since the HTML 5 branch has returned.
    out.Line("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
             "\"http://www.w3.org/TR/html4/loose.dtd\">");
    out.Line("<html>");
    out.Line("<head>");
    out.Line("<title>" + title + "</title>");
    out.Line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
    for (const char* line : kHtml4Style)
        out.Line(line);
    out.Line("</head>");
    out.Line("<body>");
    out.Line("<h1>" + title + "</h1><hr>");
}

// Shows that the report query failed, with the database's error text and the statement.
void ShowQueryFailure(const std::string& error, const std::string& query)
{
    runtime::MessageRequester(LookupText("Msg", "Error"), error + "\r\n\r\n" + query, runtime::MessageIconError);
}

// Shows that the report file could not be made (or, with `existed`, not put in place of the old).
void ShowFileFailure(int existed)
{
    runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", existed ? "FileExistsErr" : "ReportFileErr"),
                              runtime::MessageIconError);
}

// The number of plants the report of `query` (bound as for `request`) will hold, at most
// ReportPlantLimit; 0 when they cannot be counted.
int CountReportPlants(const std::string& query, const ReportRequest& request)
{
    // The closing semicolon has to go before the query can stand in brackets: "SELECT a;" becomes
    // "SELECT count(*) FROM (SELECT a);". Wrapping the whole query keeps its DISTINCT, so the
    // count matches the rows that will be read.
    const std::string counted = "SELECT count(*) FROM (" + query.substr(0, query.rfind(';')) + ");";
    const ScopedStatement statement(DbMain, counted);
    // The wrapped query still holds the list name's parameter, so it needs the same binding as the
    // main statement.
    if (statement >= 0 && request.source == ReportSourceList)
        BindStatementText(statement, 0, request.listName);
    // A failure here is not reported: the number only feeds the progress display, and the report
    // itself can go on without it.
    const long long count = statement >= 0 && StepStatement(statement) == 1 ? StatementColumnInteger(statement, 0) : 0;
    // The limit is applied before the narrowing, so a count of 5000 becomes 200 and no large value
    // has to fit into an int.
    return static_cast<int>(std::min<long long>(count, ReportPlantLimit));
}

// Puts the written report `out` (in the locked temporary file `temporary`) and its pictures in
// place of the report at `path`, and removes the pictures that the earlier report there showed
// and the new one does not. While the earlier report is replaced a further name of it stays
// beside it, so that a run ended at that moment leaves what the next run needs to finish the
// clean-up. Returns 1, or 0 with everything at `path` as it was.
int PutReportInPlace(const ReportText& out, platform::JobTempFile& temporary, ReportPictureRun& pictures,
                     const std::string& path)
{
    // With pictures, the one sync of their file system that puts them in place covers the report
    // file beside them too; without, the report file is synced on its own.
    const int sync = pictures.written.empty() ? platform::JobFileSync : platform::JobFileStartWriteback;
    // The document is written first, and if that fails the pictures are not moved at all. On 0 the
    // caller runs DiscardReport.
    if (!platform::WriteJobFile(temporary.path, out.bytes, sync) || !PutReportPicturesInPlace(pictures))
        return 0;
    const std::string folderName = ReportPicturesFolderName(path);
    // Has to be read before the replacement, after which the path leads to the new document and
    // the earlier picture references are gone.
    const std::string earlierReport = ReadReportFile(path);
    platform::JobTempFile earlier;
    if (platform::FileExists(path)) {
        // The temporary file only serves to find a free name. It is deleted again because a link
        // cannot be made over an existing file. If any step fails the path is cleared and the
        // replacement goes ahead without the extra name.
        earlier = platform::CreateJobTempFile(path, ReportTempTag, 0);
        if (!earlier.path.empty() && (!platform::DeleteFile(earlier.path) || !platform::LinkFile(path, earlier.path)))
            earlier.path.clear();
    }
    // When this fails the earlier report is still in place, so only its extra name is taken away
    // here; the caller discards the new pictures and the temporary file.
    if (!platform::ReplaceFile(temporary.path, path)) {
        if (!earlier.path.empty())
            platform::DeleteFile(earlier.path);
        return 0;
    }
    // Gets the new directory entry onto the disk before any old picture is deleted. Otherwise a
    // power cut could bring back the earlier report with its pictures already gone.
    platform::SyncPath(platform::FolderPart(path));
    // Works from the references of both documents: if the earlier one showed a and b and the new
    // one shows b and c, only a is removed.
    RemoveUnreferencedReportPictures(platform::FolderPart(path) + folderName + "/",
                                     ReportPictureReferences(earlierReport, folderName),
                                     ReportPictureReferences(out.bytes, folderName));
    // Comes last, because the extra name is what lets a later run finish the clean-up if this one
    // ends before here.
    if (!earlier.path.empty())
        platform::DeleteFile(earlier.path);
    return 1;
}

// Removes what a failed run wrote: its temporary report file and its pictures.
void DiscardReport(platform::JobTempFile& temporary, ReportPictureRun& pictures)
{
    // The lock on the temporary file is given up last, after the file has been deleted.
    DiscardReportPictures(pictures);
    platform::DeleteFile(temporary.path);
    platform::ReleaseJobTempFile(temporary);
}

}  // namespace

std::string ReportQueryText(const ReportRequest& request)
{
    // No blank is put between the clause and the next keyword, here or for the selected plants, so
    // PlantSelectClause has to end in one.
    if (request.source == ReportSourceAll)
        return "SELECT " + PlantSelectClause + "ORDER BY Plant_Master.SortName;";
    if (request.source == ReportSourceSelected) {
        std::string ids;
        // Row ids are integers and go straight into the text, as in "3,7,9", so this form has no
        // parameter to bind.
        for (std::int64_t id : ReportSelectedRowIds())
            ids += (ids.empty() ? "" : ",") + std::to_string(id);
        return "SELECT " + PlantSelectClause + "WHERE Plant_Master.rowid IN (" + ids +
               ") ORDER BY Plant_Master.SortName;";
    }
    // DISTINCT keeps a plant that a list names more than once from being reported more than once.
    // The list name stays a parameter, so quotes in it cannot break the statement; whoever
    // prepares this text must bind it.
    return "SELECT DISTINCT " + PlantSelectClause +
           " INNER JOIN Plant_List ON Plant_Master.Name = Plant_List.Name"
           " WHERE Plant_List.List_Name=? ORDER BY Plant_Master.SortName;";
}

ReportOutcome WriteReportFile(const ReportRequest& request)
{
    ReportOutcome outcome;
    // Taken before the run writes anything, because it later decides which message and which
    // result a failed replacement gets.
    const int existed = platform::FileExists(request.path);
    RemoveReportLeftovers(request.path);
    // Made before the query is run, so a folder that cannot be written to is reported at once. The
    // early return relies on the outcome's default result, ReportFileFailed.
    platform::JobTempFile temporary = platform::CreateJobTempFile(request.path, ReportTempTag, 1);
    if (temporary.path.empty()) {
        ShowFileFailure(0);
        return outcome;
    }
    const std::string query = ReportQueryText(request);
    ReportText out;
    ReportPictureRun pictures;
    out.statement = ScopedStatement(DbMain, query);
    if (out.statement >= 0 && request.source == ReportSourceList)
        BindStatementText(out.statement, 0, request.listName);
    // The first row is fetched here, ahead of the header and the pictures, so a query that fails
    // at once is caught early. Below, 1 means a row and a negative value an error; a query without
    // rows skips the loop and gives a report with a header and no plants.
    int step = out.statement >= 0 ? StepStatement(out.statement) : -1;
    if (step < 0) {
        // Without a prepared statement there is none to ask for its error, so the text then comes
        // from the database connection.
        ShowQueryFailure(out.statement >= 0 ? StatementErrorText(out.statement) : DatabaseErrorText(DbMain), query);
        DiscardReport(temporary, pictures);
        outcome.result = ReportQueryFailed;
        return outcome;
    }
    const int total = CountReportPlants(query, request);
    if (request.progress)
        request.progress(0, total);
    // WriteReportPictures and PutReportInPlace work from this same object, so its settings are
    // filled in before the first plant is written.
    pictures.html5 = request.html5;
    pictures.percent = request.picturePercent;
    if (request.includePictures)
        PrepareReportPictures(pictures, request.path);
    WriteHeader(out, request);
    // The loop has no first step of its own because the statement already stands on the first row;
    // a further step here would lose a plant.
    for (; step == 1; step = StepStatement(out.statement)) {
        // Tested with a further row in hand, so exactly 200 plants give no message and the 201st
        // brings it up. Leaving the loop here keeps step at 1, so the run still counts as
        // successful.
        if (outcome.count == ReportPlantLimit) {
            runtime::MessageRequester(LookupText("Report", "WinTitle"), LookupText("Msg", "ReportMax"),
                                      runtime::MessageIconError);
            break;
        }
        WritePlantBlock(out, request, pictures);
        ++outcome.count;
        if (request.progress)
            request.progress(outcome.count, total);
    }
    // The text belongs to the statement, so it is fetched before the statement is released on the
    // next line.
    const std::string stepError = step < 0 ? StatementErrorText(out.statement) : std::string();
    out.statement = ScopedStatement();
    CloseReportPictures(pictures);
    outcome.picturesFailed = pictures.failed;
    // A failure in the middle of the rows discards the whole report, blocks already written
    // included, though the outcome keeps their count.
    if (step < 0) {
        ShowQueryFailure(stepError, query);
        DiscardReport(temporary, pictures);
        outcome.result = ReportQueryFailed;
        return outcome;
    }
    out.Line("</body>");
    out.Line("</html>");
    // Everything the run wrote is removed before the message is shown, so nothing of it lies in
    // the folder while the requester waits.
    if (!PutReportInPlace(out, temporary, pictures, request.path)) {
        DiscardReport(temporary, pictures);
        ShowFileFailure(existed);
        outcome.result = existed ? ReportReplaceFailed : ReportFileFailed;
        return outcome;
    }
    // By now the temporary file has taken the report's name, so only its lock is released and
    // nothing is deleted.
    platform::ReleaseJobTempFile(temporary);
    outcome.result = ReportWritten;
    return outcome;
}
