/*
 * Turns each FileMessage kind into a sentence in Swedish or English by looking it up in a fixed
 * table and putting the file's path in place of "%1". fileMessage scans the table row by row,
 * picks the text for the language flag, and fills in the path; texts without "%1" come back as
 * they stand.
 */
#include "resources/file_messages.h"

#include <array>
#include <string_view>

namespace q2k {

namespace {

// One table row: a kind and its two texts, which stay in the program's constant data for its whole
// run.
struct FileMessageText {
    FileMessage kind;
    std::string_view swedish;  // "%1" stands for the file
    std::string_view english;
};

// Each kind has one row; the lookup stops at the first row whose kind matches.
constexpr std::array<FileMessageText, 7> kFileMessages = {{
    {FileMessage::NotSaved, "Kunde inte spara filen %1.", "Could not save the file %1."},
    {FileMessage::NotPrinted, "Utskriften kunde inte skrivas till %1.", "The printout could not be written to %1."},
    {FileMessage::NotSentToPrinter, "Utskriften kunde inte skickas till skrivaren.",
     "The printout could not be sent to the printer."},
    {FileMessage::DrawingTooLarge, "Ritningen kan inte göras, eftersom lådan är för stor för den.",
     "The drawing cannot be made because the box is too large for it."},
    {FileMessage::DrawingNotPrinted, "Konstruktionsritningen skrivs inte ut: ritningsfilen %1 kunde inte skrivas.",
     "The construction drawing is not printed: the drawing file %1 could not be written."},
    {FileMessage::DrawingTooLargeToPrint, "Konstruktionsritningen skrivs inte ut: lådan är för stor för ritningen.",
     "The construction drawing is not printed: the box is too large for the drawing."},
    {FileMessage::SettingsNotSaved, "Kunde inte spara inställningarna i filen %1.",
     "Could not save the settings in the file %1."},
}};

}  // namespace

// For example, NotSaved with "a.box" and english set gives "Could not save the file a.box.".
std::string fileMessage(FileMessage kind, const std::string& path, bool english) {
    for (const FileMessageText& m : kFileMessages) {
        if (m.kind != kind) continue;
        std::string text(english ? m.english : m.swedish);
        // Only the first "%1" is replaced, and the inserted path is not searched again, so a path
        // that itself holds "%1" stays as it is.
        const std::size_t at = text.find("%1");
        if (at != std::string::npos) text.replace(at, 2, path);
        return text;
    }
    // A kind with no row gives the bare path, so the caller still has something to show.
    return path;
}

}  // namespace q2k
