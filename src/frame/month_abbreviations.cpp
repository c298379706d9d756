// Month abbreviations from the language table.
#include "frame/month_abbreviations.h"

#include "database/sql_helpers.h"
#include "frame/language_table.h"
#include "platform/text_utf8.h"

// Cuts each month name to three code points, not bytes, so an accented letter stays whole:
// "January" and "February" give "Jan,Feb". The names are looked up now, so another language needs
// another call.
void BuildMonthAbbreviations()
{
    static const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    std::string list;
    for (const char* month : months) {
        if (!list.empty())
            list += ",";
        list += platform::LeftCodePoints(LookupText("Season", month), 3);
    }
    MonthAbbreviations = list;
}
