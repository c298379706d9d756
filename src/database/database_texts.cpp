// The text source of the database code's messages.
#include "database/database_texts.h"

namespace {

DatabaseTextLookup textLookup = nullptr;

}  // namespace

void SetDatabaseTextLookup(DatabaseTextLookup lookup)
{
    textLookup = lookup;
}

std::string DatabaseText(const std::string& group, const std::string& key)
{
    return textLookup ? textLookup(group, key) : key;
}
