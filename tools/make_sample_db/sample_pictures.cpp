// The sample pictures: photographs from installed Debian packages, read at build time and stored
// in the sample database's picture libraries (1 and 2) or written as linked files (3).
#include "sample_data.h"

#include "codecs/codecs.h"
#include "database/database_connections.h"
#include "platform/text_utf8.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// Quality of a cropped photograph's JPEG.
constexpr int CropQuality = 88;

// Reads the whole file at `path` into `bytes`. Returns 1, or 0 when it cannot be read.
int ReadFileBytes(const std::string& path, std::vector<unsigned char>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return 0;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return bytes.empty() ? 0 : 1;
}

// Cuts the part "WxH+X+Y" out of the picture in `bytes` and encodes it as a JPEG in place of
// `bytes`. Returns 1, or 0 with the reason in `error`.
int CropPicture(std::vector<unsigned char>& bytes, const std::string& crop, std::string& error)
{
    int w = 0, h = 0, x = 0, y = 0;
    codecs::Picture picture;
    if (std::sscanf(crop.c_str(), "%dx%d+%d+%d", &w, &h, &x, &y) != 4 || w <= 0 || h <= 0 || x < 0 || y < 0) {
        error = "the crop \"" + crop + "\" is not WxH+X+Y";
        return 0;
    }
    if (!codecs::DecodePicture(bytes.data(), bytes.size(), picture) || x + w > picture.width || y + h > picture.height) {
        error = "the crop \"" + crop + "\" does not lie inside the picture";
        return 0;
    }
    const int line = picture.width * codecs::PictureBytesPerPixel;
    const std::uint8_t* corner = picture.pixels.get() + static_cast<size_t>(y) * line + static_cast<size_t>(x) * codecs::PictureBytesPerPixel;
    std::vector<std::uint8_t> jpeg;
    if (!codecs::EncodeJpeg(corner, w, h, line, CropQuality, jpeg)) {
        error = "the crop could not be encoded";
        return 0;
    }
    bytes.assign(jpeg.begin(), jpeg.end());
    return 1;
}

// Writes the linked file of plant `name` under `folder` and returns its path, or "" when it
// cannot be written.
std::string WriteLinkedFile(const std::string& folder, const std::string& name, const std::vector<unsigned char>& bytes)
{
    const fs::path dir = fs::path(folder) / platform::LowerCase(platform::LeftCodePoints(name, 1));
    std::error_code failed;
    fs::create_directories(dir, failed);
    const fs::path file = dir / (name + ".jpg");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return out ? file.string() : std::string();
}

// Stores one row of pictures.tsv. Returns 1, or 0 with the reason in `error`.
int WriteSamplePicture(int connection, const SampleRow& row, const SampleData& data, std::string& error)
{
    const long long library = SampleRowValue(row, "Library").integer;
    const std::string name = SampleRowValue(row, "Name").text;
    const std::string source = SampleRowValue(row, "Source").text;
    const std::string crop = SampleRowValue(row, "Crop").text;
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(source, bytes)) {
        error = "pictures.tsv: " + source + " cannot be read (scripts/install-deps.sh installs its package)";
        return 0;
    }
    if (!crop.empty() && !CropPicture(bytes, crop, error)) {
        error = "pictures.tsv: " + source + ": " + error;
        return 0;
    }
    codecs::PictureInfo info;
    if (!codecs::ReadPictureInfo(bytes.data(), bytes.size(), info)) {
        error = "pictures.tsv: " + source + " is no picture";
        return 0;
    }
    std::string path = source;
    if (library == 3) {
        path = WriteLinkedFile(data.linkedPictureFolder, name, bytes);
        if (path.empty()) {
            error = "pictures.tsv: the linked file of " + name + " cannot be written";
            return 0;
        }
    }
    const std::string n = std::to_string(library);
    BindDatabaseText(connection, 0, name);
    BindDatabaseInteger(connection, 1, info.width);
    BindDatabaseInteger(connection, 2, info.height);
    BindDatabaseInteger(connection, 3, static_cast<long long>(bytes.size()));
    BindDatabaseText(connection, 4, path);
    BindDatabaseText(connection, 5, SampleRowValue(row, "Caption").text);
    BindDatabaseText(connection, 6, SampleRowValue(row, "Photo").text);
    BindDatabaseText(connection, 7, SampleRowValue(row, "PicNote").text);
    BindDatabaseInteger(connection, 8, data.release);
    if (!RunDatabaseUpdate(connection, "INSERT INTO PictureLib" + n +
                                           " (Name, picwidth, picheight, filesize, path, Caption, Photo, PicNote, Upd, [When])"
                                           " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, datetime('now'));")) {
        error = "PictureLib" + n + ": " + DatabaseErrorText(connection);
        return 0;
    }
    if (library == 3)
        return 1;
    BindDatabaseBlob(connection, 0, bytes);
    if (!RunDatabaseUpdate(connection, "INSERT INTO PicBlob" + n + " (Counter, Picture) VALUES (last_insert_rowid(), ?);")) {
        error = "PicBlob" + n + ": " + DatabaseErrorText(connection);
        return 0;
    }
    return 1;
}

}  // namespace

int WriteSamplePictures(int connection, const SampleData& data, std::string& error)
{
    for (const SampleRow& row : data.pictures)
        if (!WriteSamplePicture(connection, row, data, error))
            return 0;
    return 1;
}
