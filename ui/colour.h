// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours of windows and controls, as red, green and blue components.

#include <cstdint>

namespace shuhai {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

namespace colours {
inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb white{255, 255, 255};
inline constexpr Rgb red{255, 0, 0};
inline constexpr Rgb green{0, 255, 0};
inline constexpr Rgb blue{0, 0, 255};
inline constexpr Rgb yellow{255, 255, 0};
inline constexpr Rgb grey{128, 128, 128};
inline constexpr Rgb brown{128, 64, 0};
inline constexpr Rgb buttonFace{240, 240, 240};
inline constexpr Rgb lightBlue{192, 192, 255};
} // namespace colours

} // namespace shuhai
