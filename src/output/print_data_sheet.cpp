// The printed data sheet: reads the data view's fields and tick images and the first two
// thumbnails of the plant shown, and draws them inside the rendering frame.
#include "output/print_data_sheet.h"

#include "frame/control_helpers.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "output/print_job.h"
#include "pictures/picture_libraries.h"
#include "pictures/picture_state.h"
#include "plants/plant_units.h"
#include "plants/plants_numbers.h"
#include "runtime/controls.h"
#include "runtime/images.h"
#include "platform/text_utf8.h"
#include "runtime/requesters.h"

#include <cmath>

namespace {

// Units of the values the data view shows: sizes in metres, temperatures in degrees Celsius.
const char* const kShownSizeUnit = " m.";
const char* const kShownTemperatureUnit = "°C";

// The library whose pictures are linked files.
constexpr int kLinkLibrary = 3;

// The text of a data view field.
std::string Field(int control)
{
    return runtime::GetControlText(control);
}

// 1 when the data view's tick image `control` shows the ticked image.
int Ticked(int control)
{
    return runtime::GetControlImage(control) == ImageTickOn ? 1 : 0;
}

// A label of group PM with ":".
std::string Label(const std::string& key)
{
    return LookupText("PM", key) + ":";
}

// A label of group PM capitalised, with ":".
std::string CapitalLabel(const std::string& key)
{
    return UppercaseFirstChar(LookupText("PM", key)) + ":";
}

// Adds `item` to the ", "-joined `list`.
void AddItem(std::string& list, const std::string& item)
{
    if (item.empty())
        return;
    if (!list.empty())
        list += ", ";
    list += item;
}

// Adds the PM text `key` to `list` when tick image `tick` is ticked.
void AddTicked(std::string& list, int tick, const std::string& key)
{
    if (Ticked(tick))
        AddItem(list, LookupText("PM", key));
}

// The plant type list: the type field, the leaf habit, then the ticked properties.
std::string PlantTypeList()
{
    std::string list = Field(ControlDataPlantType);
    if (Ticked(ControlDataEvergreenTick)) {
        AddItem(list, LookupText("PM", "evergreen") + (Ticked(ControlDataSemiEvergreenTick) ? " or semi-evergreen" : ""));
    } else if (Ticked(ControlDataSemiEvergreenTick)) {
        AddItem(list, LookupText("PM", "semi-evergreen"));
    } else {
        const std::string deciduous = LookupText("PM", "deciduous");
        if (!platform::TrimBlanks(deciduous).empty())
            AddItem(list, deciduous);
    }
    AddTicked(list, ControlDataScentedTick, "scented or aromatic");
    AddTicked(list, ControlDataPoisonousTick, "poisonous");
    AddTicked(list, ControlDataSpinyTick, "spiny");
    AddTicked(list, ControlDataInvasiveTick, "invasive");
    AddTicked(list, ControlDataEdibleTick, "edible");
    AddTicked(list, ControlDataMedicinalTick, "medicinal");
    return list;
}

// The growth habit list.
std::string HabitList()
{
    std::string list = Field(ControlDataGrowthHabit);
    AddTicked(list, ControlDataGroundCoverTick, "ground cover");
    return list;
}

// The position list.
std::string PositionList()
{
    std::string list;
    if (Ticked(ControlDataFullSunTick))
        AddItem(list, "full sun");
    AddTicked(list, ControlDataPartShadeTick, "part shade");
    AddTicked(list, ControlDataShadeTick, "shade");
    AddTicked(list, ControlDataCoastalTick, "coastal");
    AddTicked(list, ControlDataVeryTolerantTick, "verytolerant");
    return list;
}

// The soil list.
std::string SoilList()
{
    std::string list;
    AddTicked(list, ControlDataDrySoilTick, "dry");
    AddTicked(list, ControlDataMoistSoilTick, "moist");
    AddTicked(list, ControlDataWetSoilTick, "wetorwaterlogged");
    AddTicked(list, ControlDataClaySoilTick, "clay");
    AddTicked(list, ControlDataSandySoilTick, "sandy");
    return list;
}

// One part of a parts line: an italic label (may be empty) and a value in the normal font.
struct LinePart {
    std::string label;
    std::string value;
};

// Draws `parts` one after the other from `x` at `y`, ",  " between them.
void DrawParts(int x, int y, const std::vector<LinePart>& parts)
{
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SelectPrintFont(PrintFontNormal);
        if (i > 0)
            x = DrawPrintText(x, y, ",  ");
        if (!parts[i].label.empty()) {
            SelectPrintFont(PrintFontItalic);
            x = DrawPrintText(x, y, parts[i].label);
            SelectPrintFont(PrintFontNormal);
        }
        x = DrawPrintText(x, y, parts[i].value);
    }
    SelectPrintFont(PrintFontNormal);
}

