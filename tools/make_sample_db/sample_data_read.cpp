// Reading the sample plant data: tab-separated lookup and list tables with a header line of
// column names, and plant records as blocks of "Key: value" lines. Every lookup name a plant
// uses must name a row, so the database made from it has no dangling ids.
#include "sample_data.h"

#include "plants/plant_names.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace {

// Kind of a table column that is written as a colour "#RRGGBB" and stored as a screen colour
// integer (red in the low byte).
constexpr int SampleValueScreenColour = 10;

// One column of a tab-separated sample table: its name in the header and the database, its kind,
// and whether every row must give it.
struct SampleColumn {
    const char* column;
    int kind;
    bool required;
};

// A place in a data file, for fault lines.
std::string Where(const std::string& file, int line)
{
    return std::filesystem::path(file).filename().string() + ":" + std::to_string(line);
}

// Reads the lines of `path` (line ends LF or CR LF) into `lines`. Returns 1, or 0 when the file
// cannot be read.
int ReadTextLines(const std::string& path, std::vector<std::string>& lines)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return 0;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return 1;
}

// `text` split at every tab.
std::vector<std::string> SplitTabs(const std::string& text)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t tab = text.find('\t'); tab != std::string::npos; tab = text.find('\t', start)) {
        fields.push_back(text.substr(start, tab - start));
        start = tab + 1;
    }
    fields.push_back(text.substr(start));
    return fields;
}

