// The plan file reader: one pass over the lines, every value converted and
// checked before the caller sees any of it.
#include "planning/plan_file.h"
#include "planning/plan_input_fields.h"

#include "shared/num.h"
#include "shared/text_file.h"

#include <QSet>
#include <limits>

namespace sv {

namespace {

// These section markers are compared against a trimmed line, so blanks around a marker are
// allowed.
const QString kWeather = QStringLiteral("Weather");
const QString kAtc = QStringLiteral("ATC");
const QString kAlternate = QStringLiteral("Alternate Section");

// Each step returns false once it has recorded the fault.
class Reader {
 public:
  // The Reader keeps only a reference to `lines`, so the list must outlive run().
  explicit Reader(const QStringList& lines) : lines_(lines) {}

  // On a fault the half-read plan is dropped, so the caller gets only the error and its line.
  PlanRead run() {
    if (read_all()) out_.error.clear();
    else out_.plan = {};
    return std::move(out_);
  }

 private:
  int count() const { return static_cast<int>(lines_.size()); }

  bool fail(int line, const QString& what) {
    out_.line = line;
    out_.error = what;
    return false;
  }

  // A non-empty line outside any section is a plan point. A marker hands the lines after it to its
  // section reader, which moves next_ past them. The Alternate Section runs to the end of the
  // file, so no line after it is read as a point.
  bool read_all() {
    while (next_ < count()) {
      const int at = next_++;
      const QString marker = lines_[at].trimmed();
      bool ok = true;
      if (marker == kWeather) ok = read_weather();
      else if (marker == kAtc) ok = read_atc();
      else if (marker == kAlternate) return read_alternates();
      else if (!marker.isEmpty()) ok = read_point(at);
      if (!ok) return false;
    }
    return true;
  }

  bool read_point(int at) {
    QString why;
    auto p = parse_plan_line(lines_[at], &why);
    // `at` is 0-based, so at + 1 is the 1-based line number the message reports.
    if (!p) return fail(at + 1, why);
    // The limit equals PlanRows::kRows, so a loaded plan always fits the editor's arrays.
    if (out_.plan.points.size() == kRouteRows)
      return fail(at + 1, QStringLiteral("a plan holds at most %1 points").arg(kRouteRows));
    out_.plan.points.append(std::move(*p));
    return true;
  }

  // The next line into `line`; false when the file ends inside `what`.
  bool take_line(const QString& what, QString& line) {
    // A file that is cut short is reported at its last line.
    if (next_ >= count()) return fail(count(), QStringLiteral("the file ends inside %1").arg(what));
    line = lines_[next_++];
    return true;
  }

  // A count line: a whole number from 0 to `highest`.
  bool read_count(const QString& section, int highest, int& value) {
    // This is the 1-based number of the count line, taken before take_line moves next_ past it.
    const int n = next_ + 1;
    QString line;
    if (!take_line(QStringLiteral("the %1 section").arg(section), line)) return false;
    const auto number = num::parse(line);
    const auto whole = number ? num::to_int32(*number) : std::nullopt;
    // Comparing the whole number against the parsed value refuses a fraction such as 2.5.
    if (!whole || *whole < 0 || *whole > highest || *whole != *number)
      return fail(n, QStringLiteral("the %1 count is not a whole number from 0 to %2").arg(section).arg(highest));
    value = *whole;
    return true;
  }

  bool read_weather() {
    int highest = 0;
    // Entries are numbered 0 to H, so H is at most kPlanWxEntries - 1.
    if (!read_count(kWeather, kPlanWxEntries - 1, highest)) return false;
    QList<PlanWxEntry> entries;
    // Identifiers are compared in upper case, so keys beginning "abcd" and "ABCD" count as a
    // repeat.
    QSet<QString> ids;
    for (int d = 0; d <= highest; ++d) {
      const QString inside = QStringLiteral("weather entry %1").arg(d);
      PlanWxEntry e;
      QString line;
      if (!take_line(inside, line)) return false;
      e.key = line.trimmed();
      // The first four characters become the station's identifier on import.
      const QString id = e.key.left(4).toUpper();
      if (ids.contains(id))
        return fail(next_, QStringLiteral("weather entry %1 repeats the identifier %2").arg(d).arg(e.key.left(4)));
      ids.insert(id);
      // k starts at 1 because the key fills the first of the entry's kPlanWxColumns lines.
      for (int k = 1; k < kPlanWxColumns; ++k) {
        if (!take_line(inside, line)) return false;
        const auto v = num::parse(line);
        if (!v) return fail(next_, QStringLiteral("value %1 of weather entry %2 is not a number").arg(k).arg(d));
        e.value(k) = *v;
      }
      entries.append(std::move(e));
    }
    // The entries are assigned as a whole once every one of them has been read, which is why a
    // later Weather section replaces an earlier one.
    out_.plan.weather = std::move(entries);
    return true;
  }

