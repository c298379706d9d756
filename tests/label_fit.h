// Shared by the label tests of both programs: whether every static text and every check box
// caption of a window shows its whole text in its font and its control's size.
#pragma once

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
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
               std::to_string(needed.height()) + " pixels high in " + std::to_string(height);
    return "";
}

// Why the caption of `box` does not show whole, or "": the box, the gap and the caption on one
// line within the control's width, and the caption's line within its height.
inline std::string CheckBoxShortfall(const QCheckBox& box)
{
    const QString text = box.text();
    if (text.isEmpty())
        return "";
    const QFontMetrics metrics(box.font());
    const QStyle* style = box.style();
    const int needed = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &box) +
                       style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &box) +
                       metrics.horizontalAdvance(text);
    if (needed > box.width())
        return std::to_string(needed) + " pixels wide in " + std::to_string(box.width());
    if (metrics.height() > box.height())
        return std::to_string(metrics.height()) + " pixels high in " + std::to_string(box.height());
    return "";
}

// A line for each static text and check box of window `window` whose text does not show whole:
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
        } else if (record.kind == runtime::KindCheckBox) {
            if (const auto* box = qobject_cast<const QCheckBox*>(record.widget.data())) {
                why = CheckBoxShortfall(*box);
                text = box->text().toStdString();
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
