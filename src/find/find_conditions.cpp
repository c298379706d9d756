// The SQL conditions of the finder, the selector and the free-text search (see find_conditions.h).
#include "find/find_conditions.h"

#include <cmath>
#include <cstdlib>

namespace {

// `text` with every `from` replaced by `to`.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

// `text` without leading and trailing blanks.
std::string TrimSpaces(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// 1 when the prepared text names a hybrid's own name: it begins with "x" or "X" that is not
// followed by a blank (the single letter counts).
int HoldsXRule(const std::string& t)
{
    return !t.empty() && (t[0] == 'x' || t[0] == 'X') && (t.size() == 1 || t[1] != ' ');
}

// The synonym list items that begin with `t` (at the start of the list or after ", "), with
// the hybrid and graft-chimaera forms unless `t` begins with a wildcard; with the x-rule the
// hybrid items are left out of the plain match.
void AddSynonymStartTerms(std::vector<FindConditionTerm>& terms, const std::string& t)
{
    if (HoldsXRule(t)) {
        terms.push_back({"synonym", t, "x %", 0});
        terms.push_back({"synonym", "%, " + t, "%, x %", 0});
        return;
    }
    terms.push_back({"synonym", t, "", 0});
    terms.push_back({"synonym", "%, " + t, "", 0});
    if (t[0] != '%')
        for (const char* form : {"x ", "+ ", "%, x ", "%, + "})
            terms.push_back({"synonym", form + t, "", 0});
}

// The botanical-name terms of the finder and the selector: the name itself (hybrid names left
// out under the x-rule) and, unless `t` begins with a wildcard, the "x " and "+ " forms.
void AddNameTerms(std::vector<FindConditionTerm>& terms, const std::string& t)
{
    terms.push_back({"Name", t, HoldsXRule(t) ? "x %" : "", 1});
    if (t[0] != '%') {
        terms.push_back({"Name", "x " + t, "", 0});
        terms.push_back({"Name", "+ " + t, "", 0});
    }
}

// The terms joined by OR as SQL: "column LIKE 'pattern'", in parentheses with "AND NOT column
// LIKE 'unless'" when the term has an exception or is grouped.
std::string RenderTerms(const std::vector<FindConditionTerm>& terms)
{
    std::string sql;
    for (const FindConditionTerm& term : terms) {
        if (!sql.empty())
            sql += " OR ";
        const std::string like = term.column + " LIKE '" + term.pattern + "'";
        if (!term.unless.empty())
            sql += "(" + like + " AND NOT " + term.column + " LIKE '" + term.unless + "')";
        else if (term.grouped)
            sql += "(" + like + ")";
        else
            sql += like;
    }
    return sql;
}

}  // namespace

std::string PrepareFindText(const std::string& text, int how)
{
    std::string t = ReplaceAll(ReplaceAll(text, "*", "%"), "'", "''");
    if (how == FindHowStartingWith)
        t += "%";
    else if (how == FindHowAnywhere)
        t = "%" + t + "%";
    return t;
}

std::vector<FindConditionTerm> FindConditionTerms(const std::string& t, int what, int how, int synonyms)
{
    std::vector<FindConditionTerm> terms;
    if (t.empty())
        return terms;
    if (what != FindWhatCommon)
        AddNameTerms(terms, t);
    if (what != FindWhatBotanical) {
        terms.push_back({"Common_name", t, "", 0});
        terms.push_back({"Common_name", "%, " + t, "", 0});
        if (how == FindHowWholeName) {
            terms.push_back({"Common_name", t + ", %", "", 0});
            terms.push_back({"Common_name", "%, " + t + ", %", "", 0});
        }
    }
    if (!synonyms || (what != FindWhatBotanical && what != FindWhatEither))
        return terms;
    AddSynonymStartTerms(terms, t);
    if (how == FindHowWholeName) {
        if (HoldsXRule(t)) {
            terms.push_back({"synonym", t + ", %", "x %, %", 0});
            terms.push_back({"synonym", "%, " + t + ", %", "%, x %, %", 0});
        } else {
            terms.push_back({"synonym", t + ", %", "", 0});
            terms.push_back({"synonym", "%, " + t + ", %", "", 0});
        }
        for (const char* form : {"x ", "+ ", "%, x ", "%, + "})
            terms.push_back({"synonym", form + t + ", %", "", 0});
    }
    return terms;
}

std::string BuildFindCondition(const std::string& t, int what, int how, int synonyms)
{
    return RenderTerms(FindConditionTerms(t, what, how, synonyms));
}

std::string SelectorNameCondition(const std::string& column, const std::string& text, int synonyms)
{
    const std::string trimmed = TrimSpaces(text);
    if (trimmed.empty())
        return "";
    const std::string t = PrepareFindText(trimmed, FindHowStartingWith);
    std::vector<FindConditionTerm> terms;
    if (column == "Name") {
        AddNameTerms(terms, t);
        if (synonyms)
            AddSynonymStartTerms(terms, t);
        return "(" + RenderTerms(terms) + ")";
    }
    if (column == "synonym") {
        AddSynonymStartTerms(terms, t);
        return "(" + RenderTerms(terms) + ")";
    }
    return "(" + column + " LIKE '" + t + "' OR " + column + " LIKE '%, " + t + "')";
}

void AppendSelectorCondition(std::string& where, int& count, const std::string& condition)
{
    if (condition.empty())
        return;
    if (count > 0)
        where += " AND ";
    where += condition;
    ++count;
}

int ParseSelectorNumber(const std::string& text, const std::string& decimalSeparator, double& value)
{
    std::string t;
    for (char c : text)
        if (c != ' ')
            t += c;
    if (!decimalSeparator.empty() && decimalSeparator != ".")
        t = ReplaceAll(t, decimalSeparator, ".");
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i] == ',' || t[i] == '/' || (t[i] == '-' && i > 0))
            t[i] = '.';
    // One number: an optional sign, digits with at most one point, at least one digit.
    std::size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    int digits = 0;
    int points = 0;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            ++digits;
        else if (t[i] == '.' && points == 0)
            ++points;
        else
            return 0;
    }
    if (digits == 0)
        return 0;
    const double parsed = std::strtod(t.c_str(), nullptr);
    if (!std::isfinite(parsed))
        return 0;
    value = parsed;
    return 1;
}

