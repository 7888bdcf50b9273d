/*
 * Builds the Get METAR window at twips positions and keeps it a view of the GetMetar logic. Most
 * buttons call the logic's handler of the same control name, while Configure and Edit METAR Data
 * List open windows through the UI. The logic's changed and statusChanged signals run mirror,
 * which copies the logic's view into the controls. resizeEvent moves the pane, the frame label,
 * the status line and the lamps to follow the window's size, and place_status then fits the status
 * line beside the byte count. The logic's closed signal closes the window, and the close box
 * unloads the logic first.
 */
#include "wxfetch/ui/getmet_window.h"

#include "platform/fonts/shipped_fonts.h"
#include "platform/ui/whole_frame.h"
#include "shared/twips.h"
#include "wxfetch/get_metar.h"
#include "wxfetch/ui/form_controls.h"
#include "wxfetch/ui/getmet_ui.h"

#include <QCheckBox>
#include <algorithm>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>

namespace sv {

namespace {

// The window's inner size in twips, and what its outer size adds to it.
constexpr int kWidth = 9405, kHeight = 6660;
// An inner width of exactly kWidth gives w = 9405 + 90 = 9495 in resizeEvent, and the pane's width
// of w - 90 comes back to 9405 twips.
constexpr int kFrameWidth = 90, kFrameHeight = 390;

// Each lamp takes its light colour while the view's flag is on and its dark colour while it is
// off.
const QColor kGreenDark(0, 128, 0), kGreenLight(0, 255, 0);
const QColor kRedDark(128, 0, 0), kRedLight(255, 0, 0);

// The pane shows the page and nothing else: links are the logic's to follow.
class PagePane : public QTextBrowser {
 public:
  explicit PagePane(QWidget* parent) : QTextBrowser(parent) { setOpenLinks(false); }
  // An empty value for every resource keeps the pane from loading images or style sheets that the
  // page names.
  QVariant loadResource(int, const QUrl&) override { return {}; }
};

}  // namespace

// build runs before resize because resizeEvent looks up the pane and labels it makes; mirror runs
// once at the end so the controls show the logic's state before any signal arrives.
GetmetWindow::GetmetWindow(GetMetar& logic, GetMetarUi& ui, QWidget* parent)
    : QWidget(parent, Qt::Window), logic_(&logic), ui_(ui) {
  setWindowTitle(QStringLiteral("Get METAR"));
  setObjectName(QStringLiteral("Getmet"));
  setFont(window_font());
  build();
  resize(px(kWidth), px(kHeight));
  setMinimumSize(px(kWidth) / 2, px(kHeight) / 2);
  connect(&logic, &GetMetar::changed, this, &GetmetWindow::mirror);
  connect(&logic, &GetMetar::statusChanged, this, &GetmetWindow::mirror);
  // close() runs closeEvent, which calls Form_Unload only while the logic still reports itself
  // loaded.
  connect(&logic, &GetMetar::closed, this, [this] {
    hide();
    close();
  });
  mirror();
  keep_frames_whole(this);
}

// Each button is kept under its control name for button() and mirror; a second button with the
// same name would replace the first in the table.
QPushButton* GetmetWindow::add_button(const char* name, const char* caption, int left, int top, int width, int height,
                                      bool bold) {
  QPushButton* b = form_button(this, name, QLatin1String(caption), left, top, width, height, bold);
  buttons_.insert(QLatin1String(name), b);
  return b;
}

void GetmetWindow::build() {
  GetMetar& g = *logic_;
  connect(add_button("Command2", "    Auto- Download", 135, 75, 1155, 555), &QPushButton::clicked, this,
          [&g] { g.Command2_Click(); });
  connect(add_button("Command9", "Go To URL", 1275, 75, 1155, 555), &QPushButton::clicked, this,
          [&g] { g.Command9_Click(); });
  connect(add_button("Command6", "Cancel", 2415, 75, 1170, 555), &QPushButton::clicked, this,
          [&g] { g.Command6_Click(); });
  connect(add_button("Command7", "Your Browser", 3570, 75, 1170, 555), &QPushButton::clicked, this,
          [&g] { g.Command7_Click(); });
  connect(add_button("Command8", "Dial", 4725, 75, 1140, 555), &QPushButton::clicked, this,
          [&g] { g.Command8_Click(); });
  connect(add_button("Command5", "Configure", 5850, 75, 1170, 555), &QPushButton::clicked, this,
          [this] { ui_.show_config(); });
  connect(add_button("Command4", "Edit METAR Data List", 7005, 75, 1155, 555), &QPushButton::clicked, this,
          [this] { ui_.show_editor(); });
  connect(add_button("Command3", "Exit", 8145, 75, 1155, 555), &QPushButton::clicked, this,
          [&g] { g.Command3_Click(); });

  combo_ = new QComboBox(this);
  combo_->setObjectName(QStringLiteral("Combo1"));
  combo_->setEditable(true);
  // NoInsert stops Enter from adding the typed address to the list, so the list holds only what
  // the logic's view gives.
  combo_->setInsertPolicy(QComboBox::NoInsert);
  combo_->setGeometry(px_rect(135, 705, 7500, 315));
  connect(combo_, &QComboBox::editTextChanged, this, [&g](const QString& text) { g.set_Combo1(text); });
  // Enter in the box reaches the logic as key code 13.
  connect(combo_->lineEdit(), &QLineEdit::returnPressed, this, [&g] { g.Combo1_KeyPress(13); });
  connect(add_button("Command1", "Set as default URL", 7755, 705, 1530, 330), &QPushButton::clicked, this,
          [&g] { g.Command1_Click(); });

  // Both labels start empty; mirror fills them from the view.
  labels_.insert("Label2", form_label(this, "Label2", {}, 135, 1110, 2490, 300, true, true));
  labels_.insert("Label3", form_label(this, "Label3", {}, 2745, 1110, 2430, 300, true, true));
  check_ = new QCheckBox(this);
  check_->setObjectName(QStringLiteral("Check1"));
  check_->setGeometry(px_rect(5355, 1170, 1950, 210));
  set_fitted_text(check_, QStringLiteral("Auto-Update Database"));
  connect(check_, &QCheckBox::toggled, this, [&g](bool on) { g.set_Check1(on); });
  connect(add_button("Command11", "<", 7560, 1110, 375, 300, true), &QPushButton::clicked, this,
          [&g] { g.Command11_Click(); });
  connect(add_button("Command12", ">", 7920, 1110, 375, 300, true), &QPushButton::clicked, this,
          [&g] { g.Command12_Click(); });
  connect(add_button("Command13", "S", 8280, 1110, 285, 300, true), &QPushButton::clicked, this,
          [&g] { g.Command13_Click(); });
  connect(add_button("Command10", "Save", 8655, 1110, 630, 300), &QPushButton::clicked, this,
          [&g] { g.Command10_Click(); });

  pane_ = new PagePane(this);
  pane_->setObjectName(QStringLiteral("WebBrowser1"));
  // The pane shows the logic's own document, so the logic changes the page without going through
  // this window.
  pane_->setDocument(&g.pane().document());
  pane_->hide();
  connect(pane_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
    // Links to an anchor are scrolled to here; any other link goes to the logic's pane to follow,
    // and it is dropped once the logic is gone.
    if (link.toString().startsWith(u'#'))
      pane_->scrollToAnchor(link.fragment());
    else if (logic_)
      logic_->pane().follow(link);
  });
  // Label7 takes the pane's place while the pane is hidden; mirror shows one or the other.
  labels_.insert("Label7", form_label(this, "Label7", {}, 0, 1500, 9375, 4830, false, true));