// `text` without blanks at either end.
std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Reads a whole decimal integer. Returns 1, or 0 when `text` is not one.
int ParseInteger(const std::string& text, long long& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// Reads a whole decimal number with "." as its point. Returns 1, or 0 when `text` is not one.
int ParseReal(const std::string& text, double& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

// Reads a colour written "#RRGGBB" as a screen colour with red in the low byte. Returns 1, or 0
// when `text` is not such a colour.
int ParseScreenColour(const std::string& text, long long& value)
{
    if (text.size() != 7 || text[0] != '#')
        return 0;
    unsigned int rgb = 0;
    const auto result = std::from_chars(text.data() + 1, text.data() + 7, rgb, 16);
    if (result.ec != std::errc() || result.ptr != text.data() + 7)
        return 0;
    value = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
    return 1;
}

SampleValue TextValue(const std::string& text)
{
    SampleValue value;
    value.kind = SampleValueText;
    value.text = text;
    return value;
}

SampleValue IntegerValue(long long number)
{
    SampleValue value;
    value.kind = SampleValueInteger;
    value.integer = number;
    return value;
}

SampleValue RealValue(double number)
{
    SampleValue value;
    value.kind = SampleValueReal;
    value.real = number;
    return value;
}

// Turns one field of a table into a value of `kind`; an empty field is a null value. Returns 1,
// or 0 when the field does not read as that kind.
int ParseField(const std::string& field, int kind, SampleValue& value)
{
    value = SampleValue();
    if (field.empty())
        return 1;
    long long integer = 0;
    double real = 0.0;
    switch (kind) {
    case SampleValueText:
        value = TextValue(field);
        return 1;
    case SampleValueInteger:
        if (!ParseInteger(field, integer))
            return 0;
        value = IntegerValue(integer);
        return 1;
    case SampleValueReal:
        if (!ParseReal(field, real))
            return 0;
        value = RealValue(real);
        return 1;
    case SampleValueScreenColour:
        if (!ParseScreenColour(field, integer))
            return 0;
        value = IntegerValue(integer);
        return 1;
    }
    return 0;
}

// Reads the tab-separated table `file` of `folder`, whose header line must name `columns` in
// order, into `rows` (null fields left out of a row). Returns 1 when every line read; 0 after
// adding fault lines to `errors`.
int ReadSampleTable(const std::string& folder, const std::string& file,
                    const std::vector<SampleColumn>& columns, std::vector<SampleRow>& rows,
                    std::vector<std::string>& errors)
{
    const std::string path = folder + "/" + file;
    std::vector<std::string> lines;
    if (!ReadTextLines(path, lines) || lines.empty()) {
        errors.push_back(file + ": cannot be read");
        return 0;
    }
    std::string header;
    for (const auto& column : columns)
        header += (header.empty() ? "" : "\t") + std::string(column.column);
    if (lines[0] != header) {
        errors.push_back(Where(path, 1) + ": the header must be \"" + header + "\"");
        return 0;
    }
    int result = 1;
    for (size_t n = 1; n < lines.size(); ++n) {
        if (lines[n].empty())
            continue;
        const std::vector<std::string> fields = SplitTabs(lines[n]);
        if (fields.size() != columns.size()) {
            errors.push_back(Where(path, int(n + 1)) + ": " + std::to_string(fields.size()) +
                             " fields, " + std::to_string(columns.size()) + " expected");
            result = 0;
            continue;
        }
        SampleRow row;
        for (size_t c = 0; c < columns.size(); ++c) {
            SampleValue value;
            if (!ParseField(fields[c], columns[c].kind, value)) {
                errors.push_back(Where(path, int(n + 1)) + ": " + columns[c].column + " \"" +
                                 fields[c] + "\" is not valid");
                result = 0;
            } else if (value.kind == SampleValueNull && columns[c].required) {
                errors.push_back(Where(path, int(n + 1)) + ": " + columns[c].column + " is missing");
                result = 0;
            } else if (value.kind != SampleValueNull) {
                row.emplace_back(columns[c].column, value);
            }
        }
        rows.push_back(row);
    }
    return result;
}

// Names of the rows of a lookup table, mapped to their ids.
using LookupNames = std::map<std::string, long long>;

// Maps the name column `nameColumn` of `rows` to the id column `idColumn`. Returns 1, or 0 after
// adding fault lines for repeated ids or names.
int MapLookupNames(const std::string& file, const std::vector<SampleRow>& rows,
                   const std::string& idColumn, const std::string& nameColumn, LookupNames& names,
                   std::vector<std::string>& errors)
{
    int result = 1;
    std::set<long long> ids;
    for (const auto& row : rows) {
        const long long id = SampleRowValue(row, idColumn).integer;
        const std::string name = SampleRowValue(row, nameColumn).text;
        if (!ids.insert(id).second) {
            errors.push_back(file + ": " + idColumn + " " + std::to_string(id) + " is used twice");
            result = 0;
        }
        if (!names.emplace(name, id).second) {
            errors.push_back(file + ": \"" + name + "\" is named twice");
            result = 0;
        }
    }
    return result;
}

// The code of `word` in a code table of (code, English word) pairs, or -1 when it is not there.
long long CodeOfWord(const std::vector<std::pair<long long, const char*>>& table, const std::string& word)
{
    for (const auto& [code, text] : table)
        if (word == text)
            return code;
    return -1;
}

const std::vector<std::pair<long long, const char*>> kGrowthRates = {
    {10, "very slow"}, {30, "slow"}, {50, "medium"}, {70, "fast"}, {90, "very fast"}};

const std::vector<std::pair<long long, const char*>> kSoilPh = {
    {0, "Any"}, {5, "Acid"}, {6, "Neutral-Acid"}, {7, "Neutral"}, {8, "Neutral-Alkaline"}, {9, "Alkaline"}};

const std::vector<std::pair<long long, const char*>> kSeasons = {
    {17, "All Year"}, {13, "Spring"}, {14, "Summer"}, {15, "Autumn"}, {16, "Winter"},
    {1, "January"}, {2, "February"}, {3, "March"}, {4, "April"}, {5, "May"}, {6, "June"},
    {7, "July"}, {8, "August"}, {9, "September"}, {10, "October"}, {11, "November"}, {12, "December"}};

// The yes/no columns that each list key of a plant block may name.
const std::map<std::string, std::set<std::string>> kFlagKeys = {
    {"Flags", {"evergreen", "semi_evergreen", "ground_cover", "scented", "poisonous", "spinescent",
               "invasive", "edible", "medicinal"}},
    {"Situation", {"full_sun", "part_shade", "shade", "coastal", "high_tolerance"}},
    {"Soil", {"clay_soil", "sandy_soil", "dry_soil", "moist_soil", "wet_soil"}},
};

// Keys of a plant block that are copied as text into the column of the same name.
const std::set<std::string> kTextKeys = {"Name", "SortName", "Common_name", "synonym", "description",
                                         "cultivation", "propagation", "design_note", "user_note"};

// The lookup tables a plant block names rows of, by key: the plant's column and the table's names.
struct LookupKey {
    const char* column;
    const LookupNames* names;
};

// Everything a plant block is checked against.
struct PlantContext {
    std::map<std::string, LookupKey> lookups;
    std::set<std::string> plantNames;
};

// Turns one "Key: value" line of a plant block into columns of `row`. Returns 1, or 0 after adding
// a fault line to `errors`.
int ParsePlantLine(const std::string& key, const std::string& value, const PlantContext& context,
                   const std::string& where, SampleRow& row, std::vector<std::string>& errors)
{
    long long integer = 0;
    double real = 0.0;
    auto fault = [&](const std::string& what) {
        errors.push_back(where + ": " + key + " " + what);
        return 0;
    };
    if (kTextKeys.count(key)) {
        row.emplace_back(key, TextValue(value));
        return 1;
    }
    if (const auto lookup = context.lookups.find(key); lookup != context.lookups.end()) {
        const auto id = lookup->second.names->find(value);
        if (id == lookup->second.names->end())
            return fault("\"" + value + "\" names no row of its lookup table");
        row.emplace_back(lookup->second.column, IntegerValue(id->second));
        return 1;
    }
    if (key == "height" || key == "width") {
        if (!ParseReal(value, real) || real <= 0.0)
            return fault("must be a size in metres above 0");
        row.emplace_back(key, RealValue(real));
        return 1;
    }
    if (key == "zone" || key == "zonemax") {
        if (!ParseInteger(value, integer) || integer < 1 || integer > 13)
            return fault("must be a zone from 1 to 13");
        row.emplace_back(key, IntegerValue(integer));
        return 1;
    }
    if (key == "min_temp_C") {
        if (!ParseReal(value, real) || real < -90.0 || real > 30.0)
            return fault("must be degrees Celsius from -90 to 30");
        row.emplace_back("minimum_temp", IntegerValue(std::llround(real * 100.0)));
        return 1;
    }
    const std::vector<std::pair<std::string, const std::vector<std::pair<long long, const char*>>*>> codeKeys = {
        {"growth_rate", &kGrowthRates}, {"PH_preference", &kSoilPh}, {"PH_tolerance", &kSoilPh},
        {"Season", &kSeasons}};
    for (const auto& [codeKey, table] : codeKeys) {
        if (key != codeKey)
            continue;
        const long long code = CodeOfWord(*table, value);
        if (code < 0)
            return fault("\"" + value + "\" is not one of its words");
        row.emplace_back(key == "Season" ? "SeasonID" : key, IntegerValue(code));
        return 1;
    }
    if (const auto flags = kFlagKeys.find(key); flags != kFlagKeys.end()) {
        size_t start = 0;
        while (start <= value.size()) {
            size_t comma = value.find(',', start);
            if (comma == std::string::npos)
                comma = value.size();
            const std::string flag = Trim(value.substr(start, comma - start));
            if (!flags->second.count(flag))
                return fault("\"" + flag + "\" is not one of its columns");
            row.emplace_back(flag, IntegerValue(1));
            start = comma + 1;
        }
        return 1;
    }
    return fault("is not a known key");
}

// Checks a whole plant block once its lines are read: the required keys, no key twice, the sort
// name, the zone range and a name not used before. Returns 1, or 0 after adding fault lines.
int CheckPlantRow(const SampleRow& row, const std::string& where, PlantContext& context,
                  std::vector<std::string>& errors)
{
    int result = 1;
    std::set<std::string> columns;
    for (const auto& [column, value] : row)
        if (!columns.insert(column).second) {
            errors.push_back(where + ": " + column + " is given twice");
            result = 0;
        }
    for (const char* column : {"Name", "SortName", "FamilyID", "TypeID"})
        if (!columns.count(column)) {
            errors.push_back(where + ": the plant has no " + std::string(column));
            result = 0;
        }
    const std::string name = SampleRowValue(row, "Name").text;
    const std::string sortName = SampleRowValue(row, "SortName").text;
    if (columns.count("Name") && columns.count("SortName") && MakeSortName(name) != sortName) {
        errors.push_back(where + ": SortName of \"" + name + "\" must be \"" + MakeSortName(name) + "\"");
        result = 0;
    }
    const SampleValue zone = SampleRowValue(row, "zone");
    const SampleValue zoneMax = SampleRowValue(row, "zonemax");
    if (zoneMax.kind != SampleValueNull && (zone.kind == SampleValueNull || zoneMax.integer < zone.integer)) {
        errors.push_back(where + ": zonemax needs a zone no higher than itself");
        result = 0;
    }
    if (!name.empty() && !context.plantNames.insert(name).second) {
        errors.push_back(where + ": \"" + name + "\" is a plant named twice");
        result = 0;
    }
    return result;
}

// Reads every plant block of the files plants/*.txt of `folder`, in file-name order, into
// `plants`. Returns 1, or 0 after adding fault lines to `errors`.
int ReadSamplePlants(const std::string& folder, PlantContext& context, std::vector<SampleRow>& plants,
                     std::vector<std::string>& errors)
{
    std::vector<std::string> files;
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator(folder + "/plants", failed))
        if (entry.path().extension() == ".txt")
            files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        errors.push_back("plants/: no plant files");
        return 0;
    }
    int result = 1;
    for (const auto& file : files) {
        std::vector<std::string> lines;
        if (!ReadTextLines(file, lines)) {
            errors.push_back(file + ": cannot be read");
            result = 0;
            continue;
        }
        lines.emplace_back();
        SampleRow row;
        int blockLine = 0;
        for (size_t n = 0; n < lines.size(); ++n) {
            const std::string& line = lines[n];
            const std::string where = Where(file, int(n + 1));
            if (line.empty()) {
                if (!row.empty()) {
                    result &= CheckPlantRow(row, Where(file, blockLine), context, errors);
                    plants.push_back(row);
                    row.clear();
                }
                continue;
            }
            if (line[0] == '#')
                continue;
            if (row.empty())
                blockLine = int(n + 1);
            const size_t colon = line.find(':');
            if (colon == std::string::npos) {
                errors.push_back(where + ": a line must read \"Key: value\"");
                result = 0;
                continue;
            }
            const std::string value = Trim(line.substr(colon + 1));
            if (value.empty())
                continue;
            result &= ParsePlantLine(line.substr(0, colon), value, context, where, row, errors);
        }
    }
    return result;
}

