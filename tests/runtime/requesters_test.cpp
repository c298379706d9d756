// Scripted requesters: answers are taken in order and every call is recorded.
#include "runtime/requesters.h"

#include "runtime/application.h"
#include "runtime/internal.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

int failures = 0;
void CountFailure(const runtime::RequesterCall&) { ++failures; }

TEST(Requesters, ScriptedAnswersAreTakenInOrderAndCallsRecorded)
{
    runtime::StartRequesterScript();
    runtime::ScriptRequesterAnswer(runtime::MessageResultNo);
    runtime::ScriptRequesterAnswer(std::string("/tmp/some file.gvb2"));
    runtime::ScriptRequesterAnswer(0x00336699);

    EXPECT_EQ(runtime::MessageRequester("Florivane", "Quit now?",
                                        runtime::MessageButtonsYesNo | runtime::MessageIconQuestion),
              runtime::MessageResultNo);
    EXPECT_EQ(runtime::OpenFileRequester("Open", "data/", "Florivane database|*.gvb2;*.gvbm", 0),
              "/tmp/some file.gvb2");
    EXPECT_EQ(runtime::ColorRequester(0xFFFFFF), 0x00336699);

    const auto& calls = runtime::RecordedRequesterCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, "message");
    EXPECT_EQ(calls[0].title, "Florivane");
    EXPECT_EQ(calls[0].text, "Quit now?");
    EXPECT_EQ(calls[0].flags, runtime::MessageButtonsYesNo | runtime::MessageIconQuestion);
    EXPECT_EQ(calls[1].kind, "open");
    EXPECT_EQ(calls[1].filter, "Florivane database|*.gvb2;*.gvbm");
    EXPECT_EQ(calls[2].flags, 0xFFFFFF);
    runtime::StopRequesterScript();
}

TEST(Requesters, MissingScriptedAnswerReportsAFailureInsteadOfBlocking)
{
    runtime::StartRequesterScript();
    failures = 0;
    runtime::SetRequesterFailureHandler(CountFailure);
    EXPECT_EQ(runtime::MessageRequester("T", "x", runtime::MessageButtonsYesNo), runtime::MessageResultNo);
    EXPECT_EQ(runtime::SaveFileRequester("Save", "", "Language file (*.lang)|*.lang"), "");
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(runtime::RecordedRequesterCalls().size(), 2u);
    runtime::SetRequesterFailureHandler(nullptr);
    runtime::StopRequesterScript();
}

// Every test program of the windows starts each test with scripting on: a requester that nobody
// scripted fails the test at once and names its text, also after a test stopped its own script
// or cleared its failure handler, and a scope that wants real dialogs turns the default off.
TEST(Requesters, AnUnscriptedRequesterFailsTheTestAtOnceAndNamesItsText)
{
    EXPECT_TRUE(runtime::IsRequesterScripted());
    EXPECT_NONFATAL_FAILURE(runtime::MessageRequester("Florivane", "Delete the record?", runtime::MessageButtonsYesNo),
                            "Delete the record?");
    runtime::StartRequesterScript();
    runtime::SetRequesterFailureHandler(CountFailure);
    runtime::SetRequesterFailureHandler(nullptr);
    runtime::StopRequesterScript();
    EXPECT_TRUE(runtime::IsRequesterScripted());
    EXPECT_NONFATAL_FAILURE(runtime::OpenFileRequester("Open a list", "", "List|*.csv", 0), "Open a list");
    {
        testsupport::RealDialogs realDialogs;
        EXPECT_FALSE(runtime::IsRequesterScripted());
    }
    EXPECT_TRUE(runtime::IsRequesterScripted());
}

// The text label of a message box made for `text`, as it is about to be shown.
QLabel* MessageLabel(QMessageBox& box, const std::string& text)
{
    runtime::FillMessageBox(box, "Florivane", text, runtime::MessageButtonsOk);
    return box.findChild<QLabel*>("qt_msgbox_label");
}

// The height of the message's text laid out 400 pixels wide.
int MessageTextHeight(const std::string& text)
{
    QMessageBox box;
    QLabel* label = MessageLabel(box, text);
    return label ? label->heightForWidth(400) : -1;
}

// The characters the label shows, whatever form it holds them in.
std::string ShownMessageText(const std::string& text)
{
    QMessageBox box;
    const QLabel* label = MessageLabel(box, text);
    if (!label)
        return "(no label)";
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return label->text().toStdString();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText().toStdString();
}

// Messages are shown in the dialog font, Tahoma at 8 points: on the screen its glyphs take 11
// pixels above the base line and 2 below, so its lines lie 13 pixels apart. A message's lines
// keep that pitch, and the blank line of "\r\n\r\n" between two paragraphs is one such line.
TEST(MessageBoxText, LinesLieAFullLineApartAndABlankLineBetweenParagraphsIsOneMore)
{
    runtime::EnsureApplication();
    ASSERT_EQ(QApplication::font().family().toStdString(), "Tahoma");
    constexpr int FullLine = 13;
    const int one = MessageTextHeight("The import is finished.");
    const int two = MessageTextHeight("The import is finished.\r\nNo rows were changed.");
    const int apart = MessageTextHeight("The import is finished.\r\n\r\nNo rows were changed.");
    EXPECT_GE(two - one, FullLine);
    EXPECT_GE(apart - two, FullLine) << "the blank line between the paragraphs";
    EXPECT_EQ(apart - two, two - one) << "a blank line is as high as a line of text";
}

struct ShownCase { const char* text; const char* shown; };

TEST(MessageBoxText, TheTextIsShownAsItStandsWithItsLinesSpacesAndSigns)
{
    runtime::EnsureApplication();
    const ShownCase cases[] = {
        {"Rosa <b>Peace</b> & Co", "Rosa <b>Peace</b> & Co"},
        {"<i>Viola</i>\r\n\r\nwas not found.", "<i>Viola</i>\n\nwas not found."},
        {"0  /  0", "0  /  0"},
        {"A &amp; B", "A &amp; B"},
        {"Replace the file?\r\n\r\n/tmp/a<b>.txt", "Replace the file?\n\n/tmp/a<b>.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownMessageText(c.text), c.shown) << c.text;
}

}  // namespace
