#pragma once
// The read-outs under an EFIS display, copied from the main window's values
// at each redraw tick: the active point (cut at 11), "H:" heading, "NM:"
// distance, "GS:" ground speed and "ETA: hh:mm" (or "ETA: N/A").
#include <QString>
#include <optional>

namespace sv {

class Zaz;

struct EfisReadouts {
  QString WName, DIR, DSt, gs, ete;
};

// Nothing while there is no active point: the read-outs keep their texts.
std::optional<EfisReadouts> efis_readouts(const Zaz& zaz);

}  // namespace sv
