// The plant data of the sample main database as read from the text files of data/sample/, and
// the steps of the build-time tool that writes it into a new main database file.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Kinds of a sample value.
constexpr int SampleValueText = 0;
constexpr int SampleValueInteger = 1;
constexpr int SampleValueReal = 2;
constexpr int SampleValueNull = 3;

// One value for one column.
struct SampleValue {
    int kind = SampleValueNull;
    std::string text;
    long long integer = 0;
    double real = 0.0;
};

// One row for one table: its columns and values, in the order they are written.
using SampleRow = std::vector<std::pair<std::string, SampleValue>>;

// Everything the sample database holds besides what `CreateDatabaseFile` puts into a new file.
struct SampleData {
    long long release = 0;               // DBRelease of the control row and Upd of every row
    std::string currentPlantName;        // Current_PlantName of the control row
    std::string currentListName;         // Current_List of the control row
    std::vector<SampleRow> families;     // Plant_Family
    std::vector<SampleRow> plantTypes;   // Plant_Type
    std::vector<SampleRow> growthHabits; // Shape
    std::vector<SampleRow> leafShapes;   // Leaf
    std::vector<SampleRow> originAreas;  // OriginArea
    std::vector<SampleRow> colours;      // Colour
    std::vector<SampleRow> plants;       // Plant_Master
    std::vector<SampleRow> listNames;    // Plant_List_Name
    std::vector<SampleRow> listEntries;  // Plant_List
    // pictures.tsv: Library, Name, Source (a photograph of an installed Debian package), Crop
    // ("WxH+X+Y" or null), Caption, Photo, PicNote.
    std::vector<SampleRow> pictures;
    std::string linkedPictureFolder;     // where the files of library 3 are written, ending in "/"
};

// Reads and checks all files of the sample data folder `folder` into `data`: the lookup tables,
// the plant blocks of plants/*.txt (lookup names turned into ids, codes into numbers), the plant
// lists and the control values. Returns 1 when everything was read and every reference resolves;
// 0 otherwise, with one line per fault (file, line and what is wrong) in `errors`.
int ReadSampleData(const std::string& folder, SampleData& data, std::vector<std::string>& errors);

// Writes `data` into the new, empty main database file open as `connection`, inside one
// transaction, every value bound as a "?" parameter; also sets the control row. Returns 1 when
// every row was written and committed; 0 after a failure (rolled back, the reason in `error`).
int WriteSampleData(int connection, const SampleData& data, std::string& error);

// Stores the sample pictures of `data` on `connection` (whose picture libraries exist): the bytes
// of libraries 1 and 2 in their data tables, the files of library 3 written under
// `data.linkedPictureFolder` in a folder named by the plant's first letter in lower case. A
// photograph is stored as its package ships it, or cut to its crop and encoded as a JPEG. Returns
// 1, or 0 with the reason in `error`.
int WriteSamplePictures(int connection, const SampleData& data, std::string& error);

// The value of column `column` in `row`, or a null value when the row has no such column.
SampleValue SampleRowValue(const SampleRow& row, const std::string& column);
