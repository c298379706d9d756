// The extract window (window 6): what to copy (the plants changed by the user or those of a
// list, with pictures, references, lists and journals as chosen), the output file, Start, the
// progress bar and the result texts.
#pragma once

#include "exchange/extract_job.h"

// Opens the extract window over the main window (which is disabled while it is open): the
// user's own plants chosen, pictures, references and lists checked, the journals clear, Start
// disabled until an output file is chosen. Nothing happens when it cannot be opened.
void OpenExtractWindow();

// The Browse button: asks for the output file (".gvb2" added to a name without that extension
// while the first pattern is chosen; the requester asks nothing about an existing file, which the
// extract asks about when it makes the file); one of the program's open files is refused with a
// message and the window stays as it was; otherwise the path is shown and Start is usable.
void ChooseExtractTargetFile();

// The two options: the list box is usable only while the plants of a list are chosen.
void ChooseExtractPlants();

// The Close button and the close box: the main window is usable again and the window closes.
void CloseExtractWindow();

// What the controls of the open extract window choose.
ExtractSelection ChosenExtractSelection();

// The rows of the extract window in the menu, control and window dispatch.
void AddExtractWindowRows();
