#include "weather/sa_line.h"

#include "shared/num.h"
#include "shared/random.h"

#include <QStringList>

namespace sv {

namespace {

const QChar kBlank = u' ';

// A weather or obstruction group: the flags it sets, and whether it goes.
bool weather_group(const QString& g, bool& varies, bool& thunder) {
  bool matched = false;
  if (g == u"S" || g == u"R" || g == u"F" || g.contains(u"S-") || g.contains(u"F-") || g.contains(u"R-")) {
    varies = true;
    matched = true;
  }
  if (((g.contains(u"TR") || g.contains(u"RT")) && g.size() != 3) || (g.contains(u"TS") && g.size() == 2)) {
    thunder = true;
    varies = true;
    matched = true;
  }
  if (g.contains(u"W-") || g.count(u'/') == 1) matched = true;
  return matched;
}

// A group "begins with a letter" from code 65 ("A") up; the caller makes sure it is not empty.
bool starts_with_letter(const QString& g) { return g.at(0).unicode() >= 65; }

class SaLineReader {
 public:
  SaLineReader(SaLine& out, Random& random) : out_(out), r_(out.report), random_(random) {}

  void read(const QString& line);

 private:
  void fail() {
    ++out_.format_errors;
    r_.skip = true;
  }
  // The text before the first blank, removed from `s` with the blank; a text
  // without a blank fails and stays as it is.
  bool take(QString& s, QString& group) {
    const qsizetype blank = s.indexOf(kBlank);
    if (blank < 0) {
      fail();
      return false;
    }
    group = s.left(blank);
    s = s.mid(blank + 1);
    return true;
  }
  std::optional<int16_t> whole(const QString& text) {
    const auto n = num::parse(text);
    const auto w = n ? num::to_int16(*n) : std::nullopt;
    if (!w) fail();
    return w;
  }
  double hundreds(const QString& height) {
    const auto n = num::parse(height);
    if (!n) fail();
    return n ? *n * 100 : 0;
  }
  double thickness() { return num::int_floor(1000.0 * random_.next() + 200); }
  void clear_layers() {
    r_.base1 = 25000, r_.top1 = 25500, r_.cover1 = QStringLiteral("CLR");
    r_.base2 = 0, r_.top2 = 0, r_.cover2 = QStringLiteral("CLR");
  }
  void second_layer_clear() { r_.base2 = 0, r_.top2 = 0, r_.cover2 = QStringLiteral("CLR"); }

  // Sky and visibility; the slash group text, or nothing when the line is left.
  std::optional<QString> sky(const QString& s);
  std::optional<QString> find_slash_group(const QString& u);
  void slash_group(QString x);

