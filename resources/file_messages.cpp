#include "resources/file_messages.h"

#include <array>
#include <string_view>

namespace q2k {

namespace {

struct FileMessageText {
    FileMessage kind;
    std::string_view swedish;  // "%1" stands for the file
    std::string_view english;
};

constexpr std::array<FileMessageText, 3> kFileMessages = {{
    {FileMessage::NotSaved, "Kunde inte spara filen %1.", "Could not save the file %1."},
    {FileMessage::NotPrinted, "Utskriften kunde inte skrivas till %1.", "The printout could not be written to %1."},
    {FileMessage::NotSentToPrinter, "Utskriften kunde inte skickas till skrivaren.",
     "The printout could not be sent to the printer."},
}};

}  // namespace

std::string fileMessage(FileMessage kind, const std::string& path, bool english) {
    for (const FileMessageText& m : kFileMessages) {
        if (m.kind != kind) continue;
        std::string text(english ? m.english : m.swedish);
        const std::size_t at = text.find("%1");
        if (at != std::string::npos) text.replace(at, 2, path);
        return text;
    }
    return path;
}

}  // namespace q2k
