// Numbered fonts, the mapping of Windows face names to installed faces, and text measuring.
#include "runtime/fonts.h"

#include "runtime/application.h"
#include "runtime/graphics_objects.h"
#include "runtime/numbers.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>

#include <cmath>
#include <map>

namespace runtime {

namespace {

// Keeps fonts under program-chosen or automatic numbers and measures text with them. LoadFont
// turns a face name into an installed family through ResolveFontFace, fixes the size in pixels and
// stores the QFont in the one registry, where FontObject and the measuring calls find it. The
// first face lookup also registers font files from this folder, so their names resolve ahead of
// the built-in substitutions.
const char* const WineFontFolder = "/usr/share/wine/fonts/";

struct FontRegistry {
    std::map<int, QFont> fonts;
    // Only counts up, so a freed automatic number is not handed out again.
    int nextFree = FirstFreeNumber;
    int defaultControlFont = -1;
    bool wineFacesTried = false;
    std::map<std::string, std::string> registeredFaces;  // lower-case Windows face -> family
};

FontRegistry& Fonts()
{
    static FontRegistry registry;
    return registry;
}

std::string Lower(const std::string& text)
{
    return QString::fromUtf8(text.c_str()).toLower().toUtf8().toStdString();
}

// Registers the faces that fontconfig does not offer (they lie in Wine's font folder) once.
void RegisterWineFaces()
{
    FontRegistry& r = Fonts();
    if (r.wineFacesTried)
        return;
    // Set before the attempts, so missing files are not tried again on later lookups.
    r.wineFacesTried = true;
    const struct { const char* face; const char* file; } faces[] = {
        {"tahoma", "tahoma.ttf"},
        {"tahoma", "tahomabd.ttf"},
        {"marlett", "marlett.ttf"},
        {"small fonts", "small_fonts.ttf"},
    };
    for (const auto& f : faces) {
        // A file that cannot be registered leaves no entry, and its face goes through the later
        // steps of ResolveFontFace. Both Tahoma rows share one key, so the last one that succeeds
        // supplies the family name, while both files stay registered with Qt.
        const std::string family = RegisterFontFile(std::string(WineFontFolder) + f.file);
        if (!family.empty())
            r.registeredFaces[f.face] = family;
    }
}

}  // namespace

// An inch has 72 points and 96 pixels here: 9 points give 12 pixels, and 10 points give 13.33,
// rounded to 13. The minimum of 1 covers tiny sizes, as QFont needs a pixel size above zero.
int PointsToPixels(double points)
{
    return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

std::string RegisterFontFile(const std::string& path)
{
    EnsureApplication();
    const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(path.c_str()));
    if (id < 0)
        return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? std::string() : families.first().toUtf8().toStdString();
}

// The order decides the result: registered faces first, then the fixed substitutions, then an
// installed family of that name. "Arial" therefore gives Liberation Sans even where a real Arial
// is installed.
std::string ResolveFontFace(const std::string& face)
{
    EnsureApplication();
    RegisterWineFaces();
    const std::string key = Lower(face);
    const auto registered = Fonts().registeredFaces.find(key);
    if (registered != Fonts().registeredFaces.end())
        return registered->second;
    if (key == "arial" || key == "ms sans serif" || key == "microsoft sans serif")
        return "Liberation Sans";
    if (key == "times new roman" || key == "times")
        return "Liberation Serif";
    if (key == "courier new" || key == "courier")
        return "Liberation Mono";
    if (key == "verdana")
        return "DejaVu Sans";
    const QString family = QString::fromUtf8(face.c_str());
    if (!face.empty() && QFontDatabase::hasFamily(family))
        return face;
    return "Liberation Sans";
}

int LoadFont(int number, const std::string& face, double points, int flags)
{
    if (points <= 0)
        return 0;
    EnsureApplication();
    QFont font(QString::fromUtf8(ResolveFontFace(face).c_str()));
    // A size in pixels keeps Qt from scaling the font by the output's own resolution, as it would
    // a size in points.
    font.setPixelSize(PointsToPixels(points));
    font.setBold(flags & FontBold);
    font.setItalic(flags & FontItalic);
    font.setUnderline(flags & FontUnderline);
    font.setStyleStrategy(QFont::PreferDefault);
    FontRegistry& r = Fonts();
    const int result = number == FreeNumber ? r.nextFree++ : number;
    r.fonts[result] = font;
    return number == FreeNumber ? result : 1;
}

int FreeFont(int number)
{
    return Fonts().fonts.erase(number) ? 1 : 0;
}

int IsFont(int number)
{
    return Fonts().fonts.count(number) ? 1 : 0;
}

// The pointer refers into the map and lasts until that font is freed. Loading other fonts does not
// move it, and reloading the same number changes the font it points to.
const QFont* FontObject(int number)
{
    const auto it = Fonts().fonts.find(number);
    return it == Fonts().fonts.end() ? nullptr : &it->second;
}

void SetDefaultControlFont(int number)
{
    Fonts().defaultControlFont = number;
}

int DefaultControlFont()
{
    return Fonts().defaultControlFont;
}

QFont DefaultControlQFont()
{
    EnsureApplication();
    // If the chosen font was never set or has since been freed, the lookup fails and the
    // application's default font is used.
    if (const QFont* font = FontObject(Fonts().defaultControlFont))
        return *font;
    return QFont();
}

int TextWidthInFont(int number, const std::string& text)
{
    const QFont* font = number == -1 ? nullptr : FontObject(number);
    if (number != -1 && !font)
        return 0;
    const QFontMetrics metrics(font ? *font : DefaultControlQFont());
    // This is the advance, the distance to where following text would start, not the extent of the
    // inked pixels.
    return metrics.horizontalAdvance(QString::fromUtf8(text.c_str()));
}

int TextHeightInFont(int number, const std::string& text)
{
    const QFont* font = number == -1 ? nullptr : FontObject(number);
    if (number != -1 && !font)
        return 0;
    (void)text;
    const QFontMetrics metrics(font ? *font : DefaultControlQFont());
    // The font's line height, so empty text and text with line breaks give the same result as a
    // single line.
    return metrics.height();
}

}  // namespace runtime
