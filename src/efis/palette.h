#pragma once
// The 16-colour palette the instrument windows name their colours by
// ("palette colour 13" is light magenta), and the label-bar colours of an item
// that is lit (10) or unlit (2).
#include <QRgb>
#include <array>

namespace sv {

inline constexpr std::array<QRgb, 16> kPalette = {
    qRgb(0, 0, 0),     qRgb(0, 0, 128),     qRgb(0, 128, 0),     qRgb(0, 128, 128),  qRgb(128, 0, 0), qRgb(128, 0, 128),
    qRgb(128, 128, 0), qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(0, 0, 255),    qRgb(0, 255, 0), qRgb(0, 255, 255),
    qRgb(255, 0, 0),   qRgb(255, 0, 255),   qRgb(255, 255, 0),   qRgb(255, 255, 255)};

// The three strengths of a radar echo, lightest first, as the echo pictures
// and the precipitation legend show them: green, yellow, red.
inline constexpr std::array<QRgb, 3> kEchoColours = {kPalette[10], kPalette[14], kPalette[12]};

inline constexpr QRgb kLit = kPalette[10];
inline constexpr QRgb kUnlit = kPalette[2];

// A colour kept as red + 256 x green + 65536 x blue (the waypoint store's form).
constexpr QRgb from_store_colour(int32_t c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace sv
