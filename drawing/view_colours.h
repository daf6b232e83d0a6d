// The colours of the box views.
#pragma once

#include "platform/types.h"

namespace q2k {

inline constexpr ui::Color kCavity{255, 255, 224};
inline constexpr ui::Color kBoard{255, 255, 192};
inline constexpr ui::Color kLightGrey{192, 192, 192};
inline constexpr ui::Color kGrey{128, 128, 128};
inline constexpr ui::Color kDarkGrey{64, 64, 64};
inline constexpr ui::Color kBlack{0, 0, 0};

}  // namespace q2k
