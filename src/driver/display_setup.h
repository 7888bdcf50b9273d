#pragma once
// The start the display commands (efis-scene, map) share: the settings file,
// the waypoint store loaded as the main window loads it (with the stations
// that have weather), a plan loaded and sent or a route list sent, the
// overlay letter of --show, the radio of --tune and the picture of --png.
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

class QPainter;

namespace sv {

struct Driven;
struct DriverArgs;
struct Context;
struct HitRow;

// False after a message beginning "svdrive COMMAND:".
bool load_display_store(Driven& d, const DriverArgs& args, const QString& command);
// The map commands' start: --lat and --lon read, the store loaded, and the
// simulated aircraft placed there at 10000 ft with --hdg and --magvar (0 when
// absent). False after a message beginning "svdrive COMMAND:".
bool start_map_command(Driven& d, const DriverArgs& args, const QString& command);

// The fields of an information panel (the EFIS's or the map's), its shown
// buttons, and its shown weather lines each after `weather_key`.
template <typename Panel>
void print_panel(QTextStream& out, const Panel& panel, const char* weather_key) {
  out << "name " << panel.Text7 << '\n'
      << "type " << panel.Text6 << '\n'
      << "heading " << panel.Text5 << '\n'
      << "frequency " << panel.Text3 << '\n'
      << "distance " << panel.Text4 << '\n';
  static const char* const kButtons[] = {"Send To GPS Lock", "N1", "N2", "ADF"};
  QStringList buttons;
  for (int b = 0; b < Panel::kButtonCount; ++b)
    if (panel.shown[b]) buttons << QLatin1String(kButtons[b]);
  out << "buttons " << buttons.join(QStringLiteral(", ")) << '\n';
  for (int i = 0; i < 4; ++i)
    if (panel.weather_shown[i]) out << weather_key << ' ' << panel.weather[i] << '\n';
}

// "X,Y" in display units; nothing unless both are numbers.
std::optional<QPointF> pick_point(const QString& text);
// The same, or "@TEXT": where the first of the drawn rows whose name holds TEXT was drawn.
std::optional<QPointF> pick_point(const Context& ctx, std::span<const HitRow> drawn, const QString& text);

// The display in use (Label14 `in_use`), its zoom step (--zoom, else
// `zoom`) and, with --show, the one overlay its letter selects (A, V, N, W, C,
// P), every other off. False after a message beginning "svdrive COMMAND:".
bool set_display(Driven& d, const DriverArgs& args, const QString& command, const QString& in_use, int32_t zoom);

// The radio a --tune value names: 1 "N1", 2 "N2", 3 "ADF"; 0 for any other.
int radio_named(const QString& name);

// A display painted by `paint` over a new picture of `size`, saved as a PNG
// file; false without a GUI application (nothing painted) or when the file
// cannot be written.
bool save_display_png(const QSize& size, const QString& path,
                      const std::function<void(QPainter& p, const QRectF& target)>& paint);

}  // namespace sv
