// A picture library whose reads break off part-way: a view in place of its table, whose rowid
// column runs the main connection's function injected_read, which fails for one picture.
#pragma once

#include "database/database_connections.h"

#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace picturetest {

// Registers injected_read(counter) on the program's main connection: it gives back the counter,
// except for `failing`, where it fails with "injected read failure".
inline void RegisterInjectedRead(std::int64_t failing)
{
    static std::int64_t failingCounter = 0;
    failingCounter = failing;
    sqlite3_create_function(
        DatabaseHandle(DbMain), "injected_read", 1, SQLITE_UTF8, &failingCounter,
        [](sqlite3_context* context, int, sqlite3_value** values) {
            const sqlite3_int64 counter = sqlite3_value_int64(values[0]);
            if (counter == *static_cast<std::int64_t*>(sqlite3_user_data(context)))
                sqlite3_result_error(context, "injected read failure", -1);
            else
                sqlite3_result_int64(context, counter);
        },
        nullptr, nullptr);
}

// SQL that puts the view in place of PictureLib`library` (its rows stay in PictureLib`library`_Rows).
inline std::string UnreadableLibrarySql(int library)
{
    const std::string table = "PictureLib" + std::to_string(library);
    return "ALTER TABLE " + table + " RENAME TO " + table + "_Rows; CREATE VIEW " + table +
           " AS SELECT Counter, Name, picwidth, picheight, filesize, path, Caption, Photo, PicNote, Upd, [When],"
           " injected_read(Counter) AS rowid FROM " + table + "_Rows;";
}

}  // namespace picturetest
