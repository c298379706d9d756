// The extract's copy of lookup tables, plant records and references.
#include "exchange/extract_tables.h"

#include "database/database_connections.h"
#include "database/database_schema.h"
#include "exchange/extract_job.h"
#include "exchange/import_job.h"
#include "exchange/import_rules.h"
#include "frame/language_table.h"

#include <iterator>
#include <string>
#include <vector>

namespace {

// A lookup table: its name, its columns as the extract writes them and the counter of its rows.
// The column "checktext" is read from the open database only when the table has it; otherwise
// the trimmed name stands in for it.
struct LookupCopy {
    const char* table;
    const char* nameColumn;
    std::vector<CopyColumn> columns;
    // Pointer to member, so one routine can zero and fill a different field of ExtractCounts for
    // each table.
    std::int64_t TransferCounts::*counter;
};

// In each entry the name column is also listed among the columns, and it supplies the "checktext"
// value when that column is missing. Colour has no "checktext" entry, so the substitution never
// touches it.
const LookupCopy kLookupCopies[] = {
    {"Leaf",
     "LeafShape",
     {{"leafid", CopyNumber}, {"LeafShape", CopyTrimmedText}, {"Leaf_note", CopyText}, {"RecWhen", CopyText},
      {"Upd", CopyFlag}, {"checktext", CopyTrimmedText}},
     &TransferCounts::LeafRows},
    {"OriginArea",
     "Origin",
     {{"OriginID", CopyNumber}, {"Origin", CopyTrimmedText}, {"InId", CopyNumber}, {"In2Id", CopyNumber},
      {"Origin_note", CopyText}, {"[When]", CopyText}, {"Upd", CopyFlag}, {"checktext", CopyTrimmedText}},
     &TransferCounts::OriginAreaRows},
    {"Plant_Family",
     "Family",
     {{"FamilyID", CopyNumber}, {"Family", CopyTrimmedText}, {"OrderID", CopyNumber}, {"Family_Note", CopyText},
      {"[When]", CopyText}, {"Upd", CopyFlag}, {"checktext", CopyTrimmedText}},
     &TransferCounts::PlantFamilyRows},
    {"Plant_Type",
     "type",
     {{"TypeID", CopyNumber}, {"type", CopyTrimmedText}, {"Note", CopyText}, {"[When]", CopyText},
      {"Upd", CopyFlag}, {"checktext", CopyTrimmedText}},
     &TransferCounts::PlantTypeRows},
    {"Shape",
     "growth_habit",
     {{"habitid", CopyNumber}, {"growth_habit", CopyTrimmedText}, {"Habit_Note", CopyText}, {"[When]", CopyText},
      {"Upd", CopyFlag}, {"checktext", CopyTrimmedText}},
     &TransferCounts::ShapeRows},
    {"Colour",
     "colour",
     {{"colour", CopyTrimmedText}, {"colour_code", CopyNumber}, {"screen_code1", CopyNumber},
      {"screen_code2", CopyNumber}, {"screen_code3", CopyNumber}, {"colour_note", CopyText}, {"[When]", CopyText},
      {"Upd", CopyFlag}},
     &TransferCounts::ColourRows},
};

// How each column of Plant_Master is written, in the order of PlantMasterColumns.
int PlantColumnKind(int position)
{
    // The tests run from special to general and the first match wins: names and the tail of the
    // table before the reals, the reals before the flag ranges. The positions are indexes into
    // PlantMasterColumns, so inserting or moving a column there means adjusting the ranges here.
    // Positions 17 and 18, for example, lie between the two flag ranges and are written as numbers
    // unless their name is matched first.
    const std::string name = PlantMasterColumns[position];
    if (name == "When" || name == "Name" || name == "SortName" || name == "Common_name" || name == "synonym" ||
        position >= 43)
        return CopyText;
    if (name == "height" || name == "width")
        return CopyReal;
    if (name == "Upd" || (position >= 8 && position <= 16) || (position >= 19 && position <= 28))
        return CopyFlag;
    return CopyNumber;
}

// The target column names of `columns`, separated by ",".
std::string TargetNames(const std::vector<CopyColumn>& columns)
{
    // The separator goes before every name but the first, so a single column gives no comma.
    std::string names;
    for (const CopyColumn& column : columns)
        names += (names.empty() ? "" : ",") + std::string(column.source);
    return names;
}

// The copy of one lookup table; its name column stands in for a missing "checktext".
void CopyLookupTable(const LookupCopy& copy)
{
    // A local copy, because only the source side may change. The target names are still built from
    // the untouched copy.columns. For Leaf without "checktext" the last value is read from
    // LeafShape but still written to the target column "checktext".
    std::vector<CopyColumn> columns = copy.columns;
    const char* const checkText[] = {"checktext"};
    // One name is asked for, so an empty result means the column exists. A table that cannot be
    // queried also reports it missing, which leads to the name column.
    const int hasCheckText = MissingColumns(DbMain, copy.table, checkText, 1).empty();
    for (CopyColumn& column : columns)
        if (std::string(column.source) == "checktext" && !hasCheckText)
            column.source = copy.nameColumn;
    // Zeroed before the copy so that a count from an earlier extract cannot remain.
    ExtractCounts.*copy.counter = 0;
    // A row whose Upd is NULL fails the comparison too and is left out. The query has no
    // parameter, so the text passed for it is empty.
    CopyExtractRows("FROM main." + std::string(copy.table) + " WHERE Upd>-1", "", copy.table, TargetNames(copy.columns),
                    columns.data(), static_cast<int>(columns.size()), ExtractCounts.*copy.counter, 10);
}

}  // namespace

