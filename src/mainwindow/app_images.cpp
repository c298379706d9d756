#include "mainwindow/app_images.h"

#include "builtin_pictures.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "runtime/drawing.h"
#include "runtime/images.h"

namespace {

// The icons, in the order they are made, with the built-in picture each is decoded from.
struct BuiltinIcon {
    int image;
    const char* fileName;
};

constexpr BuiltinIcon kIcons[] = {
    {ImageCloseIcons, "close_icons.png"},     {ImageIconAdd, "add.png"},
    {ImageIconDelete, "delete.png"},          {ImageIconEdit, "edit.png"},
    {ImageIconReferences, "references.png"},  {ImageIconHelp, "help.png"},
    {ImageIconList, "list.png"},              {ImageIconPictures, "pictures.png"},
    {ImageIconSave, "save.png"},              {ImageIconSlideShow, "slideshow.png"},
    {ImageIconKeyvella, "keyvella.png"},      {ImageIconOptions, "options.png"},
    {ImageIconFind, "find.png"},              {ImageIconAddToList, "add_to_list.png"},
    {ImageCharPoisonous, "char_poisonous.png"}, {ImageCharScented, "char_scented.png"},
    {ImageCharSpiny, "char_spiny.png"},       {ImageCharEdible, "char_edible.png"},
    {ImageCharInvasive, "char_invasive.png"}, {ImageCharMedicinal, "char_medicinal.png"},
    {ImageLevel, "level.png"},                {ImageNavFirst, "nav_first.png"},
    {ImageNavPrevious, "nav_previous.png"},   {ImageNavNext, "nav_next.png"},
    {ImageNavLast, "nav_last.png"},           {ImageIconRunBack, "run_back.png"},
    {ImageIconRunForward, "run_forward.png"}, {ImageColourButton, "colour_button.png"},
    {ImageTabPlantPage, "tab_plant_page.png"}, {ImageTabDataView, "tab_data_view.png"},
    {ImageTabSelect, "tab_select.png"},
};

constexpr int TickFrameColour = 8421504;  // grey 128, 128, 128
constexpr int TickMarkColour = 31232;     // green 122
constexpr int SaveFaceColour = 65280;     // pure green
constexpr int FaceTextLimit = 64;         // widest text that keeps the bold face font

// One tick box into image `image`: the box, the tick mark when `ticked`, then the frame.
void DrawTickBox(int image, bool ticked)
{
    const int back = static_cast<int>(ConfigSettings.DataBackColour);
    runtime::CreateImage(image, 14, 14, 24, back);
    if (!runtime::StartDrawing(runtime::ImageOutput(image)))
        return;
    if (ticked) {
        runtime::DrawingMode(runtime::DrawingModeTransparent);
        runtime::DrawingFont(FontMarlett12);
        runtime::DrawText(-1, -1, "a", TickMarkColour, back);
    }
    runtime::DrawingMode(runtime::DrawingModeOutlined);
    runtime::Box(0, 0, 14, 14, TickFrameColour);
    runtime::StopDrawing();
}

// A 74 x 36 face filled with `colour` with the text `key` of group `Btn` centred at y 12 in
// the bold face font, or a smaller one when the text is wider than 64 pixels.
void DrawWordFace(int image, int colour, const char* key)
{
    runtime::CreateImage(image, 74, 36, 24, colour);
    if (!runtime::StartDrawing(runtime::ImageOutput(image)))
        return;
    const std::string text = LookupText("Btn", key);
    runtime::DrawingFont(FontVerdana8Bold);
    if (runtime::TextWidth(text) > FaceTextLimit)
        runtime::DrawingFont(FontSmall7Bold);
    if (runtime::TextWidth(text) > FaceTextLimit)
        runtime::DrawingFont(FontSmall7);
    runtime::DrawingMode(runtime::DrawingModeTransparent);
    runtime::DrawText((74 - runtime::TextWidth(text)) / 2, 12, text, 0, colour);
    runtime::StopDrawing();
}

// A 16 x 16 references mark on the button face colour: the half of image 62 that starts at
// `sourceX`, blended by its alpha.
void DrawReferencesMark(int image, int sourceX)
{
    runtime::CreateImage(image, 16, 16, 24, static_cast<int>(SessionState.ColourBtnFace));
    if (!runtime::StartDrawing(runtime::ImageOutput(image)))
        return;
    runtime::DrawingMode(runtime::DrawingModeAlphaBlend);
    runtime::DrawAlphaImage(ImageIconReferences, -sourceX, 0);
    runtime::StopDrawing();
}

}  // namespace

// Decodes one built-in picture into a numbered image.
int CatchBuiltinPicture(int number, const std::string& fileName)
{
    const EmbeddedFile* file = FindEmbeddedFile(fileName.c_str());
    if (file == nullptr)
        return -1;
    const int made = runtime::CatchImage(number, file->bytes, file->size);
    if (made == 0)
        return -1;
    return number == -1 ? made : number;
}

// Redraws images 11 and 10 in the current data background colour.
void DrawTickBoxImages()
{
    DrawTickBox(ImageTickOff, false);
    DrawTickBox(ImageTickOn, true);
}

// Makes every image of the main window's first table, in order.
void LoadAppImages()
{
    for (const BuiltinIcon& icon : kIcons)
        CatchBuiltinPicture(icon.image, icon.fileName);
    DrawTickBoxImages();
    DrawWordFace(ImageFaceCancel, static_cast<int>(ConfigSettings.DataBackColour), "CANCELBIG");
    DrawWordFace(ImageFaceSave, SaveFaceColour, "SAVEBIG");
    DrawReferencesMark(ImageRefsNone, 16);
    DrawReferencesMark(ImageRefsSome, 0);
}
