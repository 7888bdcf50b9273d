#include "weather/metar_line.h"

#include "shared/num.h"
#include "shared/random.h"

#include <array>
#include <cmath>

namespace sv {

namespace {

// Whether the group contains the text (a short search over a short group).
bool holds(QStringView group, QLatin1StringView text) {
  const qsizetype n = text.size();
  for (qsizetype at = 0; at + n <= group.size(); ++at) {
    qsizetype i = 0;
    while (i < n && group[at + i] == QLatin1Char(text[i])) ++i;
    if (i == n) return true;
  }
  return false;
}

template <size_t N>
bool holds(QStringView group, const char (&text)[N]) {
  return holds(group, QLatin1StringView(text, N - 1));
}

template <size_t... N>
bool holds_any(QStringView group, const char (&... texts)[N]) {
  return (holds(group, texts) || ...);
}

std::optional<double> number(QStringView text) {
  if (const auto digits = num::plain_digits(text)) return *digits;  // most of a report: quick
  bool ok = false;
  const double v = text.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int32_t> whole(QStringView text) {
  const auto v = number(text);
  return v ? num::to_int32(*v) : std::nullopt;
}

// The temperature and dew point: "[M]dd/[M]dd", or "[M]dd/" and "[M]dd//"
// without a dew point (a dew point garbled into digits still leaves the
// temperature readable). A runway group (R06R/////, R24R/P2000N) or an
// automatic station's slash group (//////TCU) is never taken for it.
bool temperature_group(QStringView g) {
  const qsizetype at = g.startsWith(u'M') ? 1 : 0;
  if (g.size() < at + 3 || !g[at].isDigit() || !g[at + 1].isDigit() || g[at + 2] != u'/') return false;
  for (const QChar c : g.mid(at + 3))
    if (!c.isDigit() && c != u'M' && c != u'/') return false;
  return true;
}

// The pressure: "A" or "Q" and its number (A3002, Q1008; A//// when missing).
bool pressure_group(QStringView g) {
  return g.size() >= 2 && (g[0] == u'A' || g[0] == u'Q') && (g[1].isDigit() || g[1] == u'/');
}

// Where the walk over the groups goes next.
enum class Next { Temperature, Pressure, Complete };

class MetarLineReader {
 public:
  MetarLineReader(QStringView line, Random& random) : random_(random) {
    r_.station = line.left(4).toString();
    split(line);
  }

  std::optional<MetarReport> read() {
    if (!find_wind()) return std::nullopt;
    Next next = walk();
    if (next == Next::Temperature) next = temperature();
    if (next == Next::Pressure) pressure();
    complete();
    return r_;
  }

 private:
  // Every line's groups from the station on, the remarks marker ending the list
  // with one empty group.
  // One walk over the characters: groups are short, a search per group costs more.
  void split(QStringView line) {
    const QChar* at = line.begin();
    const QChar* const end = line.end();
    while (at != end && count_ < kMaxMetarGroups) {
      if (end - at >= 3 && at[0] == u'R' && at[1] == u'M' && at[2] == u'K') {
        groups_[count_++] = QStringView();
        return;
      }
      const QChar* const group = at;
      while (at != end && *at != u' ') ++at;
      groups_[count_++] = QStringView(group, at);
      if (at != end) ++at;  // the blank
    }
  }

  QStringView& cur() { return groups_[cursor_ - 1]; }
  bool past() const { return cursor_ > count_; }
  // Moves on; true when the groups are used up (the walk then completes).
  bool advance() { return ++cursor_ > count_; }

  float draw() { return random_.next(); }

  bool find_wind() {
    while (!past() && !holds_any(cur(), "KT", "KPH", "MPS")) ++cursor_;
    if (past()) return false;
    const QStringView g = cur();
    if (holds(g, "RB")) r_.wind_dir = 0;
    else if (const auto d = whole(g.left(3))) r_.wind_dir = *d;
    if (const auto s = whole(g.mid(3, 2))) {
      r_.wind_speed = *s;
      if (!holds(g, "KT") && holds(g, "KPH")) r_.wind_speed = num::cint(*s / 1.852);
      else if (!holds(g, "KT")) r_.wind_speed = num::cint(*s * 3600.0 / 1852.0);
    }
    r_.gusty = holds(g, "G");
    return true;
  }

  // A fraction "N/DSM": the numerator alone when the denominator is no number or 0.
  double fraction(QStringView g) {
    const qsizetype slash = g.indexOf(u'/');
    const qsizetype sm = g.indexOf(QLatin1StringView("SM"));
    double work = 0;
    if (const auto n = number(g.left(slash))) work = *n;
    if (sm > slash) {
      const auto d = number(g.mid(slash + 1, sm - slash - 1));
      if (d && *d != 0) return work / *d;
    }
    return work;
  }

  // The groups from the one after the wind up to the temperature group.
  Next walk() {
    if (advance()) return Next::Complete;
    if (holds(cur(), "V") && cur() != u"CAVOK" && advance()) return Next::Complete;

    QStringView g = cur();
    if (holds(g, "SM")) {
      if (!g.isEmpty() && !(g.front() >= u'0' && g.front() <= u'9')) g = g.mid(1);
      if (holds(g, "/")) r_.visibility = fraction(g);
      else if (const auto v = number(g.left(g.indexOf(QLatin1StringView("SM"))))) r_.visibility = *v;
    } else if (const auto v = number(g)) {
      if (cursor_ < count_ && holds(groups_[cursor_], "SM") && holds(groups_[cursor_], "/")) {
        r_.visibility = *v + fraction(groups_[cursor_]);
        if (advance()) return Next::Complete;
      } else {
        r_.visibility = *v == 9999 ? 100 : *v / 1600;
      }
    } else if (g == u"CAVOK") {
      r_.layer1_base = 24000;
      return advance() ? Next::Complete : Next::Temperature;
    }

    if (temperature_group(cur())) return Next::Temperature;
    if (advance()) return Next::Complete;

    if (temperature_group(cur())) return Next::Temperature;
    if (holds(cur(), "/") && holds(cur(), "R") && advance()) return Next::Complete;  // one runway range
    if (temperature_group(cur())) return Next::Temperature;

    while (!past() && !holds_any(cur(), "VV", "SKC", "CLR", "FEW", "SCT", "BKN", "OVC", "/")) {
      weather_group(cur());
      ++cursor_;
    }
    if (past()) return Next::Complete;

    if (cur().right(3) == u"000" && advance()) return Next::Complete;
    if (temperature_group(cur())) return Next::Temperature;

    double base1 = r_.layer1_base;
    cloud(cur(), base1, r_.layer1_coverage, true);
    r_.layer1_base = base1;
    if (advance()) return Next::Complete;
    if (temperature_group(cur())) return Next::Temperature;

    double base2 = r_.layer2_base;
    cloud(cur(), base2, r_.layer2_coverage, false);
    r_.layer2_base = num::cint(base2);
    if (advance()) return Next::Complete;
    if (temperature_group(cur())) return Next::Temperature;

    // Further cloud layers and other groups up to the temperature or the pressure.
    if (cur().right(3) == u"///") cur().chop(3);
    while (!past() && !temperature_group(cur()) && !pressure_group(cur()))
      if (advance()) return Next::Complete;
    return pressure_group(cur()) ? Next::Pressure : Next::Temperature;
  }

  void weather_group(QStringView g) {
    r_.visibility_varies = true;
    const int sign = (holds(g, "-") ? -1 : 0) + (holds(g, "+") ? 1 : 0);
    if (holds(g, "TS")) {
      r_.thunder = true;
      r_.precip = 8 + sign;
    }
    if (holds_any(g, "DZ", "BR") && r_.precip <= 3) r_.precip = 2 + sign;
    if (holds_any(g, "RA", "SN") && r_.precip <= 6) r_.precip = 5 + sign;
    if (g == u"HZ") r_.visibility_varies = false;
  }

  void cloud(QStringView g, double& base, int32_t& coverage, bool first_layer) {
    if (holds(g, "TCU")) g.chop(3);
    if (holds(g, "CB")) g.chop(2);
    if (holds(g, "CU")) g.chop(2);
    const QStringView last3 = g.right(3);
    const auto set_height = [&] {
      if (last3 == u"///") base = 25000;
      else if (const auto h = whole(last3)) base = *h * 100.0;
    };
    if (holds(g, "VV")) {
      set_height();
      coverage = 8;
    } else if (holds_any(g, "SKC", "CLR")) {
      if (first_layer) base = 25000;
      else set_height();
      coverage = 0;
    } else if (holds(g, "FEW")) {
      set_height();
      coverage = num::int_floor(draw() * 2.0 + 1);
    } else if (holds(g, "SCT")) {
      set_height();
      coverage = num::int_floor(draw() * 3.0 + 3);
    } else if (holds(g, "BKN")) {
      set_height();
      coverage = num::int_floor(draw() * 2.0 + 6);
    } else if (holds(g, "OVC")) {
      set_height();
      coverage = 8;
    }
  }

  Next temperature() {
    const QStringView g = cur();
    if (g.startsWith(u'M')) {
      if (const auto t = whole(g.mid(1, 2))) r_.temperature = static_cast<int16_t>(-*t);
    } else if (const auto t = whole(g.left(2))) {
      r_.temperature = static_cast<int16_t>(*t);
    }
    return advance() ? Next::Complete : Next::Pressure;
  }

  void pressure() {
    const QStringView g = cur();
    if (g.startsWith(u'A')) {
      if (const auto p = whole(g.mid(1, 4))) r_.pressure = *p / 100.0 / 0.02953;
    } else if (g.startsWith(u'Q')) {
      if (const auto p = whole(g.mid(1, 4))) r_.pressure = *p;
    }
  }

  // Layer tops (200 to 1199 feet of cloud, the lower layer kept below the
  // upper one) and the visibility mark-up for unlimited visibility.
  void complete() {
    if (r_.layer2_base > 0) r_.layer2_top = r_.layer2_base + num::int_floor(draw() * 1000.0 + 200);
    if (r_.layer1_base > 0) r_.layer1_top = r_.layer1_base + num::int_floor(draw() * 1000.0 + 200);
    if (r_.layer2_base > 0 && r_.layer1_top > r_.layer2_base) r_.layer1_top = r_.layer2_base - 1;
    if (r_.visibility >= 10) r_.visibility += 10;
  }

  MetarReport r_;
  Random& random_;
  std::array<QStringView, kMaxMetarGroups> groups_{};
  int count_ = 0;
  int cursor_ = 2;
};

}  // namespace

std::optional<MetarReport> parse_metar_line(QStringView line, Random& random) {
  if (line.startsWith(u"METAR")) line = line.mid(6);
  if (line.isEmpty() || (line.front() >= u'0' && line.front() <= u'9')) return std::nullopt;
  if (!holds(line, "/") && !holds(line, "KT")) return std::nullopt;
  if (line.indexOf(u' ') != 4) return std::nullopt;
  return MetarLineReader(line, random).read();
}

}  // namespace sv
