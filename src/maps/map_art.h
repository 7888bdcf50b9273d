#pragma once
// The moving map's aircraft pictures, our own artwork drawn in code once and
// kept: picture k points k x 22.5 degrees clockwise from north, in greys and
// white on a transparent ground.
#include <QImage>

namespace sv {

inline constexpr int kPlanePictures = 16;
inline constexpr int kPlanePixels = 20;

const QImage& plane_picture_art(int k);

}  // namespace sv