  labels_.insert("Label1", form_label(this, "Label1", {}, 105, 6405, 8415, 270, true));
  labels_["Label1"]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // place_status replaces this width with one sized to the text.
  QLabel* bytes = form_label(this, "LabelBytes", {}, 5700, 6405, 2700, 270);
  bytes->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  labels_.insert("LabelBytes", bytes);
  labels_.insert("Label5", form_label(this, "Label5", {}, 8685, 6435, 195, 195, false, true));
  labels_.insert("Label6", form_label(this, "Label6", {}, 9075, 6435, 195, 195, false, true));
}

// The places that follow the window's size, from its outer size in twips.
void GetmetWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A height of kHeight gives h = 6660 + 390 = 7050 and a pane height of 7050 - 2245 = 4805 twips;
  // the lamps keep their distances of 870 and 480 twips from the right edge.
  const int w = width() * kTwipsPerPixel + kFrameWidth;
  const int h = height() * kTwipsPerPixel + kFrameHeight;
  pane_->setGeometry(px_rect(0, 1500, w - 90, h - 2245));
  labels_["Label7"]->setGeometry(px_rect(0, 1500, w - 115, h - 2245));
  labels_["Label1"]->move(px(105), px(h - 690));
  labels_["LabelBytes"]->move(labels_["LabelBytes"]->x(), px(h - 690));
  labels_["Label5"]->move(px(w - 870), px(h - 660));
  labels_["Label6"]->move(px(w - 480), px(h - 660));
  place_status();
}

