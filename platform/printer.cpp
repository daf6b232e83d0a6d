// The printer: a document of pages on the default printer, or a PDF in the program folder when
// there is none. The document begins at the first drawing, a new page only takes effect when
// something is drawn after it, and a document on which nothing was drawn sends nothing.
//
// A PDF is drawn into memory and written out whole at the end of the document, as every other
// file is (a new file renamed over the old one): a job that cannot be written, or is cut off,
// leaves the previous printout as it was.
#include "platform/printer.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>
#include <vector>

#include "platform/files.h"
#include "platform/qt_internal_canvas.h"

namespace ui {

namespace {

// The page of the recorder: A4 at 600 dpi.
constexpr int kRecordWidth = 4961;
constexpr int kRecordHeight = 7016;
constexpr double kRecordDpi = 600.0;

class PageRecorder : public RecordingCanvas {
public:
    PageRecorder() : RecordingCanvas(kRecordWidth, kRecordHeight) {}
    double dpi() const override { return kRecordDpi; }
};

Printer::Impl* g_impl = nullptr;

}  // namespace

struct Printer::Impl {
    bool recorder = false;
    std::vector<std::unique_ptr<PageRecorder>> pages;  // recorder: every page of every document
    bool docStarted = false;
    bool newPagePending = false;
    bool beginFailed = false;  // the device refused the document being drawn
    Outcome outcome;           // of the document ended last
    std::string fallbackPath;  // empty: "utskrift.pdf" in the program folder

    std::unique_ptr<QPrinter> device;
    bool deviceIsPdf = false;
    // A PDF document: its bytes, and the writer that draws into them with the device's page.
    std::unique_ptr<QBuffer> pdfBytes;
    std::unique_ptr<QPdfWriter> pdfWriter;
    QString autoFileName;  // the fallback name we gave the device (the set-up may choose another)
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<qt::PainterCanvas> page;     // the page being drawn (device)
    std::unique_ptr<qt::PainterCanvas> measure;  // text measuring before a page exists
    PageRecorder scratch;                        // drawing that has nowhere to go
    PageRecorder recordMeasure;                  // text measuring of the recorder

    std::string pdfPath() const {
        if (!fallbackPath.empty()) return fallbackPath;
        return (programFolder() / "utskrift.pdf").string();
    }

    // The device of the next document (made once; the printer set-up dialog configures it).
    QPrinter* ensureDevice() {
        if (recorder || !qt::hasGuiApplication()) return nullptr;
        if (!device) {
            const QPrinterInfo info = QPrinterInfo::defaultPrinter();
            if (!info.isNull()) {
                device = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
            } else {
                device = std::make_unique<QPrinter>(QPrinter::HighResolution);
                device->setOutputFormat(QPrinter::PdfFormat);
                device->setPageSize(QPageSize(QPageSize::A4));
                nameFallback();
            }
        }
        deviceIsPdf = device->outputFormat() == QPrinter::PdfFormat;
        return device.get();
    }

    // A PDF device writes to the fallback path unless the printer set-up chose another file.
    void nameFallback() {
        if (!device || device->outputFormat() != QPrinter::PdfFormat) return;
        const QString current = device->outputFileName();
        if (!current.isEmpty() && current != autoFileName) return;
        autoFileName = QString::fromStdString(pdfPath());
        device->setOutputFileName(autoFileName);
    }

    QRect paintRect() {
        QPrinter* d = ensureDevice();
        if (!d) return QRect(0, 0, kRecordWidth, kRecordHeight);
        return d->pageLayout().paintRectPixels(d->resolution());
    }

    double dpi() {
        QPrinter* d = ensureDevice();
        return d && d->resolution() > 0 ? d->resolution() : kRecordDpi;
    }

    void beginDoc() {
        docStarted = true;
        newPagePending = false;
        beginFailed = false;
        if (recorder) {
            pages.push_back(std::make_unique<PageRecorder>());
            return;
        }
        QPrinter* d = ensureDevice();
        if (!d) return;  // headless: the drawing is dropped
        nameFallback();
        const QRect r = paintRect();
        QPaintDevice* target = d;
        if (deviceIsPdf) {
            pdfBytes = std::make_unique<QBuffer>();
            pdfBytes->open(QIODevice::WriteOnly);
            pdfWriter = std::make_unique<QPdfWriter>(pdfBytes.get());
            pdfWriter->setResolution(d->resolution());
            pdfWriter->setPageLayout(d->pageLayout());
            pdfWriter->setTitle(d->docName());
            pdfWriter->setCreator(d->creator());
            target = pdfWriter.get();
        }
        painter = std::make_unique<QPainter>();
        if (!painter->begin(target)) {  // no printer reachable
            painter.reset();
            dropPdf();
            beginFailed = true;
            return;
        }
        page = std::make_unique<qt::PainterCanvas>(painter.get(), target, r.width(), r.height(), dpi());
        page->rasterOps = false;
    }

