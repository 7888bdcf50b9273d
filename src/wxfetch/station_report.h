#pragma once
// The main window's station report commands: the closest station's report in
// the report box ("Rept") or in a message box, and a typed station's report.
// The long wording, one text, every line ended by a line feed.
#include <QString>
#include <functional>

namespace sv {

struct Context;
class WeatherTickers;

// The closest station's report in the box "Current Station Report"; its answer goes to MsgAnswer.
void Show_Station_Report(Context& ctx);
// "Station Report": the same.
inline void Command25_Click(Context& ctx) { Show_Station_Report(ctx); }

// "Old Report": asks for a station code (`ask` shows the input box with this
// prompt and title and returns the text, empty when cancelled) and shows that
// station's report as Show_Station_Report does.
using InputBox = std::function<QString(const QString& prompt, const QString& title)>;
void Command12_Click(Context& ctx, const InputBox& ask);

// "Rept": the closest station's report into the report box ZAZ.Label23 (the
// not-found box when it has no row; nothing at all when there is no closest
// station), then the Special EFIS's ticker report when that window is open.
void Command30_Click(Context& ctx, WeatherTickers& tickers);

}  // namespace sv
