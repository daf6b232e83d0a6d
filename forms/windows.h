// The program's windows: each is made on first use and kept for the run. dropWindows() deletes
// every one made so far, so that the next use of each makes it anew with its design-time state;
// the program itself never calls it (a test starts each case on new windows with it).
#pragma once

#include <functional>

namespace q2k {

namespace detail {
// Keeps the deleter of a window just made; dropWindows() runs them, the last made first.
void keepWindowDrop(std::function<void()> drop);
}  // namespace detail

// The one window of type W, made on first use; `made` runs once on each new window.
template <class W>
W& programWindow(void (*made)(W&) = nullptr) {
    static W* window = nullptr;
    if (window == nullptr) {
        window = new W();
        detail::keepWindowDrop([] {
            delete window;
            window = nullptr;
        });
        if (made != nullptr) made(*window);
    }
    return *window;
}

// Deletes every window made, the last made first.
void dropWindows();

}  // namespace q2k