// The colour parts: each colour field that is not empty, with its italic label.
std::vector<LinePart> ColourParts()
{
    std::vector<LinePart> parts;
    const struct { int control; const char* key; } colours[] = {
        {ControlDataLeafColour, "leaf"}, {ControlDataFlowerColour, "flower"},
        {ControlDataFruitColour, "fruit"}, {ControlDataStemColour, "stem"}};
    for (const auto& colour : colours)
        if (!Field(colour.control).empty())
            parts.push_back({Label(colour.key), Field(colour.control)});
    return parts;
}

// The soil pH parts.
std::vector<LinePart> PhParts()
{
    std::vector<LinePart> parts;
    if (!Field(ControlDataPhPreference).empty())
        parts.push_back({Label("preference"), Field(ControlDataPhPreference)});
    if (!Field(ControlDataPhTolerance).empty())
        parts.push_back({Label("tolerance"), Field(ControlDataPhTolerance)});
    return parts;
}

// The hardiness parts.
std::vector<LinePart> HardinessParts()
{
    std::vector<LinePart> parts;
    if (!Field(ControlDataMinTemp).empty())
        parts.push_back({"", LookupText("PM", "minimum") + " " + Field(ControlDataMinTemp) + kShownTemperatureUnit});
    if (!Field(ControlDataZoneFrom).empty()) {
        std::string zone = LookupText("PM", "zone") + " " + Field(ControlDataZoneFrom);
        if (!Field(ControlDataZoneTo).empty())
            zone += " " + LookupText("PM", "to") + " " + Field(ControlDataZoneTo);
        parts.push_back({"", zone});
    }
    return parts;
}

// `text` with every `from` replaced by `to`.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    if (from.empty())
        return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The imperial form of a shown metres text with the foot and inch signs.
std::string ImperialSign(const std::string& shown, const std::string& decimalSeparator)
{
    const std::string words = FormatLengthImperial(static_cast<float>(ReadShownNumber(shown, decimalSeparator)));
    return ReplaceAll(ReplaceAll(words, LookupText("PM", "ins"), "\""), LookupText("PM", "ft"), "'");
}

// One picture of the sheet: its decoded image (0 when none) and its caption.
struct SheetPicture {
    int image = 0;
    PrintPictureBox size;
    std::string caption;
};

// Reads thumbnail `entry`'s picture. A linked file that is there but does not decode is told
// once per job; a missing file or an unreadable stored picture leaves the place empty.
SheetPicture ReadSheetPicture(const PictureItem& entry)
{
    SheetPicture picture;
    picture.caption = entry.Caption;
    picture.size = {static_cast<int>(entry.Width), static_cast<int>(entry.Height)};
    PictureSource source;
    const std::string linked = entry.Library == kLinkLibrary ? LinkedPicturePath(entry.FilePath) : std::string();
    if (ReadPictureSource(static_cast<int>(entry.Library), entry.Counter, linked, source) != 1)
        return picture;
    picture.image = DecodePictureSource(source);
    if (!picture.image) {
        if (entry.Library == kLinkLibrary && !PrintJob.PictureErrorShown) {
            PrintJob.PictureErrorShown = 1;
            runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "PicReadError"), runtime::MessageIconError);
        }
        return picture;
    }
    if (picture.size.width <= 0 || picture.size.height <= 0)
        picture.size = {runtime::ImageWidth(picture.image), runtime::ImageHeight(picture.image)};
    return picture;
}

// Draws the label at the label column and, when `value` is not empty, the value wrapped at the
// value column. Returns the y after the value's last line, or -1 when the preview page is done.
int DrawWrappedLine(int y, const std::string& label, const std::string& value)
{
    const int m = PrintJob.PageMargin;
    DrawPrintText(m, y, label);
    if (value.empty())
        return y;
    return DrawWrappedText(PrintUnits(180) + m, y, value, PrintJob.PageWidth - 2 * m - PrintUnits(180), PrintUnits(20),
                           0x000000, 0xFFFFFF);
}

