#pragma once
// The program's number rules, in one place:
// - a double becomes a whole number by rounding to nearest, halves to even;
// - "Int" of a value is its floor;
// - values stored in 16 bits keep the low 16 bits of the 32-bit number;
// - numbers print in their shortest form (15 significant digits), so 1.6*7 prints "11.2";
// - number fields read tolerant of blanks.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace sv::num {

// Round to the nearest whole number, a half going to the even neighbour.
double round_even(double x);

// Whole number by round_even, or nothing when x is not finite or out of range.
std::optional<int16_t> to_int16(double x);
std::optional<int32_t> to_int32(double x);

// round_even into 32 bits, saturating outside the range (0 for NaN); for values the caller knows are in range.
int32_t cint(double x);

// Floor as a 32-bit number, saturating outside the range (0 for NaN). Here,
// not in the source file: drawing calls it for every mark it places.
inline int32_t int_floor(double x) {
  if (x >= -2147483648.0 && x < 2147483647.0) {  // false for NaN
    const auto whole = static_cast<int32_t>(x);  // toward zero
    return whole - (whole > x);
  }
  return x != x ? 0 : x < 0 ? INT32_MIN : INT32_MAX;
}

// Whole degrees Celsius of a Fahrenheit temperature: the floor of the exact
// (f - 32) x 5 / 9, so 23 F gives -5 and 31 F gives -1.
int32_t celsius(double fahrenheit);

// The low 16 bits of a 32-bit number, as a signed value: 70000 gives 4464.
int16_t low16(int32_t x);

// A text of one to nine ASCII digits and nothing else, as a number: the quick
// common case of the readers below; nothing for any other text.
std::optional<int32_t> plain_digits(QStringView text);

// A decimal number with blanks allowed around it and between sign and digits;
// nothing when the text is not a number ("abc", "", "1x").
std::optional<double> parse(QStringView text);

// The leading number of a text, 0 when there is none; blanks inside are skipped ("1 2.5x" gives 12.5).
double val(const QString& text);
// The same, or nothing when the text does not begin with a number ("abc", "", "-").
std::optional<double> leading(const QString& text);

// Shortest form: up to 15 significant digits, no trailing zeros, no plus sign ("11.2", "-3", "0.5").
QString str(double x);

// As str, with a blank in front of a value that is not negative: the form of the system's own number fields (" 5", "-3").
QString str_field(double x);

// The plain print-to-file form: str_field and one trailing blank (" 3 ", "-5 ").
QString print_form(double x);

// Fixed "###0.0000": at least one digit before the point, four after ("33.6300", "-0.5000").
QString fmt4(double x);

// A digit mask of zeros: at least `whole` digits before the point (leading
// zeros) and exactly `decimals` after it, as the masks "00.00" (2, 2) and
// "0000" (4, 0) print. The exact value is rounded; a value exactly halfway
// goes away from zero (998.5 gives "0999", 0.125 gives "00.13"). A result of
// zero carries no minus sign.
QString mask(double x, int whole, int decimals);

}  // namespace sv::num
