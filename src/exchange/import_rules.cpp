// The shared rules of the import steps: date comparison, the conflict test of check texts and the
// update decision of the import modes.
#include "exchange/import_rules.h"

#include "frame/language_table.h"
#include "runtime/requesters.h"

TransferCounts ImportCounts;
TransferCounts ExtractCounts;

namespace {

// The number read from `digits` characters of `text` at `at`, or -1 when one is not a digit.
int ReadDigits(const std::string& text, std::size_t at, int digits)
{
    int value = 0;
    for (int i = 0; i < digits; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Days from 1970-01-01 to the given day of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Reads "yyyy-mm-dd hh:ii:ss" (the whole text) as seconds since 1970-01-01 00:00:00 into
// `seconds`; an empty text gives 0. Returns 1, or 0 when the text is not of that form.
int ReadDateTime(const std::string& text, std::int64_t& seconds)
{
    seconds = 0;
    if (text.empty())
        return 1;
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return 0;
    const int year = ReadDigits(text, 0, 4), month = ReadDigits(text, 5, 2), day = ReadDigits(text, 8, 2);
    const int hour = ReadDigits(text, 11, 2), minute = ReadDigits(text, 14, 2), second = ReadDigits(text, 17, 2);
    if (year < 0 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59)
        return 0;
    seconds = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
              hour * 3600 + minute * 60 + second;
    return 1;
}

}  // namespace

std::int64_t DateDiffSeconds(const std::string& first, const std::string& second)
{
    std::int64_t a = 0, b = 0;
    if (!ReadDateTime(first, a) || !ReadDateTime(second, b))
        return 0;
    return b - a;
}

int ImportValueConflicts(const std::string& textA, const std::string& textB, int flagA, int flagB)
{
    return flagA && flagB && !textA.empty() && !textB.empty() && textA != textB;
}

int DecideImportUpdate(int mode, std::int64_t ownUpd, const std::string& ownWhen, const std::string& sourceWhen,
                       const std::string& rowText)
{
    if (mode == ImportModeOnlyNew)
        return ImportKeepRow;
    if (mode == ImportModeAll)
        return ImportUpdateRow;
    if (DateDiffSeconds(ownWhen, sourceWhen) <= 0)
        return ImportKeepRow;
    if (ownUpd != UserModifiedUpd || mode == ImportModeNewer)
        return ImportUpdateRow;
    if (mode == ImportModeProtectUser)
        return ImportKeepRow;
    const int answer = runtime::MessageRequester(LookupText("ImportFV", "WinTitle"),
                                                 rowText + LookupText("Msg", "UserMod"),
                                                 runtime::MessageButtonsYesNoCancel | runtime::MessageIconQuestion);
    if (answer == runtime::MessageResultYes)
        return ImportUpdateRow;
    return answer == runtime::MessageResultNo ? ImportKeepRow : ImportCancelStep;
}
