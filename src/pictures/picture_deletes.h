// Deleting the pictures of a plant, with a journal row in Pic_Deletes for each.
#pragma once

#include <string>

// Deletes every picture of plant `name` in each available library, in one transaction: each is
// journalled in Pic_Deletes (its Counter, library, name, Upd and date), then its picture bytes
// (libraries 1 and 2) and its row go. Returns 1, or 0 after a rollback with `error` set (nothing
// is deleted then).
int DeletePlantPictures(const std::string& name, std::string& error);

// After plant record `name` was deleted: when the plant showed thumbnails, asks whether its
// pictures go too and on Yes deletes them; a failure is told once and keeps every picture.
void OfferToDeletePlantPictures(const std::string& name);
