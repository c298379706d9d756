// Print jobs over the toolkit's printer: a PDF file or a system printer.
#include "runtime/print_pages.h"

#include "runtime/application.h"
#include "runtime/print_pages_internal.h"
#include "runtime/requesters_script.h"

#include <QPrintDialog>

#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <memory>

namespace runtime {

namespace {

struct PrintJob {
    std::unique_ptr<QPrinter> printer;
    std::unique_ptr<QPainter> painter;
};

PrintJob job;

QPageSize PageSizeOf(int pageSize)
{
    return QPageSize(pageSize == PageSizeLetter ? QPageSize::Letter : QPageSize::A4);
}

QPrinter& Printer()
{
    if (!job.printer) {
        EnsureApplication();
        job.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *job.printer;
}

}  // namespace

void SelectPdfPrinter(const std::string& path, int pageSize, bool landscape, int dotsPerInch)
{
    if (job.painter)
        return;
    EnsureApplication();
    job.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter& printer = *job.printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromUtf8(path.c_str()));
    printer.setResolution(dotsPerInch);
    printer.setPageSize(PageSizeOf(pageSize));
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setFullPage(false);
}

int PrintRequester()
{
    if (job.painter)
        return 0;
    if (IsRequesterScripted()) {
        int number = 0;
        std::string path;
        if (!TakeScriptedAnswer({"print", {}, {}, {}, 0}, number, path) || path.empty())
            return 0;
        SelectPdfPrinter(path);
        return 1;
    }
    QPrintDialog dialog(&Printer());
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

int StartPrintJob(const std::string& jobName)
{
    if (job.painter)
        return 0;
    QPrinter& printer = Printer();
    if (!printer.isValid())
        return 0;
    printer.setDocName(QString::fromUtf8(jobName.c_str()));
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&printer))
        return 0;
    job.painter = std::move(painter);
    return 1;
}

int NewPrinterPage()
{
    if (!job.painter)
        return 0;
    return job.printer->newPage() ? 1 : 0;
}

int StopPrintJob()
{
    if (!job.painter)
        return 0;
    job.painter->end();
    job.painter.reset();
    return 1;
}

int IsPrinting()
{
    return job.painter ? 1 : 0;
}

int PrinterPageWidth()
{
    return Printer().width();
}

int PrinterPageHeight()
{
    return Printer().height();
}

QPainter* PrintJobPainter()
{
    return job.painter.get();
}

}  // namespace runtime