    void startNewPage() {
        newPagePending = false;
        if (recorder) {
            pages.push_back(std::make_unique<PageRecorder>());
            return;
        }
        if (!painter || !painter->isActive()) return;
        if (pdfWriter)
            pdfWriter->newPage();
        else if (device)
            device->newPage();
    }

    void dropPdf() {
        pdfWriter.reset();
        pdfBytes.reset();
    }

    Canvas& current() {
        if (recorder && !pages.empty()) return *pages.back();
        if (page) return *page;
        scratch.reset();
        return scratch;
    }

    std::string end() {
        std::string written;
        if (docStarted) {
            outcome.failed = beginFailed;
            outcome.file = deviceIsPdf && device ? device->outputFileName().toStdString() : std::string();
        } else {
            outcome = Outcome{};
        }
        if (docStarted && painter && painter->isActive()) {
            if (!painter->end()) outcome.failed = true;
            // The PDF goes to its file whole; a file that cannot be written (a full disk, a folder
            // that is not there or not writable) fails the document and keeps the file it had.
            if (pdfWriter && !outcome.failed) {
                pdfWriter.reset();  // the writer has handed every byte to the buffer
                const QByteArray& bytes = pdfBytes->data();
                if (bytes.isEmpty() ||
                    !writeBytesFileAtomic(std::filesystem::path(outcome.file),
                                          std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
                    outcome.failed = true;
            }
            if (deviceIsPdf && device && !outcome.failed) written = outcome.file;
        }
        beginFailed = false;
        page.reset();
        painter.reset();
        dropPdf();
        measure.reset();
        docStarted = false;
        newPagePending = false;
        return written;
    }
};

Printer& Printer::instance() {
    // Never destroyed: the device must not outlive the application's window system at exit.
    static Printer* printer = new Printer();
    return *printer;
}

Printer::Printer() : impl_(std::make_unique<Impl>()) { g_impl = impl_.get(); }

Printer::~Printer() {
    impl_->end();
    if (g_impl == impl_.get()) g_impl = nullptr;
}

int Printer::pageWidthTwips() const {
    return static_cast<int>(std::lround(pixelWidth() * twipsPerPixelX()));
}

int Printer::pageHeightTwips() const {
    return static_cast<int>(std::lround(pixelHeight() * twipsPerPixelY()));
}

void Printer::newPage() {
    if (impl_->docStarted) impl_->newPagePending = true;
    graphics.currentX = graphics.scaleLeft();
    graphics.currentY = graphics.scaleTop();
}

std::string Printer::endDoc() {
    const std::string written = impl_->end();
    graphics.currentX = graphics.scaleLeft();
    graphics.currentY = graphics.scaleTop();
    return written;
}

const Printer::Outcome& Printer::lastOutcome() const { return impl_->outcome; }

bool Printer::hasDefaultPrinter() const {
    return qt::hasGuiApplication() && !QPrinterInfo::defaultPrinter().isNull();
}

void Printer::setPdfFallbackPath(const std::string& path) {
    impl_->fallbackPath = path;
    if (!impl_->docStarted) impl_->nameFallback();
}

void Printer::useRecorder(bool on) {
    impl_->end();
    impl_->recorder = on;
    impl_->pages.clear();
    impl_->measure.reset();
}

void Printer::reset() {
    impl_->end();
    impl_ = std::make_unique<Impl>();
    g_impl = impl_.get();
}

int Printer::pagesRecorded() const { return static_cast<int>(impl_->pages.size()); }

const RecordingCanvas* Printer::recordedPage(int index) const {
    if (index < 0 || index >= pagesRecorded()) return nullptr;
    return impl_->pages[static_cast<std::size_t>(index)].get();
}

Canvas& Printer::drawTarget(bool) {
    if (!impl_->docStarted)
        impl_->beginDoc();
    else if (impl_->newPagePending)
        impl_->startNewPage();
    return impl_->current();
}

const Canvas& Printer::measureTarget(bool) {
    if (impl_->docStarted) return impl_->current();
    if (impl_->recorder) return impl_->recordMeasure;
    QPrinter* d = impl_->ensureDevice();
    if (!d) return impl_->recordMeasure;
    if (!impl_->measure) {
        const QRect r = impl_->paintRect();
        impl_->measure = std::make_unique<qt::PainterCanvas>(nullptr, d, r.width(), r.height(), impl_->dpi());
    }
    return *impl_->measure;
}

// A page has no retained image to clear or bring back.
void Printer::clearTarget(bool, Color) {}

int Printer::pixelWidth() const { return impl_->recorder ? kRecordWidth : impl_->paintRect().width(); }
int Printer::pixelHeight() const { return impl_->recorder ? kRecordHeight : impl_->paintRect().height(); }

double Printer::twipsPerPixelX() const { return 1440.0 / (impl_->recorder ? kRecordDpi : impl_->dpi()); }
double Printer::twipsPerPixelY() const { return twipsPerPixelX(); }

namespace qt {

QPrinter* printerDevice() {
    Printer::instance();
    if (!g_impl) return nullptr;
    g_impl->measure.reset();  // the set-up may change the page and the resolution
    return g_impl->ensureDevice();
}

}  // namespace qt

}  // namespace ui
