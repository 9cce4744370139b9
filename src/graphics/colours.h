// Colours as the settings keep them: red + 256 x green + 65536 x blue.
#pragma once

#include <QColor>
#include <cstdint>

namespace norvane {

constexpr std::uint32_t RGB(int r, int g, int b) {
  return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 |
         static_cast<std::uint32_t>(b) << 16;
}

inline QColor ToQColor(std::uint32_t value) {
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

inline std::uint32_t FromQColor(const QColor& c) {
  return RGB(c.red(), c.green(), c.blue());
}

inline constexpr std::uint32_t kMsgColour = RGB(184, 248, 156);

}  // namespace norvane
