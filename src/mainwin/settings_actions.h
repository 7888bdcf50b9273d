#pragma once
// The Settings window's reactions that reach beyond its own controls: the
// career-mode question, the database region and custom region file choices
// (which take effect in memory at once) and the offer to reload the
// waypoint store.
#include <QString>
#include <functional>

namespace sv {

struct Context;

inline constexpr auto kCareerMaskQuestion =
    "In ATC mode you can have the main screen masked out so you can't see what is happening behind the scenes. For "
    "a more adventurous experience select Yes. ";
inline constexpr auto kGpsMustClose = "GPS must be closed before you can change this setting!";
inline constexpr auto kReloadOffer =
    "Waypoints are detected in memory. This change will not take effect until waypoints are reloaded. Would you "
    "like to save your settings and reload the waypoints now?";

// Career mode switched on with a career present: asks whether the main
// window is masked during career flights and sets ATC_Mask from the answer.
void ask_career_mask(Context& ctx);

// The mouse released on a database region option (0 Americas, 1 Europe-Other,
// 2 All, 3 None; choosing one has set Wayp already): "None" drops the custom
// region file at once, and a loaded waypoint store brings the reload offer.
void region_option_released(Context& ctx, int wayp, const std::function<void()>& save);

// A chosen region pattern file: `show_name` gets its file name once it has
// been read, its 16 lines go into the load region and the name into
// CustomDB, then the reload offer follows. False, with nothing beyond what
// was already stored, when the file cannot be read, is short or holds a line
// that is not a number.
bool apply_region_file(Context& ctx, const QString& path, const std::function<void(const QString&)>& show_name,
                       const std::function<void()>& save);

// The reload offer: on Yes, `save` presses Save and the waypoint store is rebuilt.
void reload_offer(Context& ctx, const std::function<void()>& save);

}  // namespace sv