// Checks that the enclosing areas of each origin area name areas of the table. Returns 1, or 0
// after adding fault lines.
int CheckOriginContainment(const std::vector<SampleRow>& areas, std::vector<std::string>& errors)
{
    std::set<long long> ids;
    for (const auto& row : areas)
        ids.insert(SampleRowValue(row, "OriginID").integer);
    int result = 1;
    for (const auto& row : areas)
        for (const char* column : {"InId", "In2Id"}) {
            const SampleValue in = SampleRowValue(row, column);
            if (in.kind != SampleValueNull && (!ids.count(in.integer) ||
                                               in.integer == SampleRowValue(row, "OriginID").integer)) {
                errors.push_back("origin_areas.tsv: " + SampleRowValue(row, "Origin").text + " lies in " +
                                 std::to_string(in.integer) + ", which is no other area");
                result = 0;
            }
        }
    return result;
}

// Reads the plant lists and their entries and gives each entry the sort name of its plant.
// Returns 1, or 0 after adding fault lines.
int ReadSampleLists(const std::string& folder, const std::vector<SampleRow>& plants, SampleData& data,
                    std::vector<std::string>& errors)
{
    int result = ReadSampleTable(folder, "plant_lists.tsv",
                                 {{"List_Name", SampleValueText, true}, {"List_Note", SampleValueText, false}},
                                 data.listNames, errors);
    result &= ReadSampleTable(folder, "list_entries.tsv",
                              {{"List_Name", SampleValueText, true}, {"Name", SampleValueText, true},
                               {"Supply_as", SampleValueText, false}, {"Quantity", SampleValueInteger, false},
                               {"Size", SampleValueText, false}, {"Location", SampleValueText, false},
                               {"Plan_Ref", SampleValueInteger, false}, {"lat", SampleValueReal, false},
                               {"lon", SampleValueReal, false}, {"ele", SampleValueReal, false},
                               {"Notes", SampleValueText, false}, {"Purchase_cost", SampleValueReal, false},
                               {"Sale_price", SampleValueReal, false}},
                              data.listEntries, errors);
    std::set<std::string> lists;
    for (const auto& row : data.listNames)
        if (!lists.insert(SampleRowValue(row, "List_Name").text).second) {
            errors.push_back("plant_lists.tsv: \"" + SampleRowValue(row, "List_Name").text + "\" is named twice");
            result = 0;
        }
    std::map<std::string, std::string> sortNames;
    for (const auto& plant : plants)
        sortNames[SampleRowValue(plant, "Name").text] = SampleRowValue(plant, "SortName").text;
    for (auto& entry : data.listEntries) {
        const std::string list = SampleRowValue(entry, "List_Name").text;
        const std::string name = SampleRowValue(entry, "Name").text;
        if (!lists.count(list)) {
            errors.push_back("list_entries.tsv: list \"" + list + "\" is not in plant_lists.tsv");
            result = 0;
        }
        const auto sortName = sortNames.find(name);
        if (sortName == sortNames.end()) {
            errors.push_back("list_entries.tsv: \"" + name + "\" is no sample plant");
            result = 0;
            continue;
        }
        entry.insert(entry.begin() + 2, {"SortName", TextValue(sortName->second)});
    }
    return result;
}

