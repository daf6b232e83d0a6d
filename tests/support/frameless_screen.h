// The offscreen window system without frames of its own (as a display without a window manager,
// or one that has not framed a window yet), for as long as the object lives: an application
// object made meanwhile gets one screen of 800 x 600 pixels whose windows have no frame.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

namespace q2k::testing {

class FramelessScreen {
public:
    FramelessScreen()
        : config_(std::filesystem::temp_directory_path() / ("q2k-frameless-" + std::to_string(::getpid()) + ".json")) {
        std::ofstream(config_) << R"({"windowFrameMargins": false, "screens": [{"name": "offscreen1", "x": 0, "y": 0,
            "width": 800, "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        if (const char* p = std::getenv("QT_QPA_PLATFORM")) saved_ = p;
        ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config_.string()).c_str(), 1);
    }
    ~FramelessScreen() {
        if (saved_) ::setenv("QT_QPA_PLATFORM", saved_->c_str(), 1);
        else ::unsetenv("QT_QPA_PLATFORM");
        std::error_code ec;
        std::filesystem::remove(config_, ec);
    }
    FramelessScreen(const FramelessScreen&) = delete;
    FramelessScreen& operator=(const FramelessScreen&) = delete;

private:
    std::filesystem::path config_;
    std::optional<std::string> saved_;
};

}  // namespace q2k::testing