// Draws the characteristic lines from `y`. Returns the y after them, or -1 when the preview
// page is done.
int DrawCharacteristics(int y)
{
    const int m = PrintJob.PageMargin;
    const int valueX = static_cast<int>(std::lround(m + 180 * static_cast<double>(PrintJob.PrintScale)));
    auto next = [&](int lineY, double units) { return static_cast<int>(std::lround(lineY + units * PrintJob.PrintScale)); };
    auto oneLine = [&](const std::string& label, const std::string& value) {
        DrawPrintText(m, y, label);
        if (!value.empty())
            DrawPrintText(valueX, y, value);
        y = next(y, 20);
    };
    auto partsLine = [&](const std::string& label, const std::vector<LinePart>& parts) {
        DrawPrintText(m, y, label);
        DrawParts(valueX, y, parts);
        y = next(y, 20);
    };
    if ((y = DrawWrappedLine(y, Label("CommonName"), Field(ControlDataCommonName))) < 0)
        return -1;
    y = next(y, 20);
    if ((y = DrawWrappedLine(y, Label("Synonyms"), Field(ControlDataSynonyms))) < 0)
        return -1;
    y = next(y, 20);
    oneLine(Label("PlantFamily"), Field(ControlDataFamily));
    if ((y = DrawWrappedLine(y, Label("PlantType"), PlantTypeList())) < 0)
        return -1;
    y = next(y, 20);
    oneLine(Label("SeasonOfInterest"), Field(ControlDataSeason));
    partsLine(UppercaseFirstChar(LookupText("Colour", "colour")) + ":", ColourParts());
    const std::string height = Field(ControlDataHeight);
    const std::string width = Field(ControlDataWidth);
    if (!height.empty() || !width.empty()) {
        std::string words;
        if (!height.empty())
            words = LookupText("PM", "height");
        if (!width.empty())
            words += (words.empty() ? "" : " x ") + LookupText("PM", "width");
        oneLine(UppercaseFirstChar(words) + ":",
                FormatDataSheetSize(height, width, SessionState.DecimalSeparator, static_cast<int>(ConfigSettings.ConvShow)));
    }
    oneLine(CapitalLabel("growth rate"), Field(ControlDataGrowthRate));
    oneLine(CapitalLabel("growth habit"), HabitList());
    oneLine(Label("Position"), PositionList());
    oneLine("Soil:", SoilList());
    partsLine(Label("SoilPH"), PhParts());
    partsLine(Label("Hardiness"), HardinessParts());
    oneLine(CapitalLabel("origin"), Field(ControlDataOrigin));
    return next(y, 20);
}

// Draws the first two pictures of the plant from `y`, moving them to a new page when the
// tallest does not fit above the bottom margin. Returns the y after them, or -1 when the preview
// page is done.
int DrawSheetPictures(int y)
{
    const int m = PrintJob.PageMargin;
    std::vector<SheetPicture> pictures;
    for (std::int64_t i = 0; i < 2 && i <= PictureState.LastThumbnail && i < static_cast<std::int64_t>(Thumbnails.size()); ++i)
        pictures.push_back(ReadSheetPicture(Thumbnails[static_cast<std::size_t>(i)]));
    std::vector<PrintPictureBox> sizes;
    for (const SheetPicture& picture : pictures)
        sizes.push_back(picture.size);
    const std::vector<PrintPictureBox> boxes =
        FitDataSheetPictures((PrintJob.PageWidth - 3 * m) / 2, (PrintJob.PageHeight - 2 * m) / 3, sizes);
    int tallest = 0;
    for (const PrintPictureBox& box : boxes)
        tallest = std::max(tallest, box.height);
    int result = y;
    if (tallest > 0 && y + tallest > PrintJob.PageHeight - m) {
        if (!PrintNextPage())
            result = -1;
        y = m;
    }
    int x = m;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (result >= 0 && pictures[i].image && boxes[i].width > 0)
            runtime::DrawImage(pictures[i].image, x, y, boxes[i].width, boxes[i].height);
        if (result >= 0 && !pictures[i].caption.empty())
            DrawPrintText(x, static_cast<int>(std::lround(y + boxes[i].height + 20 * PrintJob.PrintScale)), pictures[i].caption);
        if (pictures[i].image)
            runtime::FreeImage(pictures[i].image);
        x += boxes[i].width + m;
    }
    if (result < 0)
        return -1;
    return static_cast<int>(std::lround(y + 40 * PrintJob.PrintScale + tallest));
}

