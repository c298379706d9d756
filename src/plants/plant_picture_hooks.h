// What the pictures attach to the plant records, so that the record commands reach the picture
// maintenance view without knowing it: the Add, Edit, save/delete and browsing commands while
// that view is current, and the refresh of the view after a plant was renamed. The pictures set
// the hooks when they start on the main window; each is null until then.
#pragma once

struct PlantPictureHooksRecord {
    // The Add command on the picture maintenance view: starts or ends adding a picture.
    void (*addCommand)() = nullptr;
    // The Edit command on the picture maintenance view: starts or cancels editing the picture.
    void (*editCommand)() = nullptr;
    // The save/delete command on the picture maintenance view while no plant is added or edited:
    // saves the picture being added or edited, else deletes the picture shown.
    void (*saveOrDeleteCommand)() = nullptr;
    // The browsing commands on the picture maintenance view: step 1, -1, 100 or -100.
    void (*browseCommand)(int step) = nullptr;
    // A plant rename was saved (its pictures carry the new name): the view shows its picture again.
    void (*plantRenamed)() = nullptr;
};

extern PlantPictureHooksRecord PlantPictureHooks;
