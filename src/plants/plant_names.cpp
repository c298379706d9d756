// The spelling rules of botanical names and name lists, and the sort key of a name.
#include "plants/plant_names.h"

#include "platform/text_utf8.h"

namespace {

// The characters that a typed name may hold in place of an apostrophe, in the order they are
// replaced: the straight double quote, the grave accent, the curly quotes of the old Windows
// code page as they arrive in Unicode text (U+0091 to U+0094), the acute accent, and the curly,
// low and reversed single and double quotes.
constexpr int kQuoteLikeCharacters[] = {0x0022, 0x0060, 0x0091, 0x0092, 0x0093, 0x0094, 0x00B4, 0x2018,
                                        0x2019, 0x201A, 0x201B, 0x201C, 0x201D, 0x201E, 0x201F};
constexpr int kNoBreakSpace = 0x00A0;
constexpr int kMultiplicationSign = 0x00D7;

// `text` with every occurrence of `from` replaced by `to`, in one pass from left to right.
std::string ReplaceEvery(const std::string& text, const std::string& from, const std::string& to)
{
    std::string result;
    size_t start = 0;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        result.append(text, start, at - start);
        result += to;
        start = at + from.size();
    }
    result.append(text, start, std::string::npos);
    return result;
}

// `text` without the blanks (U+0020 only) at either end.
std::string TrimSpaces(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// `text` with every run of blanks shortened to one blank.
std::string CollapseBlanks(std::string text)
{
    while (text.find("  ") != std::string::npos)
        text = ReplaceEvery(text, "  ", " ");
    return text;
}

// 1 when `text` begins with `head`, else 0.
int StartsWith(const std::string& text, const std::string& head)
{
    return text.compare(0, head.size(), head) == 0 ? 1 : 0;
}

// 1 when `text` ends with `tail`, else 0.
int EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0 ? 1 : 0;
}

}  // namespace

std::string NormalisePlantName(const std::string& text)
{
    const std::string times = platform::CodePointToUtf8(kMultiplicationSign);
    std::string name = TrimSpaces(ReplaceEvery(text, platform::CodePointToUtf8(kNoBreakSpace), " "));
    for (const int quote : kQuoteLikeCharacters)
        name = ReplaceEvery(name, platform::CodePointToUtf8(quote), "'");
    if (StartsWith(name, times))
        name.replace(0, times.size(), "x ");
    if (StartsWith(name, "+"))
        name.replace(0, 1, "+ ");
    name = ReplaceEvery(CollapseBlanks(name), " " + times + " ", " x ");
    if (StartsWith(name, "X "))
        name.replace(0, 2, "x ");
    return name;
}

std::string MakeSortName(const std::string& name)
{
    std::string text = platform::LowerCase(TrimSpaces(name));
    if (StartsWith(text, "x "))
        text.erase(0, 2);
    if (StartsWith(text, "+ "))
        text.erase(0, 2);

    // A name that ends with a quote carries a cultivar name from its first quote on.
    std::string namePart = text;
    std::string cultivar;
    if (EndsWith(text, "'")) {
        const size_t quote = text.find('\'');
        namePart = text.substr(0, quote);
        cultivar = text.substr(quote);
    }
    for (const char* mark : {" x ", " + ", " gx ", " grex "})
        namePart = ReplaceEvery(namePart, mark, " ");
    namePart = ReplaceEvery(ReplaceEvery(namePart, "(", ""), ")", "");
    for (const char* rank : {" var. ", " f. ", " ssp. ", " subsp. "})
        namePart = ReplaceEvery(namePart, rank, " ");
    if (EndsWith(namePart, " gx"))
        namePart.erase(namePart.size() - 3);
    if (EndsWith(namePart, " grex"))
        namePart.erase(namePart.size() - 5);
    if (cultivar.size() > 1)
        cultivar = cultivar.substr(1, cultivar.size() - 2);
    return namePart + cultivar;
}

std::string NormaliseNameList(const std::string& text)
{
    std::string list = TrimSpaces(text);
    if (list.empty())
        return std::string();
    list = ReplaceEvery(ReplaceEvery(CollapseBlanks(list), " ,", ","), ", ", ",");

    // Every element up to the last comma, then the rest when anything follows that comma.
    std::string result;
    size_t start = 0;
    for (int element = 0;; ++element) {
        const size_t comma = list.find(',', start);
        if (element > 0)
            result += ", ";
        result += NormalisePlantName(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos || comma + 1 == list.size())
            return result;
        start = comma + 1;
    }
}