// Draws the five headed notes from `y`. Returns 1 when they ended, 0 when the preview page is done.
int DrawSheetNotes(int y)
{
    const int m = PrintJob.PageMargin;
    const struct { int control; std::string label; } notes[] = {
        {ControlDataDescription, CapitalLabel("description")},
        {ControlDataCultivation, CapitalLabel("cultivation")},
        {ControlDataPropagation, CapitalLabel("propagation")},
        {ControlDataDesignUse, Label("DesignUseNotes")},
        {ControlDataOtherNotes, CapitalLabel("other notes")},
    };
    const int count = static_cast<int>(std::size(notes));
    for (int i = 0; i < count; ++i) {
        SelectPrintFont(PrintFontBold);
        DrawPrintText(m, y, notes[i].label);
        SelectPrintFont(PrintFontNormal);
        y = static_cast<int>(std::lround(y + 20 * PrintJob.PrintScale));
        y = DrawWrappedText(m, y, Field(notes[i].control), PrintJob.PageWidth - 2 * m, PrintUnits(20), 0x000000, 0xFFFFFF);
        if (y < 0)
            return 0;
        if (i == count - 1)
            break;
        y = static_cast<int>(std::lround(y + 40 * PrintJob.PrintScale));
        if (y > static_cast<int>(std::lround(PrintJob.PageHeight - m - 60 * PrintJob.PrintScale))) {
            if (!PrintNextPage())
                return 0;
            y = m;
        }
    }
    return 1;
}

// Draws the sheet after the frame's start. Returns 1 when it ended, 0 when the preview page is done.
int DrawDataSheet()
{
    const int m = PrintJob.PageMargin;
    SelectPrintFont(PrintFontTitle);
    int y = DrawWrappedText(m, m, SessionState.CurrentPlantName, PrintJob.PageWidth - 2 * m, PrintUnits(30), 0x000000, 0xFFFFFF);
    if (y < 0)
        return 0;
    SelectPrintFont(PrintFontNormal);
    y = static_cast<int>(std::lround(y + 50 * PrintJob.PrintScale));
    if ((y = DrawCharacteristics(y)) < 0)
        return 0;
    if ((y = DrawSheetPictures(y)) < 0)
        return 0;
    return DrawSheetNotes(y);
}

}  // namespace

std::vector<PrintPictureBox> FitDataSheetPictures(int columnWidth, int maxHeight, const std::vector<PrintPictureBox>& sizes)
{
    std::vector<PrintPictureBox> boxes;
    int firstWidth = columnWidth;
    for (std::size_t i = 0; i < sizes.size() && i < 2; ++i) {
        if (sizes[i].width <= 0 || sizes[i].height <= 0) {
            boxes.push_back({});
            continue;
        }
        int w = columnWidth;
        if (i == 1 && firstWidth < columnWidth)
            w = 2 * columnWidth - firstWidth;
        const float ratio = static_cast<float>(sizes[i].height) / static_cast<float>(sizes[i].width);
        int h = static_cast<int>(std::lround(w * ratio));
        if (h > maxHeight) {
            h = maxHeight;
            w = static_cast<int>(std::lround(maxHeight / ratio));
        }
        if (i == 0)
            firstWidth = w;
        boxes.push_back({w, h});
    }
    return boxes;
}

std::string FormatDataSheetSize(const std::string& height, const std::string& width, const std::string& decimalSeparator,
                                int showImperial)
{
    if (height.empty() && width.empty())
        return {};
    std::string metric = height;
    std::string imperial = height.empty() ? std::string() : ImperialSign(height, decimalSeparator);
    if (!width.empty()) {
        metric += (metric.empty() ? "" : " x ") + width;
        imperial += (imperial.empty() ? "" : " x ") + ImperialSign(width, decimalSeparator);
    }
    std::string text = metric + kShownSizeUnit;
    if (showImperial)
        text += "  (" + imperial + ")";
    return text;
}

void PrintPlantDataSheet()
{
    if (!BeginPrintRendering())
        return;
    EndPrintRendering(DrawDataSheet());
}