  SaLine& out_;
  SaReport& r_;
  Random& random_;
};

std::optional<QString> SaLineReader::sky(const QString& s) {
  QString first;
  if (!s.contains(kBlank)) fail();
  else first = s.left(s.indexOf(kBlank));
  if (r_.skip) return std::nullopt;
  if (first.contains(u'/')) {
    clear_layers();
    r_.visibility = 40;
    return s;
  }

  QString rest = s, g[5], t;
  take(rest, g[1]);
  for (int k = 2; k <= 4 && rest.contains(kBlank); ++k) take(rest, g[k]);
  t = rest;

  if (g[1] == u"CLR") {
    clear_layers();
    if (g[2].isEmpty()) fail();
    else if (starts_with_letter(g[2])) r_.visibility = 40;
    else if (const auto v = whole(g[2])) r_.visibility = *v;
    if (r_.skip) return std::nullopt;
    if (g[3].contains(u'/')) return g[3] + kBlank + g[4] + kBlank + t;
    if (g[4].contains(u'/')) return g[4] + kBlank + t;
    if (t.contains(u'/')) return t;
    fail();
    return QString();
  }

  const bool cover_first = starts_with_letter(g[1]);
  r_.cover1 = cover_first ? g[1] : g[2];
  const QString height1 = cover_first ? g[2] : g[1];
  QString search;
  if (g[4].contains(u'/')) {
    if (const auto v = whole(g[3])) r_.visibility = *v;
    second_layer_clear();
    r_.base1 = hundreds(height1);
    r_.top1 = r_.base1 + thickness();
    search = g[4] + t;
    return find_slash_group(search);
  }

  const bool empty = g[3].isEmpty() || g[4].isEmpty();
  if (empty) fail();
  if (r_.skip) return std::nullopt;
  if (starts_with_letter(g[3]) || starts_with_letter(g[4])) {
    const bool third = starts_with_letter(g[3]);
    r_.cover2 = third ? g[3] : g[4];
    const QString height2 = third ? g[4] : g[3];
    if (t.isEmpty()) {
      fail();
      return std::nullopt;
    }
    const ushort c = t.at(0).unicode();
    if (c > 65 || c < 48) {  // here "A" itself is read as a number
      r_.visibility = 40;
    } else {
      QString vis;
      if (!take(t, vis)) return std::nullopt;
      const auto v = whole(vis);
      if (!v) return std::nullopt;
      r_.visibility = *v;
    }
    r_.base2 = hundreds(height2);
    if (r_.skip) return std::nullopt;
    r_.base1 = hundreds(height1);
    if (r_.skip) return std::nullopt;
    r_.top2 = r_.base2 + thickness();
    r_.top1 = r_.base1 + thickness();
    if (r_.top1 > r_.base2) r_.top1 = r_.base2 - 1;
  } else {
    second_layer_clear();
    r_.base1 = hundreds(height1);
    r_.top1 = r_.base1 + thickness();
  }
  if (r_.visibility == 0) r_.visibility = 40;
  return find_slash_group(t);
}

// The first group holding "/" and all after it. A group passed over after the
// first one is taken for the visibility when it is a number. One walk over
// the line, however many groups it holds.
std::optional<QString> SaLineReader::find_slash_group(const QString& u) {
  const qsizetype first_blank = u.indexOf(kBlank);
  // The group looked at: the first one with its blank, each later one without.
  QStringView current = first_blank < 0 ? QStringView(u) : QStringView(u).left(first_blank + 1);
  qsizetype from = 0;  // where the rest starts: the group looked at and all after it
  int removed = 0;
  std::optional<QStringView> candidate;
  while (!current.contains(u'/')) {
    if (++removed >= 2) candidate = current;
    if (const qsizetype blank = u.indexOf(kBlank, from); blank >= 0) from = blank + 1;
    const qsizetype blank = u.indexOf(kBlank, from);
    if (blank < 0) {
      fail();
      return std::nullopt;
    }
    current = QStringView(u).sliced(from, blank - from);
  }
  if (candidate && num::parse(*candidate)) {
    if (const auto v = whole(candidate->toString())) r_.visibility = *v;
  }
  return u.mid(from);
}

void SaLineReader::slash_group(QString x) {
  if (x.count(u'/') >= 4) {
    r_.pressure_code = x.left(x.indexOf(u'/'));
    x = x.mid(x.indexOf(u'/') + 1);
  }
  const auto next = [&](QString& value) {
    const qsizetype slash = x.indexOf(u'/');
    if (slash < 0) return fail();
    value = x.left(slash);
    x = x.mid(slash + 1);
  };
  next(r_.temperature);
  next(r_.dew);
  QString wind;
  next(wind);
  r_.wind_dir = wind.left(2) + u'0';
  r_.wind_speed = wind.mid(2, 2);
  r_.gust = wind.mid(4, 1) == u"G" ? 1 : 0;

  double altimeter = 0;
  if (x.isEmpty()) {
    fail();
  } else if (x.at(0).unicode() < 65) {
    const auto n = num::parse(x.left(3));
    if (n) altimeter = *n;
    else fail();
  }
  r_.altimeter = (altimeter < 900 ? altimeter + 3000 : altimeter + 2000) / 100;
}

void SaLineReader::read(const QString& line) {
  QString s = filter_sa_groups(line, r_.visibility_varies, r_.thunder);
  take(s, r_.id);
  take(s, r_.type);
  take(s, r_.time);
  qsizetype blanks = 0;
  while (blanks < s.size() && s[blanks] == kBlank) ++blanks;
  s.remove(0, blanks);
  const std::optional<QString> slash = sky(s);
  if (!slash) {
    out_.left = true;
    return;
  }
  slash_group(*slash);
}

}  // namespace

QString filter_sa_groups(const QString& line, bool& visibility_varies, bool& thunder) {
  QStringList groups = line.split(kBlank);
  const QString last = groups.takeLast();
  if (groups.isEmpty()) return last;
  // The station identifier is never taken for a weather group ("KTRI" holds "TR").
  QStringList kept{groups.first()};
  for (qsizetype i = 1; i < groups.size(); ++i)
    if (!weather_group(groups[i], visibility_varies, thunder)) kept.append(groups[i]);
  return kept.join(kBlank) + kBlank + last;
}

SaLine read_sa_line(const QString& line, Random& random) {
  SaLine out;
  SaLineReader(out, random).read(line);
  return out;
}

}  // namespace sv
