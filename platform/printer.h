// The printer: one document of pages drawn with the Graphics surface of the page. Units are twips
// of the paper by default (1440 an inch); the page's user scale may run y either way.
//
// Pages go to the system's default printer; where there is none, the document is written as a
// PDF into the program folder. A document on which nothing was drawn sends nothing, and a new
// page that is followed by the end of the document adds no blank page.
#pragma once

#include <memory>
#include <string>

#include "platform/graphics.h"

namespace ui {

class Printer : public SurfaceTarget {
public:
    static Printer& instance();
    ~Printer() override;

    Graphics graphics{*this};

    // Size of the printable page in twips.
    int pageWidthTwips() const;
    int pageHeightTwips() const;
    void newPage();
    // Ends the document and sends it. Returns the PDF's path when it was written to a file, else "".
    std::string endDoc();
    // What became of the document ended last: `failed` when it could not be opened on its device
    // (no printer reachable, or the PDF file cannot be written), so nothing was printed; `file`
    // is the PDF it went, or was to go, to ("" for a printer). A document on which nothing was
    // drawn neither fails nor names a file.
    struct Outcome {
        bool failed = false;
        std::string file;
    };
    const Outcome& lastOutcome() const;
    // True when a default printer exists.
    bool hasDefaultPrinter() const;
    // Where a document goes when there is no printer (default: "utskrift.pdf" in the program folder).
    void setPdfFallbackPath(const std::string& path);
    // Tests: draw into a recording canvas instead of a device; every page is kept.
    void useRecorder(bool on);
    int pagesRecorded() const;
    const RecordingCanvas* recordedPage(int index) const;
    // Tests: ends any document and forgets the device, the recorded pages, the fallback path and
    // the last outcome, as before the first use.
    void reset();

    // SurfaceTarget
    Canvas& drawTarget(bool retained) override;
    const Canvas& measureTarget(bool retained) override;  // measuring begins no page
    void clearTarget(bool retained, Color background) override;
    int pixelWidth() const override;
    int pixelHeight() const override;
    double twipsPerPixelX() const override;
    double twipsPerPixelY() const override;

    struct Impl;

private:
    Printer();
    std::unique_ptr<Impl> impl_;
};

}  // namespace ui
