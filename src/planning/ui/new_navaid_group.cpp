/*
 * Lays out the plan editor's New Navaid group on an existing window and reads it back. The
 * constructor places the labels, the entry boxes listed in kBoxes, the kind and hemisphere lists
 * and three buttons, and keeps each box in a hash under its object name. navaid() reads every
 * box's and list's current text into a NewNavaid each time it is called, with no checking. The
 * group is a QObject child of the window, so the window owns it along with the controls.
 */
#include "planning/ui/new_navaid_group.h"

#include "planning/ui/editor_controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/select_on_focus.h"
#include "shared/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sv {

namespace {

// One entry box: its object name, which is also its key in boxes_, the text it starts with, its
// character limit and its place in twips.
struct BoxPlace {
  const char* name;
  const char* start;
  int length;  // 0: no limit
  int left, top, width;
};
// Some names differ only in case ("NNo2", "nno3"), and navaid() looks the boxes up by these exact
// strings, so a renamed entry must be renamed there too.
const BoxPlace kBoxes[] = {
    {"NNName", "", 0, 5220, 3930, 2160},  {"NNL1", "00", 2, 5220, 4320, 360},  {"NNL2", "00", 2, 5640, 4320, 360},
    {"NNL3", "00", 2, 6060, 4320, 360},   {"NNO1", "000", 3, 5220, 4680, 480}, {"NNo2", "00", 2, 5760, 4680, 360},
    {"nno3", "00", 2, 6180, 4680, 360},   {"NNfreq", "000.00", 0, 7740, 4680, 900},
};

// An index of -1 leaves the list with no current item.
QComboBox* list(QWidget* window, const char* name, const QStringList& items, int chosen, int left, int top, int width) {
  QComboBox* c = twips_list(window, name, items, left, top, width);
  c->setCurrentIndex(chosen);
  return c;
}

// The three buttons share one row and one size; only the left edge differs.
QPushButton* button(QWidget* window, const char* name, const char* caption, int left) {
  auto* b = new QPushButton(QLatin1String(caption), window);
  b->setObjectName(QLatin1String(name));
  b->setGeometry(px_rect(left, 5040, 1460, 330));
  return b;
}

}  // namespace

NewNavaidGroup::NewNavaidGroup(QWidget* window) : QObject(window) {
  QLabel* title = twips_label(window, QStringLiteral("New Navaid"), 4680, 3660);
  title->setObjectName(QStringLiteral("Label9"));
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  for (auto [text, left, top] : {std::tuple{"Name", 4680, 3960}, std::tuple{"What", 7500, 3960},
                                 std::tuple{"Lat.", 4680, 4350}, std::tuple{"Long.", 4680, 4710},
                                 std::tuple{"Freq.", 7260, 4710}})
    twips_label(window, QLatin1String(text), left, top);

  for (const BoxPlace& b : kBoxes) {
    QLineEdit* edit = twips_box(window, b.name, b.left, b.top, b.width);
    edit->setText(QLatin1String(b.start));
    if (b.length > 0) edit->setMaxLength(b.length);
    select_all_on_focus(edit);
    boxes_.insert(QLatin1String(b.name), edit);
  }
  // With nothing chosen, the kind reads as empty text until the user picks one.
  type_ = list(window, "NNType", navaid_kinds(), -1, 7980, 3930, 1080);
  // Latitude starts at N (index 0) and longitude at W (index 1).
  lat_hemi_ = list(window, "NNLP", {"N", "S"}, 0, 6480, 4320, 540);
  lon_hemi_ = list(window, "nnop", {"E", "W"}, 1, 6600, 4680, 540);
  command10_ = button(window, "Command10", "Add to Database", 4650);
  command9_ = button(window, "Command9", "Add Wpt. to Plan", 6130);
  command23_ = button(window, "Command23", "Insert Wpt. in Plan", 7610);
  // The three buttons share the size at which the longest caption fits.
  const QFont font = font_to_fit(command23_->font(), command23_->text(), caption_room(command23_));
  for (QPushButton* b : {command10_, command9_, command23_}) b->setFont(font);
}

NewNavaid NewNavaidGroup::navaid() const {
  NewNavaid n;
  n.NNName = boxes_.value(QStringLiteral("NNName"))->text();
  n.NNType = type_->currentText();
  n.NNL1 = boxes_.value(QStringLiteral("NNL1"))->text();
  n.NNL2 = boxes_.value(QStringLiteral("NNL2"))->text();
  n.NNL3 = boxes_.value(QStringLiteral("NNL3"))->text();
  n.NNLP = lat_hemi_->currentText();
  n.NNO1 = boxes_.value(QStringLiteral("NNO1"))->text();
  n.NNo2 = boxes_.value(QStringLiteral("NNo2"))->text();
  n.nno3 = boxes_.value(QStringLiteral("nno3"))->text();
  n.nnop = lon_hemi_->currentText();
  n.NNfreq = boxes_.value(QStringLiteral("NNfreq"))->text();
  return n;
}

}  // namespace sv
