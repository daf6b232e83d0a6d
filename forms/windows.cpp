#include "forms/windows.h"

#include <utility>
#include <vector>

namespace q2k {

namespace {

std::vector<std::function<void()>>& drops() {
    static std::vector<std::function<void()>> list;
    return list;
}

}  // namespace

void detail::keepWindowDrop(std::function<void()> drop) { drops().push_back(std::move(drop)); }

void dropWindows() {
    // Taken whole first: a window made while the others go starts the next list.
    std::vector<std::function<void()>> list = std::move(drops());
    drops().clear();
    for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)();
}

}  // namespace q2k
