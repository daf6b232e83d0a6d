// A fresh settings folder ("config") and program folder ("data") of the case's own under the
// system's temporary folder, named by the process and the case, handed to ui::setFolders.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/files.h"

namespace q2k::testing {

// <temp>/<prefix><pid>-<case name>, made anew and empty. The '/' of a parameterised case's name
// becomes '-', so that the case's folder is one folder and goes as a whole.
inline std::filesystem::path freshCaseFolder(const std::string& prefix) {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

class TempFolders {
public:
    TempFolders() = default;
    TempFolders(const TempFolders&) = delete;
    TempFolders& operator=(const TempFolders&) = delete;
    ~TempFolders() { remove(); }

    // Makes the case's folder (freshCaseFolder) with config and data in it, empty, and sets them
    // as the settings and program folders.
    void create(const std::string& prefix) {
        root_ = freshCaseFolder(prefix);
        std::filesystem::create_directories(config());
        std::filesystem::create_directories(data());
        ui::setFolders(config(), data());
    }

    // Clears the folder setting and deletes the folders; a second call does nothing.
    void remove() {
        if (root_.empty()) return;
        ui::setFolders({}, {});
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
        root_.clear();
    }

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path config() const { return root_ / "config"; }
    std::filesystem::path data() const { return root_ / "data"; }

private:
    std::filesystem::path root_;
};

}  // namespace q2k::testing
