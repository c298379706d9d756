// The rules that a reading of a plant-list file keeps whatever the file holds, checked by the
// list-file fuzz target on every input and by the list tests on the inputs that once broke one.
#pragma once

#include "lists/list_file_format.h"
#include "plants/plant_names.h"
#include "platform/text_utf8.h"

#include <QChar>
#include <QString>

#include <string>

namespace listfilechecks {

// 1 when two entries hold the same values.
inline int SameEntry(const ListEntryValues& a, const ListEntryValues& b)
{
    return a.name == b.name && a.size == b.size && a.location == b.location && a.notes == b.notes &&
           a.quantity == b.quantity && a.planRef == b.planRef && a.lat == b.lat && a.lon == b.lon &&
           a.ele == b.ele && a.cost == b.cost;
}

// "" when `text` is valid UTF-8 without NUL, control characters (but those `allowed`) and
// byte-order marks, and, with `name`, without format characters; else what it holds.
inline std::string CheckText(const std::string& text, const char32_t* allowed, int name)
{
    const QString decoded = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (decoded.toUtf8() != QByteArray(text.data(), static_cast<qsizetype>(text.size())))
        return "bytes that are not UTF-8";
    for (const char32_t c : decoded.toStdU32String()) {
        if (std::u32string(allowed).find(c) != std::u32string::npos)
            continue;
        const QChar::Category category = QChar::category(c);
        if (c == 0xFEFF || category == QChar::Other_Control || (name && category == QChar::Other_Format))
            return "the character U+" + QString::number(static_cast<uint>(c), 16).toStdString();
    }
    return std::string();
}

// "" when the entries read from `text` keep the rules, else the first rule broken: every entry
// has a name that is clean, without the blanks the spelling rules take out, that fits the name
// field; its texts hold no control characters a field cannot hold; and the entries written back
// in the CSV form read back as the same entries.
inline std::string CheckListFileReading(const std::string& text)
{
    const ListFileContents contents = ReadListFileText(text);
    std::string written = std::string(ListCsvHeader) + "\r\n";
    for (size_t i = 0; i < contents.entries.size(); ++i) {
        const ListEntryValues& entry = contents.entries[i];
        const std::string where = "entry " + std::to_string(i) + ": ";
        if (entry.name.empty())
            return where + "no name";
        if (platform::CountCodePoints(entry.name) > PlantNameMaxLength)
            return where + "a name longer than the name field";
        std::string fault = CheckText(entry.name, U"", 1);
        if (!fault.empty())
            return where + "the name holds " + fault;
        if (entry.name[0] == ' ' || entry.name.find("  ") != std::string::npos)
            return where + "a name with a blank at its start or two blanks in a row";
        for (const auto* field : {&entry.size, &entry.location})
            if (*field && !(fault = CheckText(**field, U"", 0)).empty())
                return where + "a one-line text holds " + fault;
        if (entry.notes && !(fault = CheckText(*entry.notes, U"\t\r\n", 0)).empty())
            return where + "the notes hold " + fault;
        written += FormatListCsvLine(entry) + "\r\n";
    }
    const ListFileContents again = ReadListFileText(written);
    if (again.entries.size() != contents.entries.size() || again.skippedWithoutName != 0)
        return "the written entries read back as " + std::to_string(again.entries.size()) + " entries";
    for (size_t i = 0; i < again.entries.size(); ++i)
        if (!SameEntry(again.entries[i], contents.entries[i]))
            return "entry " + std::to_string(i) + " reads back changed: " + FormatListCsvLine(again.entries[i]);
    return std::string();
}

}  // namespace listfilechecks