  bool read_atc() {
    int highest = 0;
    if (!read_count(kAtc, std::numeric_limits<int16_t>::max(), highest)) return false;
    // Fields start on the line after the count, and a record's three fields may spread over
    // several lines.
    InputFields fields(lines_, next_);
    for (int r = 0; r <= highest; ++r) {
      const QString inside = QStringLiteral("ATC record %1").arg(r);
      std::optional<QString> f[3];
      int distance_line = 0;
      for (int k = 0; k < 3; ++k) {
        // fields.line() is the 0-based line where the distance field starts, so adding 1 gives its
        // 1-based number.
        if (k == 1) distance_line = fields.line() + 1;
        f[k] = fields.next();
        if (!f[k]) return fail(count(), QStringLiteral("the file ends inside %1").arg(inside));
      }
      const auto distance = num::parse(*f[1]);
      // The distance must parse as a number and fit a 16-bit whole number.
      const auto whole = distance ? num::to_int16(*distance) : std::nullopt;
      if (!whole) return fail(distance_line, QStringLiteral("the distance of ATC record %1 is not a whole number").arg(r));
      // Records are appended here, so a second ATC section adds to the first rather than replacing
      // it.
      out_.plan.atc.append({*f[0], *whole, *f[2]});
    }
    // rest() moves past a line that the last field ended partway through, so text after that field
    // is not read as a point.
    next_ = fields.rest();
    return true;
  }

  bool read_alternates() {
    QList<LatLon> positions;
    // A line that is not exactly two numbers joined by one bar is passed over, not refused.
    for (; next_ < count(); ++next_) {
      const QStringList parts = lines_[next_].split(u'|');
      const auto lat = parts.size() == 2 ? num::parse(parts[0]) : std::nullopt;
      const auto lon = parts.size() == 2 ? num::parse(parts[1]) : std::nullopt;
      if (lat && lon) positions.append({*lat, *lon});
    }
    // This is set even when no position was found, so a present but empty section is still written
    // back.
    out_.plan.alternates = std::move(positions);
    return true;
  }

  const QStringList& lines_;
  int next_ = 0;
  PlanRead out_;
};

}  // namespace

// Fields are checked in the order latitude, longitude, altitude, speed, and only the first fault
// is reported. A speed text holding a bar stays inside the fifth field.
std::optional<PlanPoint> parse_plan_line(const QString& line, QString* why) {
  const auto fail = [why](const char* what) {
    if (why) *why = QLatin1String(what);
    return std::nullopt;
  };
  // The first four bars end the first four fields; the rest is the speed.
  QStringList fields;
  qsizetype start = 0;
  for (int k = 0; k < 4; ++k) {
    const qsizetype bar = line.indexOf(u'|', start);
    if (bar < 0) return fail("this is not a plan line (name|latitude|longitude|altitude|speed)");
    fields.append(line.mid(start, bar - start));
    start = bar + 1;
  }
  fields.append(line.mid(start));
  PlanPoint p;
  p.name = fields[0].trimmed();
  // The altitude text is kept as written once trimmed. The speed text is rebuilt from its number
  // instead, so ".8" becomes "0.8".
  p.alt = fields[3].trimmed();
  const auto lat = num::parse(fields[1]);
  const auto lon = num::parse(fields[2]);
  const auto alt = num::parse(p.alt);
  const auto whole_alt = alt ? num::to_int32(*alt) : std::nullopt;
  const auto spd = num::parse(fields[4]);
  if (!lat || *lat < -90 || *lat > 90) return fail("the latitude is not a number from -90 to 90");
  if (!lon || *lon < -180 || *lon > 180) return fail("the longitude is not a number from -180 to 180");
  if (!whole_alt) return fail("the altitude hold is not a number");
  if (!spd) return fail("the speed hold is not a number");
  p.lat = *lat;
  p.lon = *lon;
  p.alt_value = *whole_alt;
  p.spd_value = *spd;
  p.spd = plan_speed_text(*spd);
  return p;
}

QString PlanRead::message() const { return line > 0 ? QStringLiteral("line %1: %2").arg(line).arg(error) : error; }

QString plan_speed_text(double speed) { return num::str(speed); }

PlanRead parse_plan_lines(const QStringList& lines) { return Reader(lines).run(); }

PlanRead read_plan_file(const QString& path) {
  QString why;
  const auto lines = text::read_lines(path, &why);
  if (!lines) {
    PlanRead out;
    out.error = why;
    return out;
  }
  return parse_plan_lines(*lines);
}

}  // namespace sv
