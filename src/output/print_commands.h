// The print and print-preview commands: the print selection window (window 21), the print job,
// and the preview window (window 20) with its page turning, zoom and resizing. Called from the
// menu and toolbar commands and the rows of windows 20 and 21.
#pragma once

// Handler of Print (`preview` 0) and Print Preview (`preview` 1): goes straight to the data sheet
// when no other subject is on screen, otherwise opens the print selection window.
void OpenPrintSelectionWindow(int preview);
void OpenPrintCommand();
void OpenPrintPreviewCommand();

// Continue of the print selection window: prints or previews the chosen subject.
void ConfirmPrintSelection();

// Cancel and the close box of the print selection window.
void CancelPrintSelection();

// Prints the job's subject (after the print requester; cancelling it does nothing) or opens the
// preview at page 1. The preview draws at the same scale and in the same proportions as the
// chosen printer's page, so its lines and pages break as the paper's do.
void RunPrintJob();

// The preview's Print button: prints the subject shown, leaving the preview open.
void PrintFromPreview();

// Shows the preview page `step` (1 or -1) pages on; nothing on page 1 going back.
void TurnPrintPreviewPage(int step);
void ShowNextPreviewPage();
void ShowPreviousPreviewPage();

// Zooms the preview page by `factor` (over 1 larger), within the size limits.
void ZoomPrintPreview(float factor);
void ZoomPreviewIn();
void ZoomPreviewOut();

// A click on the preview page: the left button zooms in, the right one out.
void ClickPreviewPage();

// Places the page and its shadows in the resized preview window; nothing is redrawn.
void ResizePrintPreview();

// Close and the close box of the preview window.
void ClosePrintPreview();