// Reads the control values: the data release, the current plant and the current list, which must
// name a sample plant and a sample list. Returns 1, or 0 after adding fault lines.
int ReadSampleControl(const std::string& folder, const PlantContext& context, SampleData& data,
                      std::vector<std::string>& errors)
{
    std::vector<SampleRow> rows;
    if (!ReadSampleTable(folder, "control.tsv",
                         {{"DBRelease", SampleValueInteger, true}, {"Current_PlantName", SampleValueText, true},
                          {"Current_List", SampleValueText, false}},
                         rows, errors))
        return 0;
    if (rows.size() != 1) {
        errors.push_back("control.tsv: exactly one row expected");
        return 0;
    }
    data.release = SampleRowValue(rows[0], "DBRelease").integer;
    data.currentPlantName = SampleRowValue(rows[0], "Current_PlantName").text;
    data.currentListName = SampleRowValue(rows[0], "Current_List").text;
    int result = 1;
    if (data.release < 1 || data.release >= 9999) {
        errors.push_back("control.tsv: DBRelease must be from 1 to 9998");
        result = 0;
    }
    if (!context.plantNames.count(data.currentPlantName)) {
        errors.push_back("control.tsv: Current_PlantName \"" + data.currentPlantName + "\" is no sample plant");
        result = 0;
    }
    const bool listFound = std::any_of(data.listNames.begin(), data.listNames.end(), [&](const SampleRow& row) {
        return SampleRowValue(row, "List_Name").text == data.currentListName;
    });
    if (!data.currentListName.empty() && !listFound) {
        errors.push_back("control.tsv: Current_List \"" + data.currentListName + "\" is no sample list");
        result = 0;
    }
    return result;
}

