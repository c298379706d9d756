// Times the printed pages on Qt's offscreen platform: one preview page of a plant list drawn
// onto a page image of the size a maximised preview has on a 1280 x 1024 desktop (page 1, and
// page 5, which draws pages 1 to 4 first), and a plant list of 100 pages written to a PDF file
// at 300 dots per inch through the program's print job; and, as the reference, a bare QPdfWriter
// drawing the same names on as many A4 pages at 300 dots per inch, in the same fonts, with Qt's
// own word wrap and the same title, header, rule and footer. Prints the median, fastest and
// slowest of the runs in milliseconds.
// Usage: bench_print_pages [runs]   (QT_QPA_PLATFORM=offscreen when unset)
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "lists/lists_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "output/output_numbers.h"
#include "output/print_job.h"
#include "runtime/application.h"
#include "runtime/control_items.h"
#include "runtime/fonts.h"
#include "runtime/graphics_objects.h"
#include "runtime/controls.h"
#include "runtime/images.h"
#include "runtime/print_pages.h"
#include "runtime/windows.h"

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRect>
#include <QString>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// The page image of a maximised preview on a desktop of 1280 x 1024.
constexpr int PreviewWidth = 643;
constexpr int PreviewHeight = 910;

// The list of the PDF job: plant names, some long enough to wrap.
std::vector<std::string> PlantNames(int count)
{
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        std::string name = "Rhododendron yakushimanum 'Bench " + std::to_string(i) + "'";
        if (i % 5 == 0)
            name += " x Rhododendron degronianum subsp. heptamerum var. kyomaruense 'Golden Torch' gx";
        names.push_back(name);
    }
    return names;
}

// Runs `work` `runs` times; prints the median, fastest and slowest in milliseconds under `what`.
void Time(const char* what, int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("%-52s median %9.1f ms  fastest %9.1f ms  slowest %9.1f ms  (%d runs)\n", what, times[times.size() / 2],
                times.front(), times.back(), runs);
}

