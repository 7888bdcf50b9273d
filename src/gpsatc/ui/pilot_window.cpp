/*
 * Builds the fixed-size "Pilot Data" dialog from a PilotView and keeps its widgets in step with
 * that view. build() creates every child once, then mirror() copies the view's texts, visibility
 * and button states into them. It runs again after each Flight or Career click, once the view has
 * changed its own state. Each rating row has two value labels in the same place, and only one of
 * them shows. Review stops the blinking pointer, hides this window, runs a ReviewWindow modally,
 * then sets reviewed_ and accepts so the caller can act on it.
 */
#include "gpsatc/ui/pilot_window.h"

#include "gpsatc/ui/career_art.h"
#include "gpsatc/ui/review_window.h"
#include "platform/fonts/shipped_fonts.h"
#include "platform/ui/fonts.h"
#include "platform/ui/screen_centre.h"
#include "platform/ui/whole_frame.h"
#include "shared/clock.h"
#include "shared/context.h"
#include "shared/twips.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace sv {

namespace {

// Top of each rating caption in twips. The value labels start 30 twips higher and are 30 taller,
// so their bottoms line up: row 0's caption spans 1005 to 1305 and its value 975 to 1305.
constexpr int kRowTops[kRatingRows] = {1005, 1440, 1845, 2310, 2790};
// The pointer toggles on every tick, so it shows for one second and hides for the next.
constexpr int kBlinkMs = 1000;

// These are functions so that build and mirror's show_fitted start from the same base size for
// each label.
QFont name_font() { return window_font(24, true); }  // 18 points
QFont line_font() { return window_font(11, true); }
QFont large_font() { return window_font(18, true); }  // 13.5 points

// The parent owns the new label through Qt's parent link, so it is deleted with the dialog. Its
// object name is what label() later finds it by. Boxed labels get a frame and centred text.
QLabel* add_label(QWidget* parent, const char* name, QRect rect, const QFont& font, bool boxed = false) {
  auto* l = new QLabel(parent);
  l->setObjectName(QLatin1String(name));
  l->setTextFormat(Qt::PlainText);  // the name and the rank come from the career file: never markup
  l->setFont(font);
  l->setGeometry(rect);
  if (boxed) {
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
  }
  return l;
}

QPushButton* add_button(QWidget* parent, const char* name, const char* caption, QRect rect) {
  auto* b = new QPushButton(QLatin1String(caption), parent);
  b->setObjectName(QLatin1String(name));
  b->setFont(window_font());
  b->setGeometry(rect);
  // Without auto-default, a focused button does not become the dialog's default, so Enter does not
  // press it.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// Order matters here. The backdrop needs the final size, and mirror looks children up by name, so
// build must run first. The timer's handler uses pointer_, which build creates.
PilotWindow::PilotWindow(Context& ctx, const PilotView& view, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint),
      ctx_(ctx),
      view_(view),
      blink_(ctx.clock.make_timer()) {
  setWindowTitle(QStringLiteral("Pilot Data"));
  setFixedSize(px(8085), px(5250));
  // The backdrop is made after setFixedSize so the picture matches the window exactly.
  backdrop_ = pilot_backdrop(size());
  build();
  mirror();
  blink_->on_timeout = [this] { pointer_->setVisible(!pointer_->isVisible()); };
  // Review is only enabled when the view allows it, and only then does the pointer beside it
  // blink.
  if (view_.Command2_enabled) blink_->start(kBlinkMs);
  else blink_->stop();
  centre_on_screen(this);
  keep_frames_whole(this);
}

PilotWindow::~PilotWindow() = default;

void PilotWindow::build() {
  const QFont plain = window_font();
  const QFont rating = window_font(13, true);  // 9.75 points
  const QFont large = large_font();

  add_label(this, "Label1", px_rect(2325, 135, 5640, 435), name_font());
  add_label(this, "Label13", px_rect(2355, 615, 5610, 300), line_font());
  const char* captions[kRatingRows] = {"Label2", "Label3", "Label4", "Label5", "Label6"};
  for (int row = 0; row < kRatingRows; ++row) {
    add_label(this, captions[row], px_rect(2355, kRowTops[row], 2760, 300), line_font())
        ->setText(QLatin1String(kRatingCaptions[row]));
    // Both the flight and the career label of a row share this rectangle; mirror decides which one
    // is visible.
    const QRect value = px_rect(5190, kRowTops[row] - 30, 900, 330);
    flight_labels_[row] = add_label(this, "Label12", value, rating);
    career_labels_[row] = add_label(this, "Label14", value, rating);
    // Both labels were created with a shared base name, so each is renamed with its row to be
    // found on its own: row 2 becomes "Label12_2" and "Label14_2".
    flight_labels_[row]->setObjectName(QStringLiteral("Label12_%1").arg(row));
    career_labels_[row]->setObjectName(QStringLiteral("Label14_%1").arg(row));
  }
  // Rank text comes from the view in mirror and can run to several lines, hence the wrap and
  // margin.
  QLabel* rank = add_label(this, "Label7", px_rect(210, 4005, 5790, 1020), plain, true);
  rank->setWordWrap(true);
  rank->setMargin(4);

  QLabel* segments_caption = add_label(this, "Label8", px_rect(6240, 885, 1740, 585), plain);
  segments_caption->setWordWrap(true);
  segments_caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  add_label(this, "Label9", px_rect(6375, 1500, 1470, 435), large, true);
  QLabel* salary_caption = add_label(this, "Label10", px_rect(6240, 2250, 1740, 585), plain);
  salary_caption->setWordWrap(true);
  salary_caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  salary_caption->setText(QStringLiteral("Yearly salary based on performance and commitment."));
  add_label(this, "Label11", px_rect(6390, 2865, 1470, 435), large, true);

  // The view switches its own mode first, then mirror redraws every label from it.
  connect(add_button(this, "Command3", "Flight", px_rect(2355, 3330, 735, 375)), &QPushButton::clicked, this, [this] {
    view_.Command3_Click();
    mirror();
  });
  connect(add_button(this, "Command4", "Career", px_rect(3135, 3330, 735, 375)), &QPushButton::clicked, this, [this] {
    view_.Command4_Click();
    mirror();
  });
  connect(add_button(this, "Command2", "Review", px_rect(7095, 3450, 855, 375)), &QPushButton::clicked, this,
          &PilotWindow::Command2_Click);
  // Exit only accepts, so reviewed_ stays false.
  connect(add_button(this, "Command1", "Exit", px_rect(6855, 4560, 1095, 420)), &QPushButton::clicked, this,
          &QDialog::accept);

  // The pointer sits left of the Review button and stays hidden until the first timer tick.
  pointer_ = new QLabel(this);
  pointer_->setObjectName(QStringLiteral("Image1"));
  pointer_->setGeometry(px_rect(6420, 3480, 600, 315));
  pointer_->setPixmap(pointer_picture(pointer_->size()));
  pointer_->hide();
}

void PilotWindow::mirror() {
  // A long name, route or salary takes a smaller size rather than being cut.
  show_fitted(label(QStringLiteral("Label1")), view_.Label1, name_font());
  show_fitted(label(QStringLiteral("Label13")), view_.Label13, line_font());
  for (int row = 0; row < kRatingRows; ++row) {
    flight_labels_[row]->setText(view_.Label12[row]);
    career_labels_[row]->setText(view_.Label14[row]);
    // Exactly one label of each row pair is visible: the flight value when flight_labels_shown is
    // set, the career value otherwise.
    flight_labels_[row]->setVisible(view_.flight_labels_shown);
    career_labels_[row]->setVisible(!view_.flight_labels_shown);
  }
  label(QStringLiteral("Label7"))->setText(view_.Label7);
  label(QStringLiteral("Label8"))->setText(view_.Label8);
  show_fitted(label(QStringLiteral("Label9")), view_.Label9, large_font());
  show_fitted(label(QStringLiteral("Label11")), view_.Label11, large_font());
  button(QStringLiteral("Command3"))->setEnabled(view_.Command3_enabled);
  button(QStringLiteral("Command4"))->setEnabled(view_.Command4_enabled);
  button(QStringLiteral("Command2"))->setEnabled(view_.Command2_enabled);
}

// findChild returns null when no child has that name.
QLabel* PilotWindow::label(const QString& name) const { return findChild<QLabel*>(name); }
QPushButton* PilotWindow::button(const QString& name) const { return findChild<QPushButton*>(name); }

// The timer is stopped and the pointer hidden first, so nothing toggles while the window is
// hidden. The review is parented to this window's parent because this window is hidden. exec
// blocks until the board is closed, then the window accepts with reviewed_ set.
void PilotWindow::Command2_Click() {
  blink_->stop();
  pointer_->hide();
  hide();
  ReviewWindow review(ctx_, view_.record(), parentWidget());
  review.exec();
  // The board's verdict is in the file: the caller shows the window again in career mode.
  reviewed_ = true;
  accept();
}

void PilotWindow::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  // The backdrop is drawn before the base paint, so the dialog and its children appear on top of
  // it.
  p.drawPixmap(0, 0, backdrop_);
  QDialog::paintEvent(event);
}

void PilotWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Brought to the front: a flight ends with the simulator in front.
  raise();
  activateWindow();
}

}  // namespace sv
