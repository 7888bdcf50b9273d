#pragma once
// The one-line text of an in-simulator EFIS window that a weather ticker
// writes: the Special EFIS's text box and the Panel EFIS's label. A window
// attaches its line to the tickers while it is open.
#include <QString>

namespace sv {

class TickerLine {
 public:
  virtual ~TickerLine() = default;
  virtual void show_ticker_text(const QString& text) = 0;
};

// The two tickers: the Special EFIS's (ZAZ.Timer6) and the Panel EFIS's (ZAZ.Timer8).
enum class Ticker { Special, Panel };

}  // namespace sv