// The reference: `names` drawn with a bare QPdfWriter on A4 pages at 300 dots per inch to `path`,
// `rowsPerPage` names a page, each wrapped by Qt over the text width in the print face at the
// program's text size, the title on the first page, and a header line, a rule and "Page n" on
// every page. Returns the pages.
int WritePdfWithQt(const std::string& path, const std::vector<std::string>& names, int rowsPerPage)
{
    QPdfWriter writer(QString::fromStdString(path));
    writer.setResolution(300);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    const int width = writer.width(), height = writer.height();
    const int margin = width * 17 / 210;
    const double scale = static_cast<double>(width) / PrintLayoutWidth;
    QFont font(QString::fromStdString(runtime::ResolveFontFace("times new roman")));
    font.setPixelSize(runtime::PointsToPixels(std::round(11 * scale)));
    painter.setFont(font);
    const int lineSpacing = painter.fontMetrics().lineSpacing();
    QFont title = font;
    title.setPixelSize(runtime::PointsToPixels(std::round(20 * scale)));
    title.setBold(true);
    const QString header = QStringLiteral("Marrowick Florivane  2024-01-01 12:00:00");
    int pages = 0;
    int y = margin;
    for (std::size_t row = 0; row < names.size(); ++row) {
        if (row % static_cast<std::size_t>(rowsPerPage) == 0) {
            if (pages > 0) {
                painter.drawText(QRect(margin, height - margin, width - 2 * margin, margin), Qt::AlignRight,
                                 QStringLiteral("Page ") + QString::number(pages));
                writer.newPage();
            }
            ++pages;
            painter.drawText(QRect(margin, margin * 4 / 10, width - 2 * margin, margin), Qt::AlignRight, header);
            painter.fillRect(margin, margin * 4 / 10 + static_cast<int>(20 * scale), width - 2 * margin,
                             static_cast<int>(2 * scale), Qt::black);
            y = margin;
        }
        if (row == 0) {
            painter.setFont(title);
            painter.drawText(QRect(margin, margin, width - 2 * margin, margin), Qt::AlignLeft, QStringLiteral("Bench"));
            painter.setFont(font);
            y = margin + static_cast<int>(50 * scale);
        }
        const QRect box(margin, y, width - 2 * margin, height - margin - y);
        QRect used;
        painter.drawText(box, Qt::TextWordWrap, QString::fromStdString(names[row]), &used);
        y += used.height() - lineSpacing + static_cast<int>(25 * scale);
    }
    painter.drawText(QRect(margin, height - margin, width - 2 * margin, margin), Qt::AlignRight,
                     QStringLiteral("Page ") + QString::number(pages));
    painter.end();
    return pages;
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    runtime::EnsureApplication();
    ResetProgramState();
    LoadLanguage("");
    runtime::OpenWindow(WindowMain, 0, 0, 400, 300, "bench", runtime::WindowInvisible);
    runtime::UseWindowControls(WindowMain);
    runtime::CreateListView(ControlListPlants, 0, 0, 300, 200);
    runtime::CloseControlList();
    SessionState.CurrentListName = "Bench";
    PrintJob.PrintSubject = PrintSubjectListSimple;

    // The preview pages.
    runtime::SetControlItemRows(ControlListPlants, PlantNames(400));
    runtime::CreateImage(ImagePreviewPage, PreviewWidth, PreviewHeight);
    auto preview = [](int page) {
        PrintJob.PrintPreview = 1;
        PrintJob.PreviewPage = page;
        PrintJob.PrintOutput = runtime::ImageOutput(ImagePreviewPage);
        PrintJob.PrintScale = static_cast<float>(PreviewWidth) / PrintLayoutWidth;
        RenderPrintSubject();
    };
    Time("preview page 1 of a plant list", runs, [&] { preview(1); });
    Time("preview page 5 of a plant list (pages 1 to 5 drawn)", runs, [&] { preview(5); });

    // A list of 100 pages to a PDF file.
    const std::string pdf = (std::filesystem::temp_directory_path() / ("bench_print_" + std::to_string(getpid()) + ".pdf")).string();
    int rowsPerPage = 0;
    {
        runtime::SetControlItemRows(ControlListPlants, PlantNames(1000));
        runtime::SelectPdfPrinter(pdf);
        PrintJob.PrintPreview = 0;
        PrintJob.PrintScale = static_cast<float>(runtime::PrinterPageWidth()) / PrintLayoutWidth;
        runtime::StartPrintJob("bench");
        PrintJob.PrintOutput = runtime::PrinterOutput();
        RenderPrintSubject();
        runtime::StopPrintJob();
        rowsPerPage = 1000 / PrintJob.PageNumber;
    }
    runtime::SetControlItemRows(ControlListPlants, PlantNames(rowsPerPage * 100));
    int pages = 0;
    Time("plant list of about 100 pages to a PDF file", runs, [&] {
        runtime::SelectPdfPrinter(pdf);
        PrintJob.PrintPreview = 0;
        PrintJob.PrintScale = static_cast<float>(runtime::PrinterPageWidth()) / PrintLayoutWidth;
        runtime::StartPrintJob("bench");
        PrintJob.PrintOutput = runtime::PrinterOutput();
        RenderPrintSubject();
        runtime::StopPrintJob();
        pages = PrintJob.PageNumber;
    });
    std::printf("the PDF job had %d pages of %d rows, %lld bytes\n", pages, rowsPerPage * 100,
                static_cast<long long>(std::filesystem::file_size(pdf)));
    const std::vector<std::string> names = PlantNames(rowsPerPage * 100);
    int referencePages = 0;
    Time("the same names by a bare QPdfWriter", runs, [&] { referencePages = WritePdfWithQt(pdf, names, rowsPerPage); });
    std::printf("the bare QPdfWriter wrote %d pages, %lld bytes\n", referencePages,
                static_cast<long long>(std::filesystem::file_size(pdf)));
    std::filesystem::remove(pdf);
    runtime::CloseWindow(WindowMain);
    return 0;
}
