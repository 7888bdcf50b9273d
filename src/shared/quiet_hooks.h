#pragma once
// Puts the named hooks back to what a new Hooks holds (doing nothing): what
// a set of windows fills when it is made, it empties when it goes.
#include "shared/hooks.h"

namespace sv {

template <typename... F>
void quiet_hooks(Hooks& hooks, F Hooks::*... members) {
  const Hooks quiet;
  ((hooks.*members = quiet.*members), ...);
}

}  // namespace sv
