#include "gauge/sender/gauge_feed.h"

#include "gauge/feed_block.h"
#include "gauge/sender/feed_port.h"
#include "gauge/sender/gauge_sentence.h"
#include "platform/database.h"
#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/num.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "shared/sim_link.h"
#include "shared/text_file.h"
#include "shared/zaz.h"
#include "weather/stations_table.h"
#include "weather/weather_row.h"
#include "weather/weather_table.h"

#include <algorithm>
#include <cmath>

namespace sv {

namespace {

// Feet of altitude per step of the gauge's altitude pointer; 85 steps is its range.
constexpr double kFeetPerAltStep = 22.988;
// The pointer is held to 85 steps either way, which is 85 × 22.988 = 1953.98 feet.
constexpr double kAltStepsMax = 85;
constexpr int kMarqueeBlanks = 73;

// Magnetic from true: the variation is below 180 to one side, else to the other.
double magnetic(double true_heading, double variation) {
  // Examples: true 10 with variation 350 gives 10 + 360 − 350 = 20. True 3 with variation 5 gives
  // −2, which wraps to 358.
  double h = variation < 180 ? true_heading - variation : true_heading + 360 - variation;
  if (h < 0) h += 360;
  if (h > 360) h -= 360;
  return h;
}

// Course deviation, positive when the waypoint lies to the right. Across
// north the difference is not limited; otherwise it is held to -90..90.
double course_deviation(double heading, int bearing) {
  // Examples: heading 10 with bearing 350 gives −20, to the left. Heading 350 with bearing 10
  // gives +20. Heading 100 with bearing 200 gives 100, which is clamped to 90.
  if (heading < 91 && bearing > 269) return bearing - heading - 360;
  if (heading > 269 && bearing < 91) return bearing + 360 - heading;
  return std::clamp(bearing - heading, -90.0, 90.0);
}

// "00": a whole number with at least two digits; any other text as it is.
QString two_digits(const QString& text) {
  // "7" becomes "07". Text that does not parse, such as "--", is passed through unchanged.
  const std::optional<double> v = num::parse(text);
  if (!v) return text;
  return QString::asprintf("%02d", num::cint(*v));
}

}  // namespace

GaugeFeed::GaugeFeed(Context& ctx, FeedPort& feed)
    : ctx_(ctx),
      feed_(feed),
      Timer10_(ctx.clock.make_timer()),
      Timer11_(ctx.clock.make_timer()),
      Timer12_(ctx.clock.make_timer()) {
  // The timers start disabled, so running() is false until Command33_Click.
  for (Timer* t : {Timer10_.get(), Timer11_.get(), Timer12_.get()}) t->set_enabled(false);
  Timer10_->on_timeout = [this] {
    Timer10_Timer();
    // Only the two main timers can end the feed; Timer12 ticks never call end_when_stopped.
    end_when_stopped();
  };
  Timer11_->on_timeout = [this] {
    Timer11_Timer();
    end_when_stopped();
  };
  Timer12_->on_timeout = [this] { Timer12_Timer(); };
}

GaugeFeed::~GaugeFeed() {
  // When both main timers are already disabled, stop() or end_when_stopped has already called
  // SVstop.
  if (Timer10_->enabled() || Timer11_->enabled()) feed_.SVstop();
}

void GaugeFeed::install_hooks() {
  Hooks& h = ctx_.hooks;
  h.Command33 = [this] { Command33_Click(); };
  h.Timer10_enabled = [this] { return running(); };
  h.stop_gauge_feed = [this] { stop(); };
  h.BuildGaugeReport = [this] { BuildGaugeReport(); };
  h.set_Timer12_interval = [this](int ms) { Timer12_->start(ms); };
}

bool GaugeFeed::gauge_mode() const { return num::val(ctx_.state.parms.Spec_GPS) == 2; }

void GaugeFeed::Command33_Click() {
  Timer10_->set_enabled(true);
  Timer11_->set_enabled(true);
  ctx_.hooks.set_main_window_state(1);
  // A feed without its area would only block the map and the EFIS: it stays stopped.
  if (!StartGaugeFeed()) {
    stop();
    return;
  }
  // The intervals are set only after the area has started; a failed start has already stopped the
  // timers.
  Timer10_->set_interval(kDeviationMs);
  Timer11_->set_interval(kLinesMs);
}

bool GaugeFeed::StartGaugeFeed() {
  // A nonzero return from SVstart means the area exists. Zero shows the error box.
  if (feed_.SVstart() != 0) return true;
  ctx_.box.show(QStringLiteral("FileMapping failed"), QStringLiteral("Error"), Buttons::Ok);
  return false;
}

void GaugeFeed::stop() {
  Timer10_->stop();
  Timer11_->stop();
  weather_db_.reset();
  feed_.SVstop();
}

void GaugeFeed::end_when_stopped() {
  if (!Timer10_->enabled() && !Timer11_->enabled()) feed_.SVstop();
}

Database* GaugeFeed::weather_db() {
  // The database is opened again when it is absent or its last opening failed; the result is null
  // while it still cannot be read.
  if (!weather_db_ || !weather_db_->ok()) weather_db_ = std::make_unique<Database>(ctx_.folder);
  return weather_db_->ok() ? weather_db_.get() : nullptr;
}

void GaugeFeed::Timer10_Timer() {
  // Leaving gauge mode disables the timer, but this tick still runs to its end.
  if (!gauge_mode()) Timer10_->stop();

  const double h = magnetic(num::round_even(ctx_.sim.get_curr_hdg()), ctx_.sim.get_MagVar());
  const std::optional<double> typed_bearing = num::parse(ctx_.zaz.text(Zaz::Hdg));
  // Each failure to parse or to fit a range ends the tick at that point. The checks after it,
  // including the gauge requests and the altitude deviation, are then skipped for this tick.
  if (!typed_bearing) return;
  const std::optional<int16_t> b = num::to_int16(*typed_bearing);
  if (!b) return;
  const std::optional<int16_t> d = num::to_int16(course_deviation(h, *b));
  if (!d) return;
  feed_.SVputint(SV_CourseDev, *d);

  const std::optional<int32_t> a = num::to_int32(ctx_.sim.get_alt());
  const std::optional<double> typed_alt = num::parse(ctx_.zaz.text(Zaz::AltHld));
  if (!a || !typed_alt) return;
  const std::optional<int32_t> t = num::to_int32(*typed_alt);
  if (!t) return;

  // Requests are polled only once both altitudes are valid. A failed weather read also skips the
  // colour set and the altitude deviation.
  if (!PollGaugeRequests()) return;
  if (ctx_.state.windows.BlueMarker == 1) feed_.SVputint(SV_ColourSet, 1);

  double steps = 0;
  // A target of 0 sends 0 steps. Example: at 5000 ft with a target of 4000 ft, the result is 1000
  // / 22.988 ≈ 43.5 steps. At 1000 ft with a target of 4000 ft, the result is −130.5, which is
  // held at −85.
  if (*t != 0) {
    if (*t == *a) return;  // on altitude: the gauge keeps its last value
    steps = (double(*a) - *t) / kFeetPerAltStep;
    steps = *t > *a ? std::max(steps, -kAltStepsMax) : std::min(steps, kAltStepsMax);
  }
  // steps always lies within ±85, so the int16 conversion has a value to dereference.
  feed_.SVputint(SV_AltDev, *num::to_int16(steps));
}

bool GaugeFeed::PollGaugeRequests() {
  // Writing 0 back clears the request flag, so each click on the gauge is handled once.
  if (feed_.SVGetint(SV_NextWpRequest) == 1) {
    feed_.SVputint(SV_NextWpRequest, 0);
    Timer11_->set_enabled(false);  // the next line refresh comes a full interval later
    Timer11_->set_enabled(true);
    int16_t& index = ctx_.state.atc.GpsListIndex;
    const QStringList& route = ctx_.zaz.WaypLst();
    ++index;
    // SendGaugeLines resets the index to −1, so the first click shows route[0]. Past the last
    // entry, or on an empty entry, the index stays where it was. With an empty route the index
    // drops back to −1 and nothing is sent.
    if (index >= route.size() || route[index].isEmpty()) --index;
    if (index >= 0) send_line(1, route[index], kGreen);
  }
  if (feed_.SVGetint(SV_WxRequest) == 1) {
    feed_.SVputint(SV_WxRequest, 0);
    if (!BuildGaugeReport()) return false;
    Timer12_->start(kMarqueeMs);
  }
  return true;
}

void GaugeFeed::Timer11_Timer() {
  if (!gauge_mode()) Timer11_->stop();
  SendGaugeLines();
}

void GaugeFeed::SendGaugeLines() {
  const Zaz& z = ctx_.zaz;
  ctx_.state.atc.GpsListIndex = -1;
  send_line(1, z.text(Zaz::FWAYP), kGreen);
  send_line(2,
            QStringLiteral("Hdg: ") + z.text(Zaz::Hdg) + QStringLiteral("  Dis: ") + z.text(Zaz::Dist) +
                QStringLiteral("  ETA: ") + two_digits(z.text(Zaz::HRS)) + QLatin1Char(':') +
                two_digits(z.text(Zaz::MIN)),
            kGreen);
  send_line(3,
            QStringLiteral("Winds: ") + z.text(Zaz::WindSpd) + QStringLiteral(" Ks at ") + z.text(Zaz::WindDir) +
                QStringLiteral("  Spd: ") + z.text(Zaz::TAS),
            kGreen);
  if (!Timer12_->enabled()) send_line(4, QStringLiteral("Station: ") + z.text(Zaz::Text3), kGreen);
}

void GaugeFeed::Timer12_Timer() {
  // With FastScr equal to 1 the marquee moves two characters per tick.
  const int step = ctx_.state.parms.FastScr == 1 ? 2 : 1;
  const qsizetype n = GaugeMarquee_.size() - step;
  if (n <= 0) {
    Timer12_->stop();
    return;
  }
  GaugeMarquee_.remove(0, step);  // the rest is not copied
  send_line(4, GaugeMarquee_.left(kMarqueeWidth), ctx_.state.wx.TstormOn != 0 ? kRed : kGreen);
}

bool GaugeFeed::BuildGaugeReport() {
  // The station id is the first four characters of Text3.
  const QString id = ctx_.zaz.text(Zaz::Text3).left(4);
  Database* db = weather_db();
  if (!db) return false;
  // The elevation is looked up even when the id is empty.
  const int elevation = get_stn_elev(*db, id);
  // A station without weather gets no sentence, never another station's.
  const std::optional<WeatherRow> row = id.isEmpty() ? std::nullopt : WeatherTable(*db).find(id);
  if (!running()) weather_db_.reset();  // asked while the feed is stopped: nothing to hold it for
  const Parms& parms = ctx_.state.parms;
  const QString sentence = row ? gauge_sentence(*row, elevation, parms.UOM, parms.UnlimitedVis) : QString();
  ctx_.state.WxReportText = sentence;
  // With no row the sentence is empty: WxReportText is cleared, and only the blanks and the call
  // sign scroll.
  GaugeMarquee_ = QString(kMarqueeBlanks, QLatin1Char(' ')) + ctx_.state.atc.CallSign + sentence;
  return true;
}

void GaugeFeed::send_line(int line, const QString& text, uint32_t colour) {
  const QByteArray bytes = text::encode_1252(text);
  // The length passed is the byte count after Windows-1252 encoding.
  feed_.SVputstring(line, colour, static_cast<int32_t>(bytes.size()), bytes.constData());
}

}  // namespace sv
