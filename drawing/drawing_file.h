// The writers of the drawing file: every entity of the construction drawing goes through them.
//
// Each writer picks the file's form at every call: the DXF form while the main window's request
// word is "dxf", the compact record list otherwise. They write into the drawing file that the
// construction-drawing builder keeps open (file 1; the writers that take a file number are
// always given the builder's file). The quadrilateral writers read geometryPoints; the side
// twins add the side section's shift (box width + 100 mm) to every x. The writers that draw
// also widen the extents of the drawing (drawingMaxX ... drawingMinY).
//
// They have no error handling of their own: a failed write or an extent that does not fit its
// 16-bit field throws StatementFailed, which ends the writer and the build that called it.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "model/checked.h"

namespace q2k {

// The failure of a drawing whose coordinates (or count of blocks) do not fit the drawing's
// 16-bit fields: the box is too large to be drawn. It ends the build as any failure does, and
// tells the build's callers why.
class DrawingTooLarge : public StatementFailed {
public:
    const char* what() const noexcept override { return "drawing too large"; }
};

// A coordinate, extent or count of the drawing rounded half to even into its 16-bit field;
// throws DrawingTooLarge when it does not fit (and StatementFailed when it is not finite).
std::int16_t drawingField(double v);

// A coordinate or radius as the caller computed it. The file gets the number as given: a
// single-precision value with at most 7 significant digits, a double with 15, a whole number
// without a decimal part.
class DrawingNumber {
public:
    enum class Width { Integer, Single, Double };
    DrawingNumber(float v) : value_(v), width_(Width::Single) {}
    DrawingNumber(double v) : value_(v), width_(Width::Double) {}
    template <std::integral I>
    DrawingNumber(I v) : value_(static_cast<double>(v)), width_(Width::Integer) {}

    double value() const { return value_; }
    Width width() const { return width_; }

private:
    double value_;
    Width width_;
};

// Block header and block end (DXF form only; the header counts drawingBlockCount up).
void emitBlockStart();
void emitBlockEnd();
// The quadrilateral of geometryPoints as a filled solid of a DXF colour (DXF form only). The
// front writer first yields to pending events, in both forms; the side twin does not yield.
void emitSolid(int file, std::int16_t colour);
void emitSideSolid(int file, std::int16_t colour);
// A line from (x1, y1) to (x2, y2).
void emitLine(int file, DrawingNumber x1, DrawingNumber y1, DrawingNumber x2, DrawingNumber y2);
// The height every text of the construction drawing is given, and the share of it that the DXF
// file writes as the texts' height (the height of their capitals).
inline constexpr std::int16_t kDrawingTextHeight = 25;
inline constexpr double kWrittenTextHeight = 0.9;

// A horizontal text, and a text turned 90 degrees, at (x, y).
void emitText(int file, DrawingNumber x, DrawingNumber y, const std::string& text, std::int16_t height);
void emitTextVertical(int file, DrawingNumber x, DrawingNumber y, const std::string& text, std::int16_t height);
// The quadrilateral of geometryPoints as a closed polyline.
void emitPolygon(int file);
void emitSidePolygon(int file);
// A circle; in the DXF form one of radius over 5 is also filled with wedge solids of the colour
// (which overwrite geometryPoints).
void emitCircle(int file, DrawingNumber x, DrawingNumber y, DrawingNumber r, std::int16_t colour);
void emitSideCircle(int file, DrawingNumber x, DrawingNumber y, DrawingNumber r, std::int16_t colour);

// ---------------------------------------------------------------------------------------
// The open drawing file.

// The two forms of the drawing file.
enum class DrawingFileForm { Dxf, Compact };
// The form the writers use at this moment: Dxf exactly while the main window's request word is
// "dxf", Compact otherwise.
DrawingFileForm drawingFileForm();

// The number of the builder's drawing file; the writers accept no other.
inline constexpr int kDrawingFileNumber = 1;

// The drawing file of one build, open from construction until finish() or destruction; at most
// one is open at a time. The writers add their records to it in memory, so nothing on disk
// changes until finish(): a build that fails part-way leaves "ritning.dxf" as it was.
class DrawingFileWriter {
public:
    // Opens the drawing file in the form of the request word now. The DXF form begins with the
    // first 10001 characters of the template "header.dll" in the program folder. Throws
    // StatementFailed, and opens nothing, when the template cannot be read or a drawing file is
    // already open.
    DrawingFileWriter();
    // Closes the file; what was written is dropped unless finish() has written it out.
    ~DrawingFileWriter();
    DrawingFileWriter(const DrawingFileWriter&) = delete;
    DrawingFileWriter& operator=(const DrawingFileWriter&) = delete;

    // Closes the file and writes it out: the scratch file "ritning.tmp" as written, then
    // "ritning.dxf" with every "," turned into ".", both in the program folder, each a new file
    // renamed over the old one. Throws StatementFailed when either cannot be written (also when
    // its name is taken by a folder, a pipe or a device, which is left as it is); a failed file
    // keeps its previous content, and a failed "ritning.tmp" leaves "ritning.dxf" untouched.
    void finish();

    DrawingFileForm form() const { return form_; }
    // What has been written so far (the file before the final copy).
    const std::string& text() const { return text_; }

private:
    friend std::string& openDrawingFileText(int file);
    DrawingFileForm form_;
    std::string text_;
    bool open_ = true;
};

// The text of the open drawing file that writers append to; throws StatementFailed when `file`
// is not the builder's file or no drawing file is open.
std::string& openDrawingFileText(int file);

// True while a drawing file is open (a build of either form is running). The deferred redraw
// keeps its requests pending meanwhile: emitSolid yields to pending events in the middle of a
// build, and a redraw then would draw over the build's shared state.
bool drawingFileBusy();

// The end of a DXF drawing after its blocks: "ENDSEC", the ENTITIES section with one insert at
// (0, 0) per block 1 to drawingBlockCount, "ENDSEC", "EOF". Writes nothing in the compact form.
void emitDxfTail(int file);

// Writes the built-in DXF template "header.dll" into the program folder when it is missing
// there (called at start-up); a template already there is left as it is.
void ensureDrawingTemplate();

}  // namespace q2k
