// Shared pieces of the speaker-file tests: a register table record built by its columns, and a
// listing of every file and folder under a folder with each file's bytes.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace q2k::testing {

// One 80-character record of the register table: brand in characters 9-16, model 20-27, Qts
// 31-37, Vas 41-47, Fs 53-59 and size 66-69 (each field as given, cut to its width).
inline std::string tableRecord(const std::string& brand, const std::string& model, const std::string& qts,
                               const std::string& vas, const std::string& fs, const std::string& size) {
    std::string r(80, ' ');
    auto put = [&](std::size_t column, std::size_t width, const std::string& v) {
        r.replace(column - 1, std::min(width, v.size()), v.substr(0, width));
    };
    put(1, 8, "00012345");
    put(9, 8, brand);
    put(20, 8, model);
    put(31, 7, qts);
    put(41, 7, vas);
    put(53, 7, fs);
    put(66, 4, size);
    put(70, 11, "ref");
    return r;
}

inline std::string fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// Every entry under `root` by its path relative to it: a folder as "<dir>", a file as its bytes.
inline std::map<std::string, std::string> listing(const std::filesystem::path& root) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        const std::string rel = e.path().lexically_relative(root).string();
        out[rel] = e.is_directory() ? "<dir>" : fileBytes(e.path());
    }
    return out;
}

}  // namespace q2k::testing
