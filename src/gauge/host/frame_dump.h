#pragma once
// The state of a hosted gauge as text, one line per element in chain order:
// number, kind, shown or hidden, the callback's last value, where a picture
// is drawn, and a text's colour and text.
#include <QStringList>

namespace sv {

class PanelHost;

QStringList dump_elements(const PanelHost& host);

}  // namespace sv
