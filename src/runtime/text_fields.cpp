// Selection, caret, wrapped line count, tab stops and the read-only form of text fields, editors,
// spins and editable combo boxes. Positions count code points.
#include "runtime/text_fields.h"

#include "runtime/control_access.h"
#include "runtime/control_widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

namespace runtime {

namespace {

// The single-line edit of a text field, spin or editable combo box, or nullptr.
QLineEdit* LineEditOf(int control)
{
    // When the control has no widget, each cast gives nullptr and so does the function. A combo
    // box that is not editable has no line edit and ends up the same way, so callers treat it as
    // having no text to select.
    QWidget* w = ControlWidget(control);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit;
    if (auto* spin = dynamic_cast<RuntimeSpin*>(w))
        return spin->edit();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->lineEdit();
    return nullptr;
}

// Selection of `control` as (start, end) in UTF-16 units, and its text; false when it has none.
bool SelectionOf(int control, int& start, int& end, QString& text)
{
    if (QLineEdit* edit = LineEditOf(control)) {
        text = edit->text();
        if (edit->hasSelectedText()) {
            start = edit->selectionStart();
            end = start + static_cast<int>(edit->selectedText().size());
        } else {
            // Without a selection selectionStart gives -1, so the caret stands for an empty
            // selection at its place.
            start = end = edit->cursorPosition();
        }
        return true;
    }
    if (auto* plain = WidgetAs<QPlainTextEdit>(control)) {
        text = plain->toPlainText();
        const QTextCursor cursor = plain->textCursor();
        // The cursor gives these in text order, whichever way the user dragged; with nothing
        // selected both are the caret position.
        start = cursor.selectionStart();
        end = cursor.selectionEnd();
        return true;
    }
    return false;
}

}  // namespace

int GetTextSelectionStart(int control)
{
    int start = 0, end = 0;
    QString text;
    // Qt counts UTF-16 units, where a character outside the basic plane takes two. With one such
    // character before a selected "a", Qt's start of 2 becomes 1 here.
    return SelectionOf(control, start, end, text) ? CodePointsBefore(text, start) : -1;
}

int GetTextSelectionEnd(int control)
{
    int start = 0, end = 0;
    QString text;
    return SelectionOf(control, start, end, text) ? CodePointsBefore(text, end) : -1;
}

void SetTextSelection(int control, int start, int end)
{
    if (QLineEdit* edit = LineEditOf(control)) {
        const QString text = edit->text();
        const int from = Utf16IndexOf(text, std::max(0, start));
        const int to = Utf16IndexOf(text, end);
        // Takes a start and a length, not an end, hence the difference.
        edit->setSelection(from, to - from);
        return;
    }
    if (auto* plain = WidgetAs<QPlainTextEdit>(control)) {
        const QString text = plain->toPlainText();
        // textCursor returns a copy, so the field changes only when the cursor is set back. The
        // first setPosition moves the anchor too, and the second keeps it and so spans the
        // selection.
        QTextCursor cursor = plain->textCursor();
        cursor.setPosition(Utf16IndexOf(text, std::max(0, start)));
        cursor.setPosition(Utf16IndexOf(text, end), QTextCursor::KeepAnchor);
        plain->setTextCursor(cursor);
    }
}

void SetTextCaret(int control, int position)
{
    if (QLineEdit* edit = LineEditOf(control)) {
        edit->deselect();
        edit->setCursorPosition(Utf16IndexOf(edit->text(), std::max(0, position)));
        return;
    }
    if (auto* plain = WidgetAs<QPlainTextEdit>(control)) {
        QTextCursor cursor = plain->textCursor();
        // Moving without KeepAnchor takes the anchor along, which also drops any selection.
        cursor.setPosition(Utf16IndexOf(plain->toPlainText(), std::max(0, position)));
        plain->setTextCursor(cursor);
    }
}

// Counts lines as wrapped on screen, not paragraphs. Each paragraph is one block, whose lines come
// from the field's own layout or from a temporary one made at the same width. A single-line field
// counts as 1, and a control without text as 0.
int CountTextLines(int control)
{
    if (QLineEdit* edit = LineEditOf(control))
        return edit ? 1 : 0;
    auto* plain = WidgetAs<QPlainTextEdit>(control);
    if (!plain)
        return 0;
    const qreal margin = plain->document()->documentMargin();
    const int frame = plain->frameWidth() * 2;
    // The width left for text: a field 200 wide with a frame of 1 and a margin of 4 has 200 - 2 -
    // 8 = 190. At least 1, so that a very narrow field still gives a usable line width.
    const qreal width = std::max<qreal>(1, plain->width() - frame - 2 * margin);
    const QTextOption option = plain->document()->defaultTextOption();
    QAbstractTextDocumentLayout* own = plain->document()->documentLayout();
    int lines = 0;
    for (QTextBlock block = plain->document()->begin(); block.isValid(); block = block.next()) {
        // The field's own layout of the block serves when it was made at this width (the text
        // was then laid out once, for showing and counting alike); else the block is laid out here.
        own->blockBoundingRect(block);
        const QTextLayout* shown = block.layout();
        // The lines can be reused only if they were wrapped at exactly this width; a block not
        // laid out yet has no lines at all.
        if (shown && shown->lineCount() > 0 && shown->lineAt(0).width() == width) {
            lines += shown->lineCount();
            continue;
        }
        QTextLayout layout(block.text(), plain->font());
        // Carries over the wrap mode and tab stops, which decide where lines break.
        layout.setTextOption(option);
        layout.beginLayout();
        int blockLines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides how much text the line takes, so it must be set before the next
            // line is created. createLine gives an invalid line once the text is used up.
            line.setLineWidth(width);
            ++blockLines;
        }
        layout.endLayout();
        // An empty paragraph still takes up a line, so "a\n\nb" counts as 3.
        lines += std::max(1, blockLines);
    }
    return std::max(1, lines);
}

void SetTextTabStops(int control, const std::vector<int>& dialogUnits)
{
    auto* plain = WidgetAs<QPlainTextEdit>(control);
    if (!plain)
        return;
    // A unit is a quarter of the average character width: at 8 pixels per character it is 2
    // pixels, and a stop at 32 units lies at 64.
    const qreal unit = plain->fontMetrics().averageCharWidth() / 4.0;
    // Starts from the present option, so that the wrap mode and the other settings survive when it
    // is set back.
    QTextOption option = plain->document()->defaultTextOption();
    QList<QTextOption::Tab> tabs;
    for (int du : dialogUnits)
        tabs.append(QTextOption::Tab(du * unit, QTextOption::LeftTab));
    option.setTabs(tabs);
    // A single value also becomes the distance between the default stops, so tabs repeat at that
    // interval past the first one.
    if (dialogUnits.size() == 1)
        option.setTabStopDistance(dialogUnits.front() * unit);
    plain->document()->setDefaultTextOption(option);
}

void SetTextReadOnly(int control, int readOnly)
{
    if (auto* edit = WidgetAs<QLineEdit>(control))
        edit->setReadOnly(readOnly != 0);
    else if (auto* plain = WidgetAs<QPlainTextEdit>(control))
        plain->setReadOnly(readOnly != 0);
}

}  // namespace runtime