// The bytes received stand right of the status line, before the lamps; the
// status line takes the room left of them.
void GetmetWindow::place_status() {
  QLabel* status = labels_["Label1"];
  QLabel* bytes = labels_["LabelBytes"];
  // The byte label ends px(120) left of the green lamp and is as wide as its text's advance plus 2
  // pixels; with no text its width is 0 and it is hidden, which gives its room to the status line.
  const int right = labels_["Label5"]->x() - px(120);
  const int width = bytes->text().isEmpty() ? 0 : bytes->fontMetrics().horizontalAdvance(bytes->text()) + 2;
  bytes->setGeometry(right - width, bytes->y(), width, bytes->height());
  bytes->setVisible(width > 0);
  // The status line ends px(120) before the byte label, but never grows wider than px(8415), its
  // width at build.
  status->resize(std::min(px(8415), right - width - px(120) - status->x()), status->height());
  // The status text is fitted again at each call because the room it is fitted to changes.
  set_fitted_text(status, logic_ ? logic_->view().Label1 : QString());
}

// The view sets the enabled state of Command2, Command6 and Command8 only.
void GetmetWindow::mirror() {
  if (!logic_) return;
  const GetmetView& v = logic_->view();
  const std::pair<const char*, bool> enabled[] = {
      {"Command2", v.Command2}, {"Command6", v.Command6}, {"Command8", v.Command8}};
  for (const auto& [name, on] : enabled) buttons_[QLatin1String(name)]->setEnabled(on);
  const QSignalBlocker quiet(combo_);  // the logic's address is what the box shows, not the other way
  QStringList items;
  for (int i = 0; i < combo_->count(); ++i) items.append(combo_->itemText(i));
  // The list is rebuilt only when its items differ, and the typed text is put back because clear()
  // would otherwise empty it.
  if (items != v.Combo1_list) {
    const QString text = combo_->currentText();
    combo_->clear();
    combo_->addItems(v.Combo1_list);
    combo_->setEditText(text);
  }
  // The signals are blocked above, so neither this nor the list rebuild sends set_Combo1 back into
  // the logic.
  if (combo_->currentText() != v.Combo1) combo_->setEditText(v.Combo1);
  // Blocking here keeps setChecked from sending the view's value back through set_Check1.
  const QSignalBlocker quiet_check(check_);
  check_->setChecked(v.Check1);
  set_fitted_text(labels_["Label2"], v.Label2);
  set_fitted_text(labels_["Label3"], v.Label3);
  labels_["LabelBytes"]->setText(v.bytes);
  // place_status runs after the byte count changes because that text's width sets the status
  // line's room.
  place_status();
  paint_label(labels_["Label5"], v.green ? kGreenLight : kGreenDark);
  paint_label(labels_["Label6"], v.red ? kRedLight : kRedDark);
  pane_->setVisible(v.pane_shown);
  labels_["Label7"]->setVisible(!v.pane_shown);
}

void GetmetWindow::closeEvent(QCloseEvent* event) {
  // The close box runs the logic's closing, which comes back here through closed().
  if (logic_ && logic_->loaded()) logic_->Form_Unload();
  // The close is accepted whatever the logic's unload does.
  event->accept();
}

}  // namespace sv
