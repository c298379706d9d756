// The subsystems of Florivane2, listed once in the order their hooks run.
#pragma once

// Makes the program's subsystems (frame, main window, lookup tables, plant records) the list
// whose hooks the frame and the main window run.
void UseProgramSubsystems();
