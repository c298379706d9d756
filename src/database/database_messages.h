// How the database code shows its messages without any window code of its own: the frame hands
// a reporter here at start-up (SetDatabaseFailureReporter), and the database code passes each
// message to it with its kind, title and text. Without a reporter the message goes to stderr.
#pragma once

#include <string>

// Kinds of database message (`kind` of ReportDatabaseMessage).
constexpr int DatabaseMessageFailedStatement = 0;  // a statement failed: OK button, no icon
constexpr int DatabaseMessageError = 1;            // a file could not be made or used: OK, error icon
constexpr int DatabaseMessageQuestion = 2;         // a Yes/No question, question icon

// Shows one message and returns 1 when the user answered Yes to a question, 0 otherwise.
using DatabaseFailureReporter = int (*)(int kind, const std::string& title, const std::string& text);

// Makes `reporter` the one that shows the messages of the database code; null forgets it.
void SetDatabaseFailureReporter(DatabaseFailureReporter reporter);

// Passes the message to the installed reporter and returns its answer (1 for Yes). Without a
// reporter the title and text are written to stderr and the answer is 0 (No).
int ReportDatabaseMessage(int kind, const std::string& title, const std::string& text);
