#pragma once
// Controls of the Get METAR windows placed in twips, named after their
// control names, in the windows' typeface. Their captions are fitted to the
// room the control gives them: a button's caption breaks over lines at its
// blanks where it has the height for them, and a caption that still does not
// fit is drawn a little smaller.
#include <QString>

class QColor;
class QLabel;
class QPushButton;
class QWidget;

namespace sv {

QPushButton* form_button(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                         int height, bool bold = false);
QLabel* form_label(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height,
                   bool bold = false, bool bordered = false);

// Shows `caption` on a label, button or check box, fitted to its room at the
// control's first font size or smaller.
void set_fitted_text(QWidget* control, const QString& caption);

// A label's back colour.
void paint_label(QLabel* label, const QColor& colour);

}  // namespace sv
