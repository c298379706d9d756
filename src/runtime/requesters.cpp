// Requesters shown as modal dialogs, or answered from the test script when scripting is on.
#include "runtime/requesters.h"

#include "runtime/application.h"
#include "runtime/internal.h"
#include "runtime/requesters_script.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QRawFont>
#include <QStringList>
#include <QtEndian>

#include <algorithm>

namespace runtime {

namespace {

int lastFilePattern = 0;

QString ToQt(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQt(const QString& text)
{
    return text.toUtf8().toStdString();
}

// Turns "Description|*.a;*.b|Other|*.c" into the dialog's filter list, one entry per pair.
QStringList ConvertFilter(const std::string& filter)
{
    const QStringList parts = ToQt(filter).split('|');
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        result << parts[i] + " (" + patterns + ")";
    }
    if (result.isEmpty())
        result << "All files (*)";
    return result;
}

std::string FileRequester(const char* kind, const std::string& title, const std::string& startPath,
                          const std::string& filter, int filterIndex, bool save, int flags)
{
    if (IsRequesterScripted()) {
        int number = 0;
        std::string text;
        const bool asksToReplace = save && !(flags & SaveFileNoReplaceQuestion);
        if (!TakeScriptedAnswer({kind, title, startPath, filter, filterIndex, asksToReplace}, number, text))
            return {};
        lastFilePattern = filterIndex;
        return text;
    }
    EnsureApplication();
    const QStringList filters = ConvertFilter(filter);
    QString chosenFilter = filters.value(filterIndex, filters.first());
    const QString path =
        save ? QFileDialog::getSaveFileName(nullptr, ToQt(title), ToQt(startPath), filters.join(";;"),
                                            &chosenFilter,
                                            (flags & SaveFileNoReplaceQuestion) ? QFileDialog::DontConfirmOverwrite
                                                                                : QFileDialog::Options())
             : QFileDialog::getOpenFileName(nullptr, ToQt(title), ToQt(startPath), filters.join(";;"),
                                            &chosenFilter);
    lastFilePattern = std::max<int>(0, static_cast<int>(filters.indexOf(chosenFilter)));
    return FromQt(path);
}

// The pitch of a message's lines in pixels for `font`: the ascent and descent that the font file
// gives for text on the screen (the "win" values of its OS/2 table), and never less than the
// toolkit's own line height. The toolkit lays out fonts that ask for their typographic values
// (Tahoma does) with lines so close that a blank line between paragraphs looks like ordinary
// spacing. Without those values, the toolkit's line height.
int MessageLinePitch(const QFont& font)
{
    constexpr int HeadUnitsPerEm = 18;   // offsets of 16-bit values in the font's tables
    constexpr int Os2WinAscent = 74;
    constexpr int Os2WinDescent = 76;
    const int toolkitLine = QFontMetrics(font).height();
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray head = raw.fontTable("head");
    const QByteArray os2 = raw.fontTable("OS/2");
    if (!raw.isValid() || head.size() < HeadUnitsPerEm + 2 || os2.size() < Os2WinDescent + 2)
        return toolkitLine;
    const auto read = [](const QByteArray& table, int offset) {
        return qFromBigEndian<quint16>(table.constData() + offset);
    };
    const int unitsPerEm = read(head, HeadUnitsPerEm);
    if (unitsPerEm <= 0)
        return toolkitLine;
    const double pixels = raw.pixelSize();
    const int ascent = qRound(read(os2, Os2WinAscent) * pixels / unitsPerEm);
    const int descent = qRound(read(os2, Os2WinDescent) * pixels / unitsPerEm);
    return std::max(toolkitLine, ascent + descent);
}

}  // namespace

// Gives the message box its title, text, icon and buttons. The text is laid out as it stands
// (signs and markup shown as written, runs of blanks kept), each line and each blank line one full
// line of the box's font high.
void FillMessageBox(QMessageBox& box, const std::string& title, const std::string& text, int flags)
{
    box.setWindowTitle(ToQt(title));
    QString body = ToQt(text);
    body.replace("\r\n", "\n");
    box.setTextFormat(Qt::RichText);
    box.setText("<div style=\"white-space: pre-wrap; line-height: " + QString::number(MessageLinePitch(box.font())) +
                "px\">" + body.toHtmlEscaped() + "</div>");
    switch (flags & MessageIconMask) {
    case MessageIconError: box.setIcon(QMessageBox::Critical); break;
    case MessageIconQuestion: box.setIcon(QMessageBox::Question); break;
    case MessageIconWarning: box.setIcon(QMessageBox::Warning); break;
    case MessageIconInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    switch (flags & MessageButtonsMask) {
    case MessageButtonsYesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MessageButtonsYesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case MessageButtonsOkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
}

int MessageRequester(const std::string& title, const std::string& text, int flags)
{
    const int buttons = flags & MessageButtonsMask;
    const int cancelResult = buttons == MessageButtonsYesNo ? MessageResultNo
                           : buttons == MessageButtonsOk   ? MessageResultOk
                                                           : MessageResultCancel;
    if (IsRequesterScripted()) {
        int number = 0;
        std::string answer;
        if (!TakeScriptedAnswer({"message", title, text, {}, flags}, number, answer))
            return cancelResult;
        return number;
    }
    EnsureApplication();
    QMessageBox box(QApplication::activeWindow());
    FillMessageBox(box, title, text, flags);
    MarkDialogWithoutBoxes(&box);
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageResultYes;
    case QMessageBox::No: return MessageResultNo;
    case QMessageBox::Ok: return MessageResultOk;
    case QMessageBox::Cancel: return MessageResultCancel;
    default: return cancelResult;
    }
}

std::string OpenFileRequester(const std::string& title, const std::string& startPath,
                              const std::string& filter, int filterIndex)
{
    return FileRequester("open", title, startPath, filter, filterIndex, false, 0);
}

std::string SaveFileRequester(const std::string& title, const std::string& startPath,
                              const std::string& filter, int filterIndex, int flags)
{
    return FileRequester("save", title, startPath, filter, filterIndex, true, flags);
}

int ColorRequester(int colour)
{
    if (IsRequesterScripted()) {
        int number = 0;
        std::string text;
        if (!TakeScriptedAnswer({"colour", {}, {}, {}, colour}, number, text))
            return -1;
        return number;
    }
    EnsureApplication();
    const QColor start(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    const QColor chosen = QColorDialog::getColor(start);
    if (!chosen.isValid())
        return -1;
    return chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16);
}

int SelectedFilePattern()
{
    return lastFilePattern;
}

}  // namespace runtime
