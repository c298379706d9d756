// The message boxes of the database code: the frame installs them at start-up so that the
// database layer, which has no window code, can show its failures and questions.
#pragma once

// Makes the database code show its messages as message boxes (SetDatabaseFailureReporter).
void InstallDatabaseFailureReporter();
