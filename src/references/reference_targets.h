// Opening the target of a reference from the references panel: a jump to another plant record,
// a file opened with the program the desktop associates with it, or a web page in the browser.
#pragma once

#include <string>

// The address opened for a web target: `target` with "http://" put in front unless its first
// four characters are "http" in any letter case.
std::string WebAddressOfTarget(const std::string& target);

// Hands the file `target` to the desktop's opener as one absolute path ("\" read as "/", a
// relative path taken in the program folder), started without a shell. A file that would run as
// a program (an executable or a desktop launcher) is opened only after the user agrees. Returns
// 1 when the opener was started, 0 otherwise: a file that nothing opens (missing, or no opener
// that can run) is told once with the text `FileOpenErr` of group `Msg` naming the file; the
// user's refusal shows nothing more.
int OpenFileTarget(const std::string& target);

// Opens the target of the row selected in the references panel, by its type: "Florivane:"
// shows the plant of that name from all records (refused with a message while a record is being
// added or edited; a name that no plant has does nothing); File opens the file
// (OpenFileTarget); Web opens the address (WebAddressOfTarget, then OpenWebAddress, which tells
// the user when nothing can open it); other types do nothing. The
// target is taken without its leading and trailing blanks. Returns 1 when no reference row was
// selected, else 0.
int OpenReferenceTarget();
