#pragma once
// What the instrument windows (EFIS, moving map) share on activation: any
// activation or deactivation while the main window is not in its normal
// state hands the focus back to the simulator shortly after.
#include "shared/context.h"
#include "shared/hooks.h"

#include <QEvent>

namespace sv {

inline constexpr int kInstrumentFocusDelayMs = 400;

inline void hand_focus_back_on_activation(Context& ctx, const QEvent* event) {
  if (event->type() == QEvent::ActivationChange && ctx.hooks.main_window_state() != 0)
    ctx.hooks.arm_Timer2(kInstrumentFocusDelayMs);
}

}  // namespace sv
