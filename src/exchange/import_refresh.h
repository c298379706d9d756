// What the program shows again after a data import changed the open database.
#pragma once

// After an import: refills the lookup combos of each lookup table that gained or changed rows;
// when plants were written or deleted reloads the record sets; then every subsystem's refresh
// after an import (the selector's results, the references panel, the picture library) with what
// the counters say; then shows the plant again when plants changed (the Selected set when the
// selector made it again, the Listed set is not shown again), and the lookup maintenance panel's
// table.
void RefreshAfterImport();
