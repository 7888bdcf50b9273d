/*
 * Turns text into numbers and numbers into text by one set of rules. round_even underlies
 * to_int16, to_int32 and cint, which add a range check or saturation. Reading tries plain_digits
 * first; parse strips blanks before a strict read, while leading gathers a prefix and trims it
 * until it reads. str is the base of str_field and print_form.
 */
#include "shared/num.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sv::num {

double round_even(double x) { return std::nearbyint(x); }  // default rounding mode: ties to even

namespace {
template <typename T>
std::optional<T> to_int(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  const double r = round_even(x);
  // The check is on the rounded value: 32767.4 rounds to 32767 and fits int16, while 32767.5
  // rounds to the even 32768 and gives nothing.
  if (r < std::numeric_limits<T>::min() || r > std::numeric_limits<T>::max()) return std::nullopt;
  return static_cast<T>(r);
}

int32_t saturate(double r) {
  // NaN gives 0, and values at or past a limit clamp to it before the cast, so the cast never
  // overflows.
  if (std::isnan(r)) return 0;
  if (r <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (r >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(r);
}

bool is_blank(QChar c) { return c == u' ' || c == u'\t'; }
}  // namespace

std::optional<int16_t> to_int16(double x) { return to_int<int16_t>(x); }
std::optional<int32_t> to_int32(double x) { return to_int<int32_t>(x); }
int32_t cint(double x) { return saturate(round_even(x)); }

int32_t celsius(double fahrenheit) { return int_floor((fahrenheit - 32.0) * 5.0 / 9.0); }
int16_t low16(int32_t x) { return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(x) & 0xFFFFu)); }

std::optional<int32_t> plain_digits(QStringView text) {
  // Nine digits at most keep v below 1000000000, inside int32.
  if (text.isEmpty() || text.size() > 9) return std::nullopt;
  int32_t v = 0;
  for (const QChar c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    v = v * 10 + (c.unicode() - u'0');
  }
  return v;
}

std::optional<double> parse(QStringView text) {
  if (const auto digits = plain_digits(text)) return *digits;
  // Most texts hold no blank: they are read as they stand, without a copy
  // (the displays parse read-outs on every drawing).
  const bool blanks = std::any_of(text.begin(), text.end(), is_blank);
  QString compact;
  if (blanks) {
    compact.reserve(text.size());
    for (QChar c : text)
      if (!is_blank(c)) compact.append(c);
  }
  const QStringView digits = blanks ? QStringView(compact) : text;
  if (digits.isEmpty()) return std::nullopt;
  bool ok = false;
  const double v = digits.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

double val(const QString& text) { return leading(text).value_or(0.0); }

std::optional<double> leading(const QString& text) {
  // Collect the longest leading run that can form a number, skipping blanks.
  QString digits;
  bool seen_digit = false, seen_point = false, seen_exp = false;
  for (QChar c : text) {
    if (is_blank(c)) continue;
    // Only ASCII digits are taken, since isDigit alone also accepts other scripts' digits.
    if (c.isDigit() && c.unicode() < 128) {
      digits.append(c);
      seen_digit = true;
    } else if ((c == u'-' || c == u'+') && (digits.isEmpty() || digits.back() == u'E')) {
      digits.append(c);
    } else if (c == u'.' && !seen_point && !seen_exp) {
      digits.append(c);
      seen_point = true;
    } else if ((c == u'e' || c == u'E') && seen_digit && !seen_exp) {
      digits.append(u'E');
      seen_exp = true;
    } else {
      break;
    }
  }
  // Trim an unfinished tail ("12E", "3E-", "-") until what is left parses.
  while (!digits.isEmpty()) {
    bool ok = false;
    const double v = digits.toDouble(&ok);
    if (ok && std::isfinite(v)) return v;
    digits.chop(1);
  }
  return std::nullopt;
}

QString str(double x) {
  // x == 0 also holds for -0.0, which thus prints "0" with no sign.
  if (x == 0) return QStringLiteral("0");
  QString s = QString::number(x, 'g', 15);
  // Qt writes "1e+16"; the system's own form is "1E+16".
  return s.replace(u'e', u'E');
}

QString str_field(double x) {
  const QString s = str(x);
  return s.startsWith(u'-') ? s : u' ' + s;
}

QString print_form(double x) { return str_field(x) + u' '; }

QString fmt4(double x) {
  QString s = QString::number(x, 'f', 4);
  if (s == QLatin1String("-0.0000")) s = QStringLiteral("0.0000");
  return s;
}

QString mask(double x, int whole, int decimals) {
  QString s = QString::number(std::fabs(x), 'f', decimals);  // exact value, halves away from zero
  // The places before the point: 5.25 with whole 2 and decimals 2 gives "5.25", one place, so one
  // zero is prepended: "05.25".
  const qsizetype digits = decimals > 0 ? s.indexOf(u'.') : s.size();
  if (digits < whole) s.prepend(QString(whole - digits, u'0'));
  // The zero test reads the rounded text: -0.001 with (2, 2) gives "00.00", without a minus sign.
  const bool zero = std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c == u'0' || c == u'.'; });
  return x < 0 && !zero ? u'-' + s : s;
}

}  // namespace sv::num
