// Clipboard text, and the editing commands of the focused control.
#include "runtime/clipboard.h"

#include "runtime/application.h"
#include "runtime/registry.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace runtime {

// Moves text between the program's strings and the system clipboard, and sends editing commands to
// whichever text widget has the focus. Both clipboard functions make sure the application object
// exists before they touch Qt's clipboard. The four editing commands share one helper, which finds
// the focused widget and picks the action for its type. They leave the selection and the undo
// history to Qt.
void SetClipboardText(const std::string& text)
{
    EnsureApplication();
    QGuiApplication::clipboard()->setText(ToQt(text));
}

std::string GetClipboardText()
{
    EnsureApplication();
    return FromQt(QGuiApplication::clipboard()->text());
}

namespace {

// Runs `onLine` or `onPlain` on the focused editable widget; 1 when there was one.
template <typename LineAction, typename PlainAction>
int OnFocused(LineAction onLine, PlainAction onPlain)
{
    QWidget* focus = QApplication::focusWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
        onLine(edit);
        return 1;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
        onPlain(plain);
        return 1;
    }
    // An editable combo box is the focus proxy of its own line edit, so the focus is reported on
    // the combo. One that is not editable has no line edit and gives 0.
    if (auto* combo = qobject_cast<QComboBox*>(focus); combo && combo->lineEdit()) {
        onLine(combo->lineEdit());
        return 1;
    }
    return 0;
}

}  // namespace

int CutFocusedControl()
{
    return OnFocused([](QLineEdit* e) { e->cut(); }, [](QPlainTextEdit* e) { e->cut(); });
}

int CopyFocusedControl()
{
    return OnFocused([](QLineEdit* e) { e->copy(); }, [](QPlainTextEdit* e) { e->copy(); });
}

int PasteFocusedControl()
{
    return OnFocused([](QLineEdit* e) { e->paste(); }, [](QPlainTextEdit* e) { e->paste(); });
}

int SelectAllFocusedControl()
{
    return OnFocused([](QLineEdit* e) { e->selectAll(); }, [](QPlainTextEdit* e) { e->selectAll(); });
}

}  // namespace runtime
