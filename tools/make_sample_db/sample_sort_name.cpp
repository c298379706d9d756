// The sort key of a botanical name, used to check the SortName lines of the sample plant data.
#include "sample_data.h"

#include "platform/text_utf8.h"

namespace {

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

// `text` without blanks at either end.
std::string TrimBlanks(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool StartsWith(const std::string& text, const std::string& head)
{
    return text.compare(0, head.size(), head) == 0;
}

bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// Derives the sort key of `name` as the program stores it with every plant record. Returns it.
std::string DeriveSampleSortName(const std::string& name)
{
    std::string text = platform::LowerCase(TrimBlanks(name));
    if (StartsWith(text, "x "))
        text.erase(0, 2);
    if (StartsWith(text, "+ "))
        text.erase(0, 2);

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
