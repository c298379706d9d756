// The Fahrenheit entry window (window 3) beside the minimum-temperature fields of the data view's
// edit form and of the plant selector, the handlers of those fields and spins, the conversion
// tooltips of the temperature fields, and the minimum temperature that a hardiness zone gives.
// The fields and the window's spin set each other's texts without raising events, so an exchange
// settles after one round.
#pragma once

// A change of temperature field or spin `control` (the data view's entry or spin, the selector's
// entry or spin): a character that makes the text no number is refused with the "must be numeric"
// message and removed; otherwise the Fahrenheit value becomes the conversion tooltip (when those
// are on) and the spin of window 3 (when it is open), and an entry field's text is copied into its
// spin. An empty text clears the tooltip.
void CheckTemperatureEntry(int control);

// Opens window 3 below temperature field or spin `control` when the user enters temperatures in
// Fahrenheit, the window is not open and no one-shot skip flag is set (a set one is cleared
// instead). Its spin shows the Fahrenheit value of the field's text and gets the focus.
void OpenFahrenheitWindow(int control);

// A change or arrow of the spin of window 3: a character that makes its text no number, a
// malformed number or one outside -100 to 200 °F is refused with the numeric message and removed
// (the user's decimal separator, "." and "," are decimal points); then the Celsius value goes
// into the minimum-temperature spin and entry of the current view (both emptied when the spin is
// empty, both left as they are while only a sign or a point is typed), with the typed text as the
// entry's tooltip when conversion tooltips are on.
void ApplyFahrenheitEntry();

// The loop's entry for every event of temperature spin `control`: the first event after another
// control opens window 3; a change is checked; an arrow copies the spin's text into its entry
// field, checks it there, and gives that field the focus with its whole text selected.
void HandleTemperatureSpinEvent(int control);

// When the data view's minimum temperature is empty, sets it (spin and entry texts) to the lower
// limit, in whole degrees Celsius, of the hardiness zone the first zone spin stands at.
void FillMinTempFromZone();

// The close box of window 3: the next request to open an entry window is skipped, and the window
// closes.
void CloseFahrenheitEntryWindow(int window);
