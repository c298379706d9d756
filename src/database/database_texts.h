// How the database code finds the user-interface texts of its messages. The language text table
// lives above this layer; when it is built it hands its lookup here (SetDatabaseTextLookup), so
// the messages of this layer show the current language.
#pragma once

#include <string>

using DatabaseTextLookup = std::string (*)(const std::string& group, const std::string& key);

// Makes `lookup` the source of message texts; null forgets it.
void SetDatabaseTextLookup(DatabaseTextLookup lookup);

// The text of `key` in `group` from the registered lookup; without one, the key itself.
std::string DatabaseText(const std::string& group, const std::string& key);
