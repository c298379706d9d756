// Writing encoded JPEG pictures to files, through a temporary file beside the target that is
// renamed into place only when it is complete.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "codecs/codecs.h"

namespace codecs {

namespace {

// The mode of a new picture file when no earlier file of that name exists.
constexpr mode_t NewPictureFileMode = 0644;

// Writes all of `bytes` to the open file `fd`. Returns 1, or 0 on a write error.
int WriteAll(int fd, const std::vector<std::uint8_t>& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return 0;
        written += static_cast<std::size_t>(n);
    }
    return 1;
}

// Writes `bytes` to `path` through a temporary file in the same folder, keeping the mode of an
// earlier file of that name. Returns 1, or 0 when any step fails (the temporary file is removed).
int WriteFileReplacing(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return 0;
    struct stat existing {};
    const mode_t mode = ::stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777)
                                                               : NewPictureFileMode;
    int result = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) ? 1 : 0;
    if (::close(fd) != 0)
        result = 0;
    if (result && std::rename(temporary.c_str(), path.c_str()) != 0)
        result = 0;
    if (!result)
        ::unlink(temporary.c_str());
    return result;
}

}  // namespace

int SaveJpegFile(const std::string& path, const std::uint8_t* pixels, int width, int height,
                 int bytesPerLine, int quality)
{
    std::vector<std::uint8_t> jpeg;
    if (path.empty() || !EncodeJpeg(pixels, width, height, bytesPerLine, quality, jpeg))
        return 0;
    return WriteFileReplacing(path, jpeg);
}

int SaveJpegFile(const std::string& path, const Picture& picture, int quality)
{
    return SaveJpegFile(path, picture.pixels.get(), picture.width, picture.height,
                        picture.width * PictureBytesPerPixel, quality);
}

}  // namespace codecs
