/*
 * Places the weather builder's controls on the plan editor window at twip positions and reads them
 * back into a WxBuilderForm when the attach button is clicked. Six boxes share one spot in three
 * pairs. choose_option() shows one pair and renames the two labels above it; it is driven by the
 * radio buttons and, through the event filter, by focus entering a cover list or a wind box.
 * form() looks up each kWxBuilderBoxes entry by object name among the window's direct children.
 */
#include "planning/ui/wx_builder_group.h"

#include "planning/ui/editor_controls.h"
#include "shared/twips.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace sv {

namespace {

QLabel* label(QWidget* window, const char* text, int left, int top) {
  return twips_label(window, QLatin1String(text), left, top);
}

// A list the user may also type into.
QComboBox* typed_list(QWidget* window, const char* name, const QStringList& items, int left, int top, int width) {
  QComboBox* c = twips_list(window, name, items, left, top, width);
  c->setEditable(true);
  return c;
}

}  // namespace

WxBuilderGroup::WxBuilderGroup(QWidget* window, std::function<void(const WxBuilderForm&)> attach)
    : QObject(window) {
  auto* title = label(window, "Weather Builder", 4680, 900);
  title->setObjectName(QStringLiteral("Label26"));
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  auto* hint = label(window, "All entries must be entered in measurements above MSL.", 4680, 1140);
  QFont hint_font = hint->font();
  hint_font.setPointSizeF(7);
  hint->setFont(hint_font);

  label(window, "Cloud 1", 4680, 1410);
  label(window, "Cloud 2", 5880, 1410);
  // Index -1 leaves both cover lists with nothing chosen, and form() passes -1 on as it is.
  cld1_ = twips_list(window, "Cld1Cmb", cloud_cover_items(), 4680, 1620, 1100);
  cld2_ = twips_list(window, "Cld2Cmb", cloud_cover_items(), 5880, 1620, 1100);
  cld1_->setCurrentIndex(-1);
  cld2_->setCurrentIndex(-1);

  // The shared place: three pairs on one spot, one pair shown at a time.
  label22_ = label(window, "Base1", 4680, 1980);
  label25_ = label(window, "Top1", 5880, 1980);
  cld1b_ = twips_box(window, "Cld1B", 4680, 2220, 1100);
  // Cld1B, Cld2B and Text1 sit on one rectangle, as do Cld1T, Cld2T and SWTop, so only visibility
  // decides which box shows.
  cld2b_ = twips_box(window, "Cld2B", 4680, 2220, 1100);
  text1_ = twips_box(window, "Text1", 4680, 2220, 1100);
  // The wind pair's base box is fixed at 0: it is read-only and disabled.
  text1_->setText(QStringLiteral("0"));
  text1_->setReadOnly(true);
  text1_->setEnabled(false);
  cld1t_ = twips_box(window, "Cld1T", 5880, 2220, 1100);
  cld2t_ = twips_box(window, "Cld2T", 5880, 2220, 1100);
  swtop_ = twips_box(window, "SWTop", 5880, 2220, 1100);

  auto* options = new QButtonGroup(this);
  const char* captions[3] = {"Cloud1", "Cloud2", "Wind"};
  for (int i = 0; i < 3; ++i) {
    opt_[i] = new QRadioButton(QLatin1String(captions[i]), window);
    opt_[i]->setObjectName(QStringLiteral("OptCB(%1)").arg(i));
    opt_[i]->setGeometry(px_rect(7080, 1380 + 300 * i, 960, 270));
    // Each button's id is its index, so idClicked feeds choose_option() directly.
    options->addButton(opt_[i], i);
  }
  connect(options, &QButtonGroup::idClicked, this, &WxBuilderGroup::choose_option);

  label(window, "Wind Spd.", 8100, 1410);
  w0spd_ = twips_box(window, "W0SpdTxt", 8100, 1620, 900);
  label(window, "Wind Dir.", 8100, 1980);
  w0dir_ = twips_box(window, "W0DirTxt", 8100, 2220, 900);

  label(window, "Visibility", 4680, 2580);
  // These lists and boxes keep no member; form() finds them again by their object names.
  typed_list(window, "VisiCmb", visibility_items(), 4680, 2820, 1500);
  label(window, "Precipitation", 6300, 2580);
  typed_list(window, "PrecipCmb", precipitation_items(), 6300, 2820, 1600);
  label(window, "Temp.", 8000, 2580);
  twips_box(window, "TempTxt", 8000, 2820, 500);
  label(window, "Baro", 8550, 2580);
  twips_box(window, "BaroTxt", 8550, 2820, 500);

  auto* command14 = new QPushButton(QStringLiteral("Attach to Flight Plan Selection"), window);
  command14->setObjectName(QStringLiteral("Command14"));
  command14->setGeometry(px_rect(4680, 3210, 4380, 330));
  // The lambda keeps its own copy of attach, and form() reads the controls at the moment of the
  // click.
  connect(command14, &QPushButton::clicked, this, [this, attach] { attach(form()); });

  // Only the two cover lists and the two wind boxes are watched; focus moving anywhere else leaves
  // the shown pair as it is.
  for (QObject* watched : {static_cast<QObject*>(cld1_), static_cast<QObject*>(cld2_),
                           static_cast<QObject*>(w0spd_), static_cast<QObject*>(w0dir_)})
    watched->installEventFilter(this);
  choose_option(0);
}

void WxBuilderGroup::choose_option(int index) {
  option_ = index;
  // Checking the button here keeps the radio group in step when the switch comes from focus rather
  // than from a click.
  opt_[index]->setChecked(true);
  cld1b_->setVisible(index == 0);
  cld1t_->setVisible(index == 0);
  cld2b_->setVisible(index == 1);
  cld2t_->setVisible(index == 1);
  text1_->setVisible(index == 2);
  swtop_->setVisible(index == 2);
  const char* left[3] = {"Base1", "Base2", "BaseW"};
  const char* right[3] = {"Top1", "Top2", "TopW"};
  label22_->setText(QLatin1String(left[index]));
  label25_->setText(QLatin1String(right[index]));
}

// A list or wind box taking the focus brings its pair into the shared place.
bool WxBuilderGroup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (watched == cld1_) choose_option(0);
    else if (watched == cld2_) choose_option(1);
    else choose_option(2);
  }
  return QObject::eventFilter(watched, event);
}

WxBuilderForm WxBuilderGroup::form() const {
  WxBuilderForm f;
  f.Cld1Cmb = cld1_->currentIndex();
  f.Cld2Cmb = cld2_->currentIndex();
  for (const WxBuilderBox& box : kWxBuilderBoxes) {
    const QObject* control = parent()->findChild<QObject*>(QLatin1String(box.name), Qt::FindDirectChildrenOnly);
    Q_ASSERT(control);  // every box of the table is made by the constructor
    // Each table entry names a WxBuilderForm member through a pointer to member. A combo box gives
    // its current text, whether typed or chosen, and a line edit gives its text.
    if (const auto* list = qobject_cast<const QComboBox*>(control)) f.*box.text = list->currentText();
    else if (const auto* line = qobject_cast<const QLineEdit*>(control)) f.*box.text = line->text();
  }
  return f;
}

}  // namespace sv
