// Requesters: message boxes, open and save file, folder and colour choosers.
// In the programs they are modal dialogs; in tests each one takes its answer from a script
// that the test sets up, and records what it was asked, so tests can check the texts shown.
#pragma once

#include <string>
#include <vector>

namespace runtime {

// Buttons of a message requester (low bits of the flags).
constexpr int MessageButtonsOk = 0x0;
constexpr int MessageButtonsOkCancel = 0x1;
constexpr int MessageButtonsYesNoCancel = 0x3;
constexpr int MessageButtonsYesNo = 0x4;
constexpr int MessageButtonsMask = 0xF;

// Icon of a message requester (added to the buttons).
constexpr int MessageIconNone = 0x00;
constexpr int MessageIconError = 0x10;
constexpr int MessageIconQuestion = 0x20;
constexpr int MessageIconWarning = 0x30;
constexpr int MessageIconInformation = 0x40;
constexpr int MessageIconMask = 0xF0;

// Results of a message requester.
constexpr int MessageResultOk = 1;
constexpr int MessageResultCancel = 2;
constexpr int MessageResultYes = 6;
constexpr int MessageResultNo = 7;

// Shows a modal message box with `title` (may be empty), `text` (lines split by "\r\n" or "\n")
// and the buttons and icon of `flags`. Works before any window exists. Returns the button chosen
// (MessageResult…); closing the box counts as Cancel, or as No/OK where there is no Cancel.
int MessageRequester(const std::string& title, const std::string& text, int flags = 0);

// Asks for an existing file to open. `startPath` is a file or folder (relative to the current
// folder when relative); `filter` is "Description|*.a;*.b|Description|*.c" and `filterIndex`
// the pattern chosen first (0 based). Returns the full path, or "" when cancelled.
std::string OpenFileRequester(const std::string& title, const std::string& startPath,
                              const std::string& filter, int filterIndex = 0);

// Flags of SaveFileRequester.
constexpr int SaveFileNoReplaceQuestion = 0x1;  // an existing file is taken without the requester's
                                                // own question (the caller decides about it)

// Asks for a file name to save to, with the same arguments. No extension is added; the requester
// asks before an existing file is chosen unless `flags` holds SaveFileNoReplaceQuestion.
// Returns the full path, or "" when cancelled.
std::string SaveFileRequester(const std::string& title, const std::string& startPath,
                              const std::string& filter, int filterIndex = 0, int flags = 0);

// Asks for a colour, starting at `colour` (COLORREF 0x00BBGGRR). Returns the chosen COLORREF,
// or -1 when cancelled.
int ColorRequester(int colour);

// The index of the filter pattern chosen in the last file requester (0 based).
int SelectedFilePattern();

// ---- Scripted answers, for tests ----

// What a requester was asked.
struct RequesterCall {
    std::string kind;    // "message", "open", "save", "path", "colour", "print"
    std::string title;
    std::string text;    // message text; start path for file and path requesters
    std::string filter;  // file requesters only
    int flags = 0;       // message flags; start colour for the colour requester
    bool asksToReplace = false;  // save requester: it asks itself before an existing file is taken
};

// Turns scripting on: from now on every requester takes the next scripted answer instead of
// showing a dialog, and records its call. A requester with no answer left records the call,
// reports a test failure (see SetRequesterFailureHandler) and returns the cancel result.
void StartRequesterScript();

// Turns scripting off (or back to its default, see SetRequesterScriptDefault) and forgets the
// answers and calls.
void StopRequesterScript();

// Sets whether scripting is on when no script was started (test programs turn it on, so that a
// requester nobody scripted fails the test instead of waiting for a person), and the failure
// handler used while no other is set. Turns scripting to that default now, forgetting answers.
void SetRequesterScriptDefault(bool on, void (*failure)(const RequesterCall& call));

// Queues the answer for the next requester: a message result, a path, or a colour as text
// ("-1" for cancel). Answers are taken in order, whatever the kind of requester.
void ScriptRequesterAnswer(int messageResultOrColour);
void ScriptRequesterAnswer(const std::string& path);

// The calls recorded since scripting was started, oldest first.
const std::vector<RequesterCall>& RecordedRequesterCalls();

// Answers that were scripted and not yet taken.
int PendingRequesterAnswers();

// Called when a scripted requester finds no answer; tests set it to fail the test (with none set,
// the default handler of SetRequesterScriptDefault, else one that prints the call to stderr and
// aborts the process).
void SetRequesterFailureHandler(void (*handler)(const RequesterCall& call));

// True while scripting is on.
bool IsRequesterScripted();

}  // namespace runtime
