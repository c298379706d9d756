// The extract's copy of the plant lists and the deletion journals.
#include "exchange/extract_lists.h"

#include "exchange/extract_job.h"
#include "exchange/import_rules.h"
#include "frame/language_table.h"

#include <iterator>

namespace {

// A whole table copied: its name, its columns and the counter of its rows (none for the list
// names, which are not counted).
struct TableCopy {
    const char* table;
    const char* targetNames;
    const CopyColumn* columns;
    int count;
    std::int64_t TransferCounts::*counter;
};

const CopyColumn kListNameColumns[] = {{"List_Name", CopyText}, {"List_Note", CopyText}, {"[When]", CopyText}};
const CopyColumn kListColumns[] = {
    {"Counter", CopyNumber}, {"List_Name", CopyText}, {"Name", CopyText},      {"SortName", CopyText},
    {"Supply_as", CopyText}, {"Quantity", CopyNumber}, {"[Size]", CopyText},   {"Location", CopyText},
    {"Plan_Ref", CopyNumber}, {"lat", CopyReal},       {"lon", CopyReal},      {"ele", CopyReal},
    {"Notes", CopyText},     {"Purchase_cost", CopyReal}, {"Sale_price", CopyReal}, {"[When]", CopyText},
};
const CopyColumn kPlantDeleteColumns[] = {
    {"Name", CopyText}, {"Upd", CopyFlag}, {"orig_when", CopyText}, {"del_when", CopyText}};
const CopyColumn kPictureDeleteColumns[] = {{"Counter", CopyNumber}, {"LibNum", CopyFlag},      {"Name", CopyText},
                                            {"Upd", CopyFlag},       {"orig_when", CopyText}, {"del_when", CopyText}};
const CopyColumn kListDeleteColumns[] = {{"Counter", CopyNumber}, {"List_Name", CopyText}, {"Name", CopyText},
                                         {"orig_when", CopyText}, {"del_when", CopyText}};

const TableCopy kJournalCopies[] = {
    {"PM_Deletes", "Name,Upd,orig_when,del_when", kPlantDeleteColumns,
     static_cast<int>(std::size(kPlantDeleteColumns)), &TransferCounts::PlantDeleteRows},
    {"Pic_Deletes", "Counter,LibNum,Name,Upd,orig_when,del_when", kPictureDeleteColumns,
     static_cast<int>(std::size(kPictureDeleteColumns)), &TransferCounts::PictureDeleteRows},
    {"List_Deletes", "Counter,List_Name,Name,orig_when,del_when", kListDeleteColumns,
     static_cast<int>(std::size(kListDeleteColumns)), &TransferCounts::ListDeleteRows},
};

// Copies every row of `copy.table`, counted in its counter; rows of a table without a counter
// are neither counted nor shown on the bar.
void CopyWholeTable(const TableCopy& copy)
{
    std::int64_t uncounted = 0;
    std::int64_t& written = copy.counter ? ExtractCounts.*copy.counter : uncounted;
    written = 0;
    CopyExtractRows("FROM main." + std::string(copy.table), "", copy.table, copy.targetNames, copy.columns, copy.count,
                    written, 10);
    ExtractJob.runningCount -= uncounted;
}

}  // namespace

int ExtractCopyPlantLists()
{
    ShowExtractStep(LookupText("Extract", "CopyLists"));
    CopyWholeTable({"Plant_List_Name", "List_Name,List_Note,[When]", kListNameColumns,
                    static_cast<int>(std::size(kListNameColumns)), nullptr});
    CopyWholeTable({"Plant_List", "Counter,List_Name,Name,SortName,Supply_as,Quantity,[Size],Location,Plan_Ref,lat,lon,"
                                  "ele,Notes,Purchase_cost,Sale_price,[When]",
                    kListColumns, static_cast<int>(std::size(kListColumns)), &TransferCounts::ListRows});
    return 1;
}

int ExtractCopyDeleteLogs()
{
    ShowExtractStep(LookupText("Extract", "CopyDeletes"));
    for (const TableCopy& copy : kJournalCopies)
        CopyWholeTable(copy);
    return 1;
}
