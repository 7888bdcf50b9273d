#pragma once
// The FSClouds texture switch: the add-on keeps its cloud textures in the
// folder "fscloud" of the simulator folder; the simulator draws the single
// file "texture/clouds.r8". The texture that suits a cloud layer's base and
// coverage is copied over it. File names are matched without regard to case.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace sv {

// The texture files whose rule matches, in rule order; the last one is the one
// that stays. Empty when no rule matches (a base of 0 with some coverage).
QStringList cloud_texture_files(double base, double coverage);

// Copies the matching textures from `sim_folder`/fscloud over
// `sim_folder`/texture/clouds.r8. A copy that fails stops there (copies made
// before it stay) and its reason is returned; empty when all went through.
QString set_cloud_texture(const QString& sim_folder, double base, double coverage);

// The texture temperature class of the FSClouds step (1 warm, 2 cold): the
// add-on keeps no separate sets, so there is nothing to switch.
inline void switch_cloud_texture_set(int16_t) {}

}  // namespace sv
