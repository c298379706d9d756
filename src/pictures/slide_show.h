// The slide show: a black full-screen window showing the pictures of one library at their stored
// size, one at a time, with a control window for stepping, auto-play, the library, the scope (all
// pictures or those of the active plant list's plants), the speed and a find by plant name.
// Started by the slide-show menu item and button; the event loop runs its handlers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The state of the running slide show.
struct SlideShowStateRecord {
    std::int64_t SlideCount = 0;             // number of slides in SlideIds
    std::int64_t SlideListedOnly = 0;        // 1: only pictures of the active list's plants
    std::int64_t SlideLibrary = 1;           // the library shown, 1 to 3
    std::int64_t SlidesSinceTimerStart = 0;  // slides shown since auto-play was last (re)started
    std::int64_t SlideIndex = 0;             // index of the current slide in SlideIds
    std::int64_t SlideTimer = 0;             // auto-play timer running: backward, forward, or 0
};

extern SlideShowStateRecord SlideShowState;

// The Counter values of the slides in show order (one element while no show runs).
extern std::vector<std::int64_t> SlideIds;

// The hits of the last find by name in the show (one element after a reset) and the one shown.
extern std::vector<std::int64_t> FoundSlideIds;
extern std::int64_t FoundSlideIndex;

// Steps of ShowSlide besides 1 (next), -1 (previous) and 0 (the current slide again).
constexpr int SlideStepLast = 100;
constexpr int SlideStepFirst = -100;

// The speed bar's range and start position.
constexpr int SlideSpeedSlowest = 0;
constexpr int SlideSpeedFastest = 30;
constexpr int SlideSpeedStart = 15;

// The auto-play interval in milliseconds for speed bar position `speed`: 6300 - 200 x speed.
int SlideTimerInterval(int speed);

// The index a step of `step` moves to from `index` in a show of `count` slides; it never leaves
// 0 .. count - 1 and never wraps round.
std::int64_t SteppedSlideIndex(std::int64_t index, std::int64_t count, int step);

// The query that lists the slides of `library`: all its pictures in name order, or with
// `listedOnly` those of the plants of the list bound as the first parameter (a plant entered
// twice in the list gives its pictures twice).
std::string SlideScopeQuery(int library, int listedOnly);

// Fills SlideIds and SlideCount from the scope's query for SlideLibrary and SlideListedOnly.
// Returns the count, -1 when the query fails or breaks off part-way (no slides then).
std::int64_t LoadSlides();

// Hides the main window's menu bar, button panel and work area, closes the picture windows,
// hides the find and options windows, and opens the show on the first available library with
// all pictures, speed 15 and the first slide. With no library available the user sees the
// no-library message and the show closes again.
void OpenSlideShowWindows();

// Steps the show by `step` (1, -1, SlideStepLast, SlideStepFirst; 0 shows the current slide
// again) and shows the slide. With no slides the user sees the no-pictures message; a linked
// file that cannot be read stops auto-play and shows the open-failure message on an empty slide.
void ShowSlide(int step);

// Takes the library of the chosen option, stops auto-play and shows its first slide.
void SelectSlideShowLibrary();

// The scope buttons: `control` is the all-pictures or the in-list button. A change of scope
// reloads the slides and shows the first; auto-play keeps running.
void SetSlideShowScope(int control);

// Starts auto-play with `timer` (backward or forward) at the speed bar's interval.
void StartSlideShowTimer(int timer);

// Stops auto-play.
void StopSlideShowTimer();

// Restarts the running auto-play timer with the speed bar's interval; nothing while stopped.
void SetSlideShowSpeed();

// A tick of auto-play timer `timer`: one step, or a stop at the end it runs towards.
void AdvanceSlideShow(int timer);

// Switches the control window between the full panel and its top row of buttons.
void ToggleSlideShowPanel();

// Keeps the control window inside the show, flush against an edge it comes within 15 pixels of.
void KeepSlideShowControlsInside();

// Shows the plant of the current slide in the default view and closes the show. While a record
// is edited the user is told that finding is locked and the plant shown stays.
void ShowPlantOfSlide();

// Closes the show and brings back the menu bar, button panel, work area and options window.
void CloseSlideShow();

// Decodes the slide that the next step in the show's direction will show (timer of window 23).
void DecodeNextSlideAhead();

// The find row of the control window: opens it for typing a plant name.
void StartSlideFind();

// Shows the first slide whose plant name starts with the typed text, then the next such slide.
// No hit: a message naming the text; a hit outside the show: a message and the show stays.
void FindSlideByName();

// Return in the control window: the find, only while the find text has the focus.
void FindSlideOnReturn();

// Closes the find row: the field shows the slide's plant name again and the hits are dropped.
void ResetSlideShowFind();

// The find text was edited: the next find starts a new search.
void RestartSlideFind();

// 1 while the slide show is open, else 0.
int IsSlideShowOpen();

// The number of the image shown as the current slide (0 when none); the benchmark and tests read it.
int CurrentSlideImage();