// The tables are copied in the order of kLookupCopies, each with its own counter. The result is 1
// whatever the single copies did.
int ExtractLookupTables()
{
    ShowExtractStep(LookupText("Extract", "CopyLookupData"));
    for (const LookupCopy& copy : kLookupCopies)
        CopyLookupTable(copy);
    return 1;
}

int ExtractPlantRecords()
{
    // Zeroed before the early return, so a step that is skipped reports 0 plants and not those of
    // the last run.
    ExtractCounts.PlantRows = 0;
    const ExtractSelection& s = ExtractJob.selection;
    if (!s.copyNew && !s.listChosen)
        return 0;
    ShowExtractStep(LookupText("Extract", "CopyPM"));
    std::vector<CopyColumn> columns;
    // Owns the bracketed source names that the columns below only point to, so it has to live
    // until CopyExtractRows has returned.
    std::vector<std::string> names;
    // All names are built before any c_str() is taken. Merging the two loops would let a growing
    // vector move its strings and leave earlier columns with dangling pointers.
    for (int i = 0; i < PlantMasterColumnCount; ++i)
        names.push_back("Plant_Master.[" + std::string(PlantMasterColumns[i]) + "]");
    std::string targets;
    for (int i = 0; i < PlantMasterColumnCount; ++i) {
        columns.push_back({names[i].c_str(), PlantColumnKind(i)});
        // Gives "[A],[B],[C]" in the same order as the source columns. The brackets are needed for
        // names such as When, which is an SQL keyword.
        targets += (i ? ",[" : "[") + std::string(PlantMasterColumns[i]) + "]";
    }
    // The list is tested with IN and not joined, so a plant entered twice in the list is still
    // copied once. When copyNew is set it decides alone and the list name is not used.
    const std::string query = s.copyNew ? "FROM main.Plant_Master WHERE Upd = 9999 ORDER BY SortName"
                                        : "FROM main.Plant_Master WHERE Name IN (SELECT Name FROM main.Plant_List "
                                          "WHERE List_Name = ?) ORDER BY SortName";
    CopyExtractRows(query, s.copyNew ? "" : s.listName, "Plant_Master", targets, columns.data(),
                    PlantMasterColumnCount, ExtractCounts.PlantRows, 50);
    return 1;
}

void ExtractReferences()
{
    ShowExtractStep(LookupText("Extract", "CopyRefs"));
    // The order must match the target names in the call below, since values and targets are paired
    // by position.
    static const CopyColumn columns[] = {
        {"Reference.Counter", CopyNumber}, {"Reference.Name", CopyText},    {"Reference.RefType", CopyFlag},
        {"Reference.Target", CopyText},    {"Reference.Comment", CopyText}, {"Reference.Upd", CopyFlag},
        {"Reference.[When]", CopyText},
    };
    const ExtractSelection& s = ExtractJob.selection;
    // The list name is passed only for a list selection; for copyNew the text is empty.
    CopyExtractRows(ExtractSelectionJoin("main.Reference", s.copyNew), s.copyNew ? "" : s.listName, "Reference",
                    "Counter,Name,RefType,Target,Comment,Upd,[When]", columns, static_cast<int>(std::size(columns)),
                    ExtractCounts.ReferenceRows, 50);
}
