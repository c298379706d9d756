// Numbered images over the toolkit's image type; decoding goes through the project's codecs.
#include "runtime/images.h"

#include "runtime/application.h"
#include "runtime/graphics_objects.h"
#include "runtime/numbers.h"

#include "codecs/codecs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

#include <map>

namespace runtime {

namespace {

// The largest image the runtime makes, in pixels (a print preview page at high zoom is the
// largest the program asks for).
constexpr int64_t MaximumImagePixels = 120'000'000;

// The map keeps an entry's address stable while other entries come and go, which the pointers from
// ImageObject rely on. nextFree only moves forward, so a number handed out for FreeNumber is not
// handed out again after FreeImage.
struct ImageRegistry {
    std::map<int, QImage> images;
    int nextFree = FirstFreeNumber;
};

ImageRegistry& Images()
{
    static ImageRegistry registry;
    return registry;
}

bool SizeAllowed(int width, int height)
{
    // The product is taken in 64 bits because it can exceed an int: 50000 x 50000 is
    // 2,500,000,000, which is refused here instead of wrapping round. 12000 x 10000 is exactly
    // 120,000,000 and still passes.
    return width > 0 && height > 0 && int64_t(width) * height <= MaximumImagePixels;
}

QImage::Format FormatForDepth(int depth)
{
    return depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

// Brings a decoded or pasted picture to one of the two formats the runtime works in.
QImage Normalised(const QImage& image)
{
    // A picture already in a working format is returned as a shared QImage, without copying
    // pixels.
    if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied)
        return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

// QImage calls this when the last image sharing the buffer is gone. The cast is needed because
// delete[] must see the element type the array was made with.
void FreePictureBuffer(void* buffer)
{
    delete[] static_cast<std::uint8_t*>(buffer);
}

// Turns a decoded picture into the runtime's image, taking over its pixel memory.
QImage ImageFromPicture(codecs::Picture& picture)
{
    // Ownership leaves the picture here, so its destructor no longer frees the pixels; the cleanup
    // function given to `view` does.
    std::uint8_t* pixels = picture.pixels.release();
    const QImage view(pixels, picture.width, picture.height, picture.width * codecs::PictureBytesPerPixel,
                      picture.hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32,
                      FreePictureBuffer, pixels);
    // Decoded alpha is straight, while the runtime works with premultiplied colour: a channel of
    // 200 at alpha 128 becomes about 100. The conversion makes a new buffer and the decoded one
    // goes with `view`; without alpha the returned image keeps using the decoded buffer.
    return picture.hasAlpha ? view.convertToFormat(QImage::Format_ARGB32_Premultiplied) : view;
}

// The pixels of `image` as opaque B, G, R, x rows for the JPEG encoder.
QImage OpaqueForEncoding(const QImage& image)
{
    return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// A non-null `data` selects decoding from memory and `path` is ignored; a null `data` selects the
// file and `size` is ignored. Failure gives a null image, which StoreImage turns into 0.
QImage DecodePictureImage(const void* data, size_t size, const std::string& path, int wantWidth, int wantHeight)
{
    codecs::Picture picture;
    const int decoded = data ? codecs::DecodePicture(static_cast<const std::uint8_t*>(data), size, picture, wantWidth,
                                                     wantHeight)
                             : codecs::LoadPictureFile(path, picture, wantWidth, wantHeight);
    return decoded ? Normalised(ImageFromPicture(picture)) : QImage();
}

QImage ResizedImage(const QImage& image, int width, int height, bool smooth)
{
    if (image.isNull() || !SizeAllowed(width, height))
        return QImage();
    return Normalised(image.scaled(width, height, Qt::IgnoreAspectRatio,
                                   smooth ? Qt::SmoothTransformation : Qt::FastTransformation));
}

// The pointer leads into the registry and holds until this number is freed. Storing under the same
// number again assigns to the same QImage, so the pointer then shows the new picture.
QImage* ImageObject(int number)
{
    const auto it = Images().images.find(number);
    return it == Images().images.end() ? nullptr : &it->second;
}

int StoreImage(int number, QImage image)
{
    // Leaving before anything changes means a failed decode neither replaces the picture already
    // under `number` nor uses up a free number.
    if (image.isNull())
        return 0;
    ImageRegistry& r = Images();
    const int result = number == FreeNumber ? r.nextFree++ : number;
    r.images[result] = Normalised(image);
    return number == FreeNumber ? result : 1;
}

int CreateImage(int number, int width, int height, int depth, int background)
{
    if (!SizeAllowed(width, height))
        return 0;
    // A depth other than 32 counts as 24.
    const int bits = depth == 32 ? 32 : 24;
    QImage image(width, height, FormatForDepth(bits));
    // QImage is null when its pixel memory cannot be allocated.
    if (image.isNull())
        return 0;
    // The low byte of a COLORREF is red: 0xFF8000 gives red 0, green 128, blue 255. With 24 bits
    // ImageTransparent takes the else branch, where the masks turn -1 into 255, 255, 255, which is
    // white.
    if (background == ImageTransparent && bits == 32)
        image.fill(Qt::transparent);
    else
        image.fill(QColor(background & 0xFF, (background >> 8) & 0xFF, (background >> 16) & 0xFF));
    return StoreImage(number, image);
}

int FreeImage(int number)
{
    return Images().images.erase(number) ? 1 : 0;
}

int IsImage(int number)
{
    return Images().images.count(number) ? 1 : 0;
}

int ImageWidth(int number)
{
    const QImage* image = ImageObject(number);
    return image ? image->width() : 0;
}

int ImageHeight(int number)
{
    const QImage* image = ImageObject(number);
    return image ? image->height() : 0;
}

int ImageDepth(int number)
{
    const QImage* image = ImageObject(number);
    if (!image)
        return 0;
    return image->hasAlphaChannel() ? 32 : 24;
}

int CopyImage(int source, int number)
{
    const QImage* image = ImageObject(source);
    if (!image)
        return 0;
    return StoreImage(number, image->copy());
}

int GrabImage(int source, int number, int x, int y, int width, int height)
{
    const QImage* image = ImageObject(source);
    if (!image || !SizeAllowed(width, height))
        return 0;
    // Only the size is checked, since the rectangle may stick out of the source: 10 x 10 at (-5,
    // -5) gives a 10 x 10 image whose lower right 5 x 5 pixels come from the source's top left
    // corner.
    return StoreImage(number, image->copy(x, y, width, height));
}

int ResizeImage(int number, int width, int height, bool smooth)
{
    QImage* image = ImageObject(number);
    // The size is tested before the assignment because ResizedImage answers a refused size with a
    // null image, which would overwrite the picture.
    if (!image || !SizeAllowed(width, height))
        return 0;
    *image = ResizedImage(*image, width, height, smooth);
    return 1;
}

int LoadImage(int number, const std::string& path, int wantWidth, int wantHeight)
{
    return StoreImage(number, DecodePictureImage(nullptr, 0, path, wantWidth, wantHeight));
}

int CatchImage(int number, const void* data, size_t size, int wantWidth, int wantHeight)
{
    // Null must stop here, because DecodePictureImage would take it as a request to load from a
    // path.
    if (!data)
        return 0;
    return StoreImage(number, DecodePictureImage(data, size, std::string(), wantWidth, wantHeight));
}

std::vector<uint8_t> EncodeImageJpeg(int number, int quality)
{
    std::vector<uint8_t> jpeg;
    const QImage* image = ImageObject(number);
    if (!image)
        return jpeg;
    // The local keeps the converted pixels alive while the encoder reads them through constBits().
    const QImage opaque = OpaqueForEncoding(*image);
    if (!codecs::EncodeJpeg(opaque.constBits(), opaque.width(), opaque.height(),
                            static_cast<int>(opaque.bytesPerLine()), quality, jpeg))
        jpeg.clear();
    return jpeg;
}

int SaveImage(int number, const std::string& path, int quality)
{
    const QImage* image = ImageObject(number);
    if (!image)
        return 0;
    const QImage opaque = OpaqueForEncoding(*image);
    return codecs::SaveJpegFile(path, opaque.constBits(), opaque.width(), opaque.height(),
                                static_cast<int>(opaque.bytesPerLine()), quality);
}

int JpegQualityFromScale(int scale)
{
    // Values outside the scale are clamped first: -3 gives 10 and 15 gives 100.
    return 10 + std::clamp(scale, 0, 10) * 9;
}

int SetClipboardImage(int number)
{
    const QImage* image = ImageObject(number);
    if (!image)
        return 0;
    // The clipboard belongs to the application object, so that must exist first.
    EnsureApplication();
    QGuiApplication::clipboard()->setImage(*image);
    return 1;
}

int GetClipboardImage(int number)
{
    EnsureApplication();
    // A picture file's bytes offered by another program (on X11 the clipboard owner offers a type
    // such as image/png) go through the program's own decoders.
    if (const QMimeData* offered = QGuiApplication::clipboard()->mimeData()) {
        // The types are tried in this order. One that is offered but does not decode makes
        // CatchImage return 0, and the loop goes on to the next, ending at the clipboard's own
        // image below.
        for (const char* type : {"image/png", "image/jpeg", "image/bmp", "image/tiff", "image/jp2", "image/x-tga"}) {
            if (!offered->hasFormat(type))
                continue;
            const QByteArray bytes = offered->data(type);
            if (const int made = CatchImage(number, bytes.constData(), static_cast<size_t>(bytes.size())))
                return made;
        }
    }
    const QImage image = QGuiApplication::clipboard()->image();
    // This image did not pass through CreateImage, so the pixel limit is applied here.
    if (image.isNull() || !SizeAllowed(image.width(), image.height()))
        return 0;
    return StoreImage(number, image);
}

void ClearClipboard()
{
    EnsureApplication();
    QGuiApplication::clipboard()->clear();
}

}  // namespace runtime
