#pragma once
// The state of a hosted gauge as text, one line per element in chain order:
// number, kind, shown or hidden, the callback's last value, where a picture
// is drawn, and a text's colour and text.
#include <QStringList>
#include <cstdint>

namespace sv {

class PanelHost;

QStringList dump_elements(const PanelHost& host);

// A colour laid out 0x00BBGGRR as "#rrggbb".
QString rgb_text(uint32_t bbggrr);

}  // namespace sv