// Reads pictures.tsv: each row names a library 1 to 3 and a sample plant. Returns 1, or 0 after
// adding fault lines.
int ReadSamplePictureRows(const std::string& folder, SampleData& data, std::vector<std::string>& errors)
{
    int result = ReadSampleTable(folder, "pictures.tsv",
                                 {{"Library", SampleValueInteger, true}, {"Name", SampleValueText, true},
                                  {"Source", SampleValueText, true}, {"Crop", SampleValueText, false},
                                  {"Caption", SampleValueText, false}, {"Photo", SampleValueText, false},
                                  {"PicNote", SampleValueText, false}},
                                 data.pictures, errors);
    std::set<std::string> names;
    for (const auto& plant : data.plants)
        names.insert(SampleRowValue(plant, "Name").text);
    for (const auto& picture : data.pictures) {
        const long long library = SampleRowValue(picture, "Library").integer;
        const std::string name = SampleRowValue(picture, "Name").text;
        if (library < 1 || library > 3) {
            errors.push_back("pictures.tsv: library " + std::to_string(library) + " is not 1 to 3");
            result = 0;
        }
        if (!names.count(name)) {
            errors.push_back("pictures.tsv: \"" + name + "\" is no sample plant");
            result = 0;
        }
    }
    return result;
}

}  // namespace

