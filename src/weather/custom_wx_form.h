#pragma once
// The "Customize Weather" window without its widgets: the thirteen boxes
// (Text1 to Text7 the winds, Text8 to Text13 the temperatures) and its four
// buttons. A Save checks every box of its group as a 16-bit whole number
// (blanks around it allowed, a fraction rounded to nearest), writes the
// group's file with the texts as typed and only then stores the values and
// puts the group in use; a Delete clears the group and removes its file.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace sv {

struct Context;

inline constexpr auto kInvalidCustomWx =
    "Invalid data entered. Make sure all values are numerical values.  Enter 0 for nothing.";

class CustomWxForm {
 public:
  // The boxes as the window opens: each shows its record's value.
  explicit CustomWxForm(Context& ctx);

  // Box n, 1 to 13.
  QString& Text(int n) { return text_[n]; }
  const QString& Text(int n) const { return text_[n]; }

  void save_winds();    // Command3 "Save Custom Winds"
  void delete_winds();  // Command2 "Delete Custom Winds"
  void save_temps();    // Command1 "Save Custom Temperatures"
  void delete_temps();  // Command4 "Delete Custom Temperatures"

 private:
  void tell(const QString& text, bool information);
  // Boxes first..last as 16-bit whole numbers; false (and the box message) at the first that is not.
  bool read_boxes(int first, int last, QList<int16_t>& values);
  // Writes a group's file; false (and a message) when it cannot.
  bool write_group(const char* file, const QStringList& lines);
  Context& ctx_;
  std::array<QString, 14> text_;  // [0] unused
};

}  // namespace sv
