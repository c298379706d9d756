// The numbered fonts of the font table that the start-up loads, the scratch image that drawings
// are made on before they are copied where they are shown, and the options window's swatch.
#pragma once

// ---- Images ----
constexpr int ImageScratch = 0;
constexpr int ImageConfigBackColour = 30;  // the swatch of the options window

// ---- Fonts of the font table (font 10 is never loaded) ----
constexpr int FontMarlett12 = 0;
constexpr int FontArial7 = 1;
constexpr int FontArial8Bold = 2;
constexpr int FontArial10Bold = 3;
constexpr int FontArial12Bold = 4;
constexpr int FontArial16Bold = 5;
constexpr int FontSmall7 = 6;
constexpr int FontSmall7Bold = 7;
constexpr int FontTahoma7Bold = 8;
constexpr int FontTahoma8 = 9;
constexpr int FontTahoma9 = 11;
constexpr int FontTahoma10 = 12;
constexpr int FontTahoma10Bold = 13;
constexpr int FontVerdana8 = 14;
constexpr int FontVerdana8Bold = 15;
constexpr int FontVerdana9 = 16;
constexpr int FontVerdana9Edit = 17;
constexpr int FontVerdana9Bold = 18;
constexpr int FontVerdana10 = 19;