std::string ZoneCondition(long long zone)
{
    const std::string z = std::to_string(zone);
    return "((zone <= " + z + " AND zonemax >= " + z + ") OR (zone = " + z + " AND zonemax IS NULL)" +
           " OR (zone IS NULL AND zonemax = " + z + "))";
}

std::vector<std::string> FreeTextTerms(const std::string& text)
{
    std::string r = TrimSpaces(text);
    r = ReplaceAll(r, "'", "''");
    r = ReplaceAll(r, "\\", "\\\\");
    r = ReplaceAll(r, "%", "\\%");
    r = ReplaceAll(r, "_", "\\_");
    r = ReplaceAll(r, "*", "%");
    r = ReplaceAll(r, "?", "_");

    std::vector<std::string> terms;
    std::size_t position = 0;
    while (r.size() >= 2 && position <= r.size() - 2) {
        const std::size_t open = r.find('"', position);
        if (open == std::string::npos)
            break;
        const std::size_t close = r.find('"', open + 1);
        if (close == std::string::npos)
            break;
        terms.push_back("'%" + r.substr(open + 1, close - open - 1) + "%'");
        r = TrimSpaces(r.erase(open, close - open + 1));
        position = open;
    }
    const bool phrases = !terms.empty();
    while (r.find("  ") != std::string::npos)
        r = ReplaceAll(r, "  ", " ");
    if (r.empty()) {
        if (!phrases)
            terms.push_back("'%%'");
        return terms;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t blank = r.find(' ', start);
        terms.push_back("'%" + r.substr(start, blank == std::string::npos ? std::string::npos : blank - start) + "%'");
        if (blank == std::string::npos)
            break;
        start = blank + 1;
    }
    return terms;
}

std::string BuildFreeTextCondition(const FreeTextOptions& options)
{
    if (options.text.empty() || options.columns.empty())
        return "";
    const std::vector<std::string> terms = FreeTextTerms(options.text);
    const std::string joiner = options.anyWord ? " OR " : " AND ";
    std::string condition;
    for (const std::string& column : options.columns) {
        std::string part;
        for (const std::string& term : terms) {
            if (!part.empty())
                part += joiner;
            part += column + " LIKE " + term + " ESCAPE '\\'";
        }
        if (!condition.empty())
            condition += " OR ";
        condition += "(" + part + ")";
    }
    return condition;
}
