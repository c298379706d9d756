// What the tab bar needs of the outside world while it lays out, draws and handles input: the
// canvas (drawing, size), text measures in the bar's font, posting events, the mouse cursor and
// the clipboard. The control installs the runtime's services; tests install their own.
#pragma once

#include <cstdint>
#include <string>

// Mouse cursor shapes a bar sets on its canvas.
constexpr int TabBarCursorDefault = 0;
constexpr int TabBarCursorIBeam = 1;

struct TabBarServiceTable {
    // Starts drawing on canvas `control`: 1, or 0 when it cannot be drawn on now.
    int (*StartCanvasDrawing)(int control) = nullptr;
    void (*StopCanvasDrawing)() = nullptr;
    int (*CanvasWidth)(int control) = nullptr;
    int (*CanvasHeight)(int control) = nullptr;
    // Sets the canvas size; called with drawing stopped.
    void (*ResizeCanvas)(int control, int width, int height) = nullptr;
    // Width of `text`, and the text height of "|", in runtime font `font` (-1: default).
    int (*TextWidth)(int font, const std::string& text) = nullptr;
    int (*TextHeight)(int font) = nullptr;
    // Queues a control event of `type` with `data` for `control` of `window`.
    void (*PostEvent)(int window, int control, int type, std::int64_t data) = nullptr;
    void (*SetCursor)(int control, int shape) = nullptr;
    std::string (*GetClipboardText)() = nullptr;
    void (*SetClipboardText)(const std::string& text) = nullptr;
};

// The services in use (the runtime's, once a bar has been created through the control).
extern TabBarServiceTable TabBarServices;
