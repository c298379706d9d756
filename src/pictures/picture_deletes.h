// Deleting the pictures of a plant, with a journal row in Pic_Deletes for each.
#pragma once

#include <cstdint>
#include <string>

// Deletes every picture of plant `name` in each available library, in one transaction: each is
// journalled in Pic_Deletes (its Counter, library, name, Upd and date), then its picture bytes
// (libraries 1 and 2) and its row go. Returns 1, or 0 after a rollback with `error` set (nothing
// is deleted then).
int DeletePlantPictures(const std::string& name, std::string& error);

// After plant record `name` was deleted: when the plant showed thumbnails, asks whether its
// pictures go too and on Yes deletes them; a failure is told once and keeps every picture.
void OfferToDeletePlantPictures(const std::string& name);

// Inside an open transaction: journals picture `counter` of `library` in Pic_Deletes (its
// Counter, library, name, Upd and date, taken from its row) and deletes its row and, for
// libraries 1 and 2, its bytes. Returns 1, or 0 with `error` set (the caller rolls back); a
// picture already gone is 0 as well.
int JournalAndDeletePicture(int library, std::int64_t counter, std::string& error);

// The Delete command on the picture maintenance view: after the user agrees, journals and
// deletes the picture shown in one transaction, closes a picture window that shows it, and shows
// the picture before it (or the new first one); the counts and thumbnails follow. A failed
// statement is told once and keeps the picture and the journal as they were.
void DeleteCurrentPicture();