SampleValue SampleRowValue(const SampleRow& row, const std::string& column)
{
    for (const auto& [name, value] : row)
        if (name == column)
            return value;
    return SampleValue();
}

int ReadSampleData(const std::string& folder, SampleData& data, std::vector<std::string>& errors)
{
    int result = 1;
    result &= ReadSampleTable(folder, "families.tsv",
                              {{"FamilyID", SampleValueInteger, true}, {"Family", SampleValueText, true},
                               {"Family_Note", SampleValueText, false}},
                              data.families, errors);
    result &= ReadSampleTable(folder, "plant_types.tsv",
                              {{"TypeID", SampleValueInteger, true}, {"type", SampleValueText, true},
                               {"Note", SampleValueText, false}},
                              data.plantTypes, errors);
    result &= ReadSampleTable(folder, "growth_habits.tsv",
                              {{"habitid", SampleValueInteger, true}, {"growth_habit", SampleValueText, true},
                               {"Habit_Note", SampleValueText, false}},
                              data.growthHabits, errors);
    result &= ReadSampleTable(folder, "leaf_shapes.tsv",
                              {{"leafid", SampleValueInteger, true}, {"LeafShape", SampleValueText, true},
                               {"Leaf_note", SampleValueText, false}},
                              data.leafShapes, errors);
    result &= ReadSampleTable(folder, "origin_areas.tsv",
                              {{"OriginID", SampleValueInteger, true}, {"Origin", SampleValueText, true},
                               {"InId", SampleValueInteger, false}, {"In2Id", SampleValueInteger, false},
                               {"Origin_note", SampleValueText, false}},
                              data.originAreas, errors);
    result &= ReadSampleTable(folder, "colours.tsv",
                              {{"colour_code", SampleValueInteger, true}, {"colour", SampleValueText, true},
                               {"screen_code1", SampleValueScreenColour, true},
                               {"screen_code2", SampleValueScreenColour, true},
                               {"screen_code3", SampleValueScreenColour, true},
                               {"colour_note", SampleValueText, false}},
                              data.colours, errors);
    if (!result)
        return 0;

    LookupNames families, types, habits, leaves, origins, colours;
    result &= MapLookupNames("families.tsv", data.families, "FamilyID", "Family", families, errors);
    result &= MapLookupNames("plant_types.tsv", data.plantTypes, "TypeID", "type", types, errors);
    result &= MapLookupNames("growth_habits.tsv", data.growthHabits, "habitid", "growth_habit", habits, errors);
    result &= MapLookupNames("leaf_shapes.tsv", data.leafShapes, "leafid", "LeafShape", leaves, errors);
    result &= MapLookupNames("origin_areas.tsv", data.originAreas, "OriginID", "Origin", origins, errors);
    result &= MapLookupNames("colours.tsv", data.colours, "colour_code", "colour", colours, errors);
    result &= CheckOriginContainment(data.originAreas, errors);

    PlantContext context;
    context.lookups = {
        {"Family", {"FamilyID", &families}},     {"Type", {"TypeID", &types}},
        {"Habit", {"habitid", &habits}},         {"Leaf", {"leafid", &leaves}},
        {"Origin", {"OriginID", &origins}},      {"leaf_colour", {"leaf_colour_code", &colours}},
        {"flower_colour", {"flower_colour_code", &colours}},
        {"fruit_colour", {"fruit_colour_code", &colours}},
        {"stem_colour", {"stem_colour_code", &colours}},
    };
    result &= ReadSamplePlants(folder, context, data.plants, errors);
    std::stable_sort(data.plants.begin(), data.plants.end(), [](const SampleRow& a, const SampleRow& b) {
        return SampleRowValue(a, "SortName").text < SampleRowValue(b, "SortName").text;
    });
    result &= ReadSampleLists(folder, data.plants, data, errors);
    result &= ReadSampleControl(folder, context, data, errors);
    result &= ReadSamplePictureRows(folder, data, errors);
    return result;
}
