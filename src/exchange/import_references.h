// The import step that merges the source's references into the open database.
#pragma once

// Adds the source's references that the open database lacks (same plant name, type and target,
// compared exactly) and updates the comment, release and date of the others under `mode`. One
// transaction; ImportCounts.ReferenceRows counts the rows written once it committed. A source
// without references imports nothing; Cancel in the question undoes the step; a failed write is
// told to the user and undoes the step.
void ImportReferences(int mode);
