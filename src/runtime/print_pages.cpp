// Print jobs over the toolkit's printer: a PDF file or a system printer.
#include "runtime/print_pages.h"

#include "runtime/application.h"
#include "runtime/print_pages_internal.h"
#include "runtime/requesters_script.h"

#include "platform/files.h"
#include "platform/temp_files.h"

#include <QFile>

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
    std::string pdfTarget;  // the PDF file the running job was asked for; "" for a printer
    std::string pdfDraft;   // the file the running PDF job writes until it is complete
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

// 1 when `bytes` are a whole PDF file: it ends in "%%EOF" after its "startxref" line, and the
// offset that line gives is inside the file and starts the cross-reference table. A file cut
// short part-way lacks the end or points past it.
int IsWholePdf(const QByteArray& bytes)
{
    if (!bytes.startsWith("%PDF-"))
        return 0;
    const QByteArray end = bytes.trimmed();
    if (!end.endsWith("%%EOF"))
        return 0;
    const qsizetype start = end.lastIndexOf("startxref");
    if (start < 0)
        return 0;
    bool read = false;
    const qlonglong offset = end.mid(start + 9, end.size() - 5 - start - 9).trimmed().toLongLong(&read);
    return read && offset > 0 && offset < start && bytes.mid(offset, 4) == "xref" ? 1 : 0;
}

// Points a PDF printer at a draft file beside its target (in the temporary folder when the
// target's folder takes no new file), so that the target is only replaced by a whole file.
// Returns 1 (also for a system printer, which needs nothing), or 0 when no draft can be made.
int RedirectPdfToDraft(QPrinter& printer)
{
    job.pdfTarget.clear();
    job.pdfDraft.clear();
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return 1;
    const std::string target = printer.outputFileName().toStdString();
    std::string draft = platform::MakeSiblingTempFile(target);
    if (draft.empty())
        draft = platform::MakeTempFile("pdf");
    if (draft.empty())
        return 0;
    job.pdfTarget = target;
    job.pdfDraft = draft;
    printer.setOutputFileName(QString::fromStdString(draft));
    return 1;
}

// Ends the draft of a PDF job: when it is whole, its bytes become the target file's content (in
// one step, the old file kept whole on failure); the draft is removed and the printer points at
// the target again. Returns 1 when the target holds the whole PDF, else 0; 1 for a printer job.
int FinishPdfDraft()
{
    if (job.pdfDraft.empty())
        return 1;
    int written = 0;
    QFile draft(QString::fromStdString(job.pdfDraft));
    if (draft.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = draft.readAll();
        draft.close();
        written = IsWholePdf(bytes) &&
                  platform::WriteWholeFile(job.pdfTarget, bytes.toStdString()) == platform::WriteWholeFileWritten;
    }
    platform::DeleteFile(job.pdfDraft);
    if (job.printer)
        job.printer->setOutputFileName(QString::fromStdString(job.pdfTarget));
    job.pdfTarget.clear();
    job.pdfDraft.clear();
    return written;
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
    if (!RedirectPdfToDraft(printer))
        return 0;
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&printer)) {
        FinishPdfDraft();
        return 0;
    }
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
    const bool ended = job.painter->end();
    job.painter.reset();
    const int written = FinishPdfDraft();
    return ended && written ? 1 : 0;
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
