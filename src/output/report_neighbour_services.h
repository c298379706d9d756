// What the report takes from the plant lists, the selector and the picture libraries, each in one
// function of its own here: the active list's name, the rowids of the selector's results and the
// file that a linked picture is read from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The name of the active plant list, or "" when no list is active.
std::string ReportActiveListName();

// The Plant_Master rowids of the selector's results, in their order; empty when the selector has
// found nothing.
std::vector<std::int64_t> ReportSelectedRowIds();

// The file that a picture of the link library whose record holds `storedPath` is read from: the
// picture libraries' own lookup (in portable mode the program folder's "PicLib3" folder first),
// a relative path taken from the program folder.
std::string ReportLinkedPictureFile(const std::string& storedPath);
