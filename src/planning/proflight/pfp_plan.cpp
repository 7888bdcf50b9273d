/*
 * Reads an outside planner's .pfp lines into PlanFile points plus a list of alternate positions.
 * convert_pfp_lines collects every closing line as a Block. It reads a point from each block
 * except the last through read_point and read_position, sets speeds by the TOC/TOD phase, and
 * raises and renames the second-to-last point. Then it reads every block's position, the last
 * block's included, into alternates. pfp_coordinate parses one coordinate text, and
 * pfp_marked_converted rewrites the second line of the raw file.
 */
#include "planning/proflight/pfp_plan.h"

#include "shared/failure.h"
#include "shared/num.h"

#include <limits>

namespace sv {

namespace {

constexpr int kNameLength = 24;

// Returns nullopt so that a failing caller can refuse in a single return statement.
std::nullopt_t refuse(QString* error, const QString& why) {
  fail(error, why);
  return std::nullopt;
}

bool is_closing(const QString& line) { return line == u"Controlled" || line == u"Uncontrolled"; }

// A closing line's block: the lines before it (empty text before the file's start).
struct Block {
  const QStringList& lines;
  qsizetype closing;
  // Gives the line k places above the closing line. Above the file's start it gives empty text
  // instead of indexing out of range, and that text then fails as an unreadable position or
  // altitude.
  QString before(int k) const { return closing - k >= 0 ? lines[closing - k] : QString(); }
};

// A position from its two coordinate texts, on the globe; false with the reason.
bool read_position(const QString& lat_text, const QString& lon_text, const QString& where, LatLon& at,
                   QString* error) {
  const auto lat = pfp_coordinate(lat_text, true);
  const auto lon = pfp_coordinate(lon_text, false);
  if (!lat || !lon) return fail(error, where + QStringLiteral(" has a position that cannot be read"));
  if (*lat < -90 || *lat > 90)
    return fail(error, where + QStringLiteral(" has the latitude \"%1\", beyond 90 degrees").arg(lat_text));
  if (*lon < -180 || *lon > 180)
    return fail(error, where + QStringLiteral(" has the longitude \"%1\", beyond 180 degrees").arg(lon_text));
  at = {*lat, *lon};
  return true;
}

// Lines are counted from 1 in messages.
QString closed_on(const Block& b) { return QStringLiteral("the waypoint closed on line %1").arg(b.closing + 1); }

std::optional<int32_t> altitude(const QString& text) {
  const auto value = num::parse(text.trimmed());
  // Gives nothing when the trimmed text is not a number, or when num::to_int32 gives nothing for
  // it.
  return value ? num::to_int32(*value) : std::nullopt;
}

// One block's point (without its speed); false with the reason.
bool read_point(const Block& b, bool first, PlanPoint& p, QString* error) {
  const QString where = closed_on(b);
  QString lat_text, lon_text, alt_text;
  if (first) {
    // The first block's name is cut to 24 characters.
    p.name = b.before(4).left(kNameLength);
    lat_text = b.before(3);
    lon_text = b.before(2);
    alt_text = b.before(1);
  } else {
    // Later blocks hold one comma list. Field 1 is skipped; fewer than five fields are refused,
    // and extra fields are ignored.
    const QStringList fields = b.before(6).split(u',');
    if (fields.size() < 5) return fail(error, where + QStringLiteral(" has no comma list of five fields"));
    p.name = fields[0];
    lat_text = fields[2];
    lon_text = fields[3];
    alt_text = fields[4];
  }
  LatLon at;
  if (!read_position(lat_text, lon_text, where, at, error)) return false;
  const auto alt = altitude(alt_text);
  if (!alt) return fail(error, where + QStringLiteral(" has an altitude that is not a number"));
  p.lat = at.lat;
  p.lon = at.lon;
  p.alt = alt_text.trimmed();  // as written, for a refusal to quote
  p.alt_value = *alt;
  return true;
}

}  // namespace

std::optional<double> pfp_coordinate(const QString& text, bool latitude) {
  if (text.size() < 3) return std::nullopt;
  // The search starts at index 2 because index 0 holds the hemisphere letter and index 1 a blank.
  // For "N 47 30.5", the degrees are "47" (indexes 2 to 3, the blank at 4), and the minutes are
  // mid(5, 5), which is "30.5".
  const qsizetype blank = text.indexOf(u' ', 2);
  if (blank < 0) return std::nullopt;
  QString degrees = text.mid(2, blank - 2);
  if (degrees.endsWith(u'.')) degrees.chop(1);  // "47." is 47 degrees
  bool whole = !degrees.isEmpty();
  for (QChar c : degrees) whole = whole && c.isDigit();
  const auto minutes = num::parse(text.mid(blank + 1, 5));
  if (!whole || !minutes || *minutes < 0 || *minutes >= 60) return std::nullopt;
  // The sixtieth of the minutes to 13 decimals, appended to the degree digits.
  const QString fraction = QString::number(*minutes / 60, 'f', 13).mid(1);
  const auto value = num::parse(degrees + fraction);
  if (!value) return std::nullopt;
  const QChar negative = latitude ? u'S' : u'W';
  // Any other first letter, N and E included, gives a positive value.
  return text[0] == negative ? -*value : *value;
}

std::optional<PlanFile> convert_pfp_lines(const QStringList& lines, const AircraftSpeeds& speeds, QString* error) {
  if (!num::parse(lines.value(8))) return refuse(error, QStringLiteral("line 9 is not a number"));
  QList<Block> blocks;
  for (qsizetype i = 0; i < lines.size(); ++i)
    if (is_closing(lines[i])) blocks.append(Block{lines, i});
  const qsizetype k = blocks.size();
  if (k < 2) return refuse(error, QStringLiteral("the plan holds fewer than two waypoints"));
  if (k > kMostPfpBlocks)
    return refuse(error, QStringLiteral("the plan holds %1 waypoints; at most %2 can be converted").arg(k).arg(kMostPfpBlocks));

  PlanFile plan;
  bool climbed = false, descending = false;
  // The last block is only a position, so k blocks give k − 1 points.
  for (qsizetype n = 0; n + 1 < k; ++n) {
    PlanPoint p;
    if (!read_point(blocks[n], n == 0, p, error)) return std::nullopt;
    // Speeds follow the phase. For the points start, A, TOC, B, TOD, C: start, A and TOC climb; B
    // and TOD cruise; C descends.
    if (n == 0 || p.name == u"TOC") {
      p.spd_value = speeds.climb;
      climbed = climbed || p.name == u"TOC";
    } else if (p.name == u"TOD") {
      p.spd_value = speeds.cruise;
      descending = true;
    } else {
      p.spd_value = descending ? speeds.descent : climbed ? speeds.cruise : speeds.climb;
    }
    if (n + 2 == k) {
      // The last point before the final position: 2000 feet higher, named by
      // its own name line. The plan holds whole numbers a plan's Load reads back.
      if (p.alt_value > std::numeric_limits<int32_t>::max() - 2000)
        return refuse(error, closed_on(blocks[n]) +
                                 QStringLiteral(" has the altitude \"%1\", too high to hold 2000 feet more").arg(p.alt));
      p.alt_value += 2000;
      // The point is renamed from the line four above its closing line, as the first block is, cut
      // to 24 characters.
      p.name = blocks[n].before(4).left(kNameLength);
    }
    // Both texts are rewritten from the numbers. This replaces the as-written altitude that
    // refusals quote.
    p.alt = num::str(p.alt_value);
    p.spd = num::str(p.spd_value);
    plan.points.append(p);
  }
  QList<LatLon> positions;
  // One unreadable position in any block fails the whole conversion.
  for (const Block& b : blocks) {
    LatLon at;
    if (!read_position(b.before(3), b.before(2), closed_on(b), at, error)) return std::nullopt;
    positions.append(at);
  }
  plan.alternates = positions;
  return plan;
}

std::optional<QByteArray> pfp_marked_converted(const QByteArray& bytes) {
  // The end of a line and the start of the next: CR LF, LF or CR.
  const auto line_end = [&bytes](qsizetype from) {
    for (qsizetype i = from; i < bytes.size(); ++i)
      if (bytes[i] == '\r' || bytes[i] == '\n') return i;
    return bytes.size();
  };
  const auto next_start = [&bytes](qsizetype end) {
    if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') return end + 2;
    return end + 1;
  };
  // For "A\r\nB\r\nC", the first line ends at 1 and the second starts at 3; bytes 3 to 4 become
  // "1", giving "A\r\n1\r\nC". A single unterminated line gives nothing.
  const qsizetype first_end = line_end(0);
  if (first_end >= bytes.size()) return std::nullopt;
  const qsizetype second = next_start(first_end);
  if (second > bytes.size()) return std::nullopt;
  QByteArray out = bytes;
  // For "A\n", the second line starts at the end of the file, so a "1" is appended, giving "A\n1".
  out.replace(second, line_end(second) - second, "1");
  return out;
}

}  // namespace sv
