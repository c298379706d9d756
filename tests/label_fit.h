// Shared by the label tests of both programs: whether every static text, every check box and
// option caption and every column header of a window shows its whole text in its font and its
// control's size.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>
#include <QRegularExpression>
#include <QStyle>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/controls.h"
#include "runtime/registry.h"

namespace labelfit {

// Why the text of `label` does not show whole, or "" when it does: wrapped at the control's
// width (words that do not fit are broken by the toolkit, so a word wider than the control is
// cut), its lines must fit the control's height. A row of dots that ends a label is a leader
// that runs up to the value beside it and may end at the control's edge; the text before it
// must show.
inline std::string StaticTextShortfall(const QLabel& label)
{
    const QString text = label.text().remove(QRegularExpression("\\.{2,}$"));
    if (text.isEmpty() || label.width() <= 0)
        return "";
    const QFontMetrics metrics(label.font());
    const int room = label.width() - 2 * label.frameWidth();
    const int height = label.height() - 2 * label.frameWidth();
    const QStringList words = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    for (const QString& word : words)
        if (metrics.horizontalAdvance(word) > room)
            return "the word '" + word.toStdString() + "' is " + std::to_string(metrics.horizontalAdvance(word)) +
                   " pixels wide in " + std::to_string(room);
    const int flags = label.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    const QRect needed = metrics.boundingRect(QRect(0, 0, room, 1 << 20), flags | Qt::AlignLeft | Qt::AlignTop, text);
    if (!label.wordWrap() && needed.width() > room)
        return std::to_string(needed.width()) + " pixels wide in " + std::to_string(room);
    if (needed.height() > height)
        return std::to_string(needed.height() / std::max(1, metrics.lineSpacing())) + " lines, " +
               std::to_string(needed.height()) + " pixels high in " + std::to_string(height) + " (" +
               std::to_string(metrics.horizontalAdvance(text)) + " pixels wide on one line in " +
               std::to_string(room) + ")";
    return "";
}

// Why `label`, whose text may be longer than it (a caption of the user's), shows part of a line,
// or "": the lines it lays its text out in must fit its height whole.
inline std::string PartLineShortfall(const QLabel& label)
{
    if (label.text().isEmpty())
        return "";
    const QFontMetrics metrics(label.font());
    const int room = label.width() - 2 * label.frameWidth();
    const int height = label.height() - 2 * label.frameWidth();
    const int flags = label.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    const QRect needed = metrics.boundingRect(QRect(0, 0, room, 1 << 20), flags | Qt::AlignLeft | Qt::AlignTop, label.text());
    const int lines = std::max(1, needed.height() / std::max(1, metrics.lineSpacing()));
    if (needed.height() <= height)
        return "";
    return std::to_string(lines) + " lines, " + std::to_string(needed.height()) + " pixels high in " +
           std::to_string(height) + ": part of a line shows";
}

// Why the caption of `box` (a check box or an option) does not show whole, or "": the box, the
// gap and the caption on one line within the control's width, and the caption's line within its
// height.
inline std::string CheckBoxShortfall(const QAbstractButton& box)
{
    const QString text = box.text();
    if (text.isEmpty())
        return "";
    const QFontMetrics metrics(box.font());
    const QStyle* style = box.style();
    const bool option = qobject_cast<const QRadioButton*>(&box) != nullptr;
    const int needed =
        style->pixelMetric(option ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, &box) +
        style->pixelMetric(option ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, &box) +
        metrics.horizontalAdvance(text);
    if (needed > box.width())
        return std::to_string(needed) + " pixels wide in " + std::to_string(box.width());
    if (metrics.height() > box.height())
        return std::to_string(metrics.height()) + " pixels high in " + std::to_string(box.height());
    return "";
}

// Why the header of a column of `list` does not show whole, or "": each shown column's title with
// the header's margins on both sides within the column's width. A column of width 0 is hidden.
inline std::string ColumnHeaderShortfall(const QTreeWidget& list)
{
    const QHeaderView* header = list.header();
    const QTreeWidgetItem* titles = list.headerItem();
    if (!header || !titles || list.isHeaderHidden())
        return "";
    const QFontMetrics metrics(header->font());
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    std::string why;
    for (int column = 0; column < list.columnCount(); ++column) {
        const int width = header->sectionSize(column);
        if (header->isSectionHidden(column) || width <= 0)
            continue;
        const QString text = titles->text(column);
        const int needed = metrics.horizontalAdvance(text) + margins;
        if (!text.isEmpty() && needed > width)
            why += (why.empty() ? "" : ", ") + std::string("column ") + std::to_string(column) + " '" +
                   text.toStdString() + "' " + std::to_string(needed) + " pixels wide in " + std::to_string(width);
    }
    return why;
}

// A line for each static text, check box, option and column header of window `window` whose text
// does not show whole:
// its number, its text and why. `measured` counts the texts looked at.
inline std::vector<std::string> ClippedTexts(int window, int& measured)
{
    measured = 0;
    std::vector<std::string> clipped;
    for (const auto& [number, record] : runtime::TheRegistry().controls) {
        if (record.window != window || !record.widget)
            continue;
        std::string why;
        std::string text;
        if (record.kind == runtime::KindText) {
            if (const auto* label = qobject_cast<const QLabel*>(record.widget.data())) {
                why = StaticTextShortfall(*label);
                text = label->text().toStdString();
            }
        } else if (record.kind == runtime::KindCheckBox || record.kind == runtime::KindOption) {
            if (const auto* box = qobject_cast<const QAbstractButton*>(record.widget.data())) {
                why = CheckBoxShortfall(*box);
                text = box->text().toStdString();
            }
        } else if (record.kind == runtime::KindMultiColumnList) {
            if (const auto* list = qobject_cast<const QTreeWidget*>(record.widget.data())) {
                why = ColumnHeaderShortfall(*list);
                text = list->isHeaderHidden() ? "" : "column headers";
            }
        }
        if (!text.empty())
            ++measured;
        if (!why.empty())
            clipped.push_back("control " + std::to_string(number) + " '" + text + "': " + why);
    }
    std::sort(clipped.begin(), clipped.end());
    return clipped;
}

// All lines of `lines` joined, one a line, for a failure message.
inline std::string Joined(const std::vector<std::string>& lines)
{
    std::string joined;
    for (const std::string& line : lines)
        joined += "\n  " + line;
    return joined;
}

}  // namespace labelfit
