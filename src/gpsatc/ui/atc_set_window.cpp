/*
 * Builds the Setup Call Sign dialog and places each control from twip positions. It wires every
 * control to the AtcSet logic it owns. Edits and clicks go to AtcSet first, and then mirror copies
 * AtcSet's enabled flags back onto the Voice #2, O.K. and Begin Flight controls. AtcSet closes the
 * dialog through its unload callback.
 */
#include "gpsatc/ui/atc_set_window.h"

#include "platform/ui/fonts.h"
#include "platform/ui/screen_centre.h"
#include "platform/ui/whole_frame.h"
#include "shared/twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sv {

namespace {
// Converts the twip rectangle with px_rect and returns the widget, so that creating and placing it
// fit in one expression.
template <typename W>
W* place(W* widget, int left, int top, int width, int height) {
  widget->setGeometry(px_rect(left, top, width, height));
  return widget;
}
}  // namespace

AtcSetWindow::AtcSetWindow(Context& ctx, SpeechEngine& speech, const LineSpeaker& voice, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      set_(ctx, speech, voice) {
  setWindowTitle(QStringLiteral("Setup Call Sign"));
  setFixedSize(px(3405), px(3120));
  text1_ = place(new QLineEdit(this), 210, 150, 2985, 315);
  text1_->setObjectName(QStringLiteral("Text1"));
  // The hint in two lines at the size that fits its box.
  QString hint_text = QLatin1String(kCallSignHint);
  // The space before the first space-and-quote pair becomes a line break, so the hint breaks there
  // into two lines.
  hint_text.replace(hint_text.indexOf(u" \""), 1, u'\n');
  auto* hint = place(new QLabel(hint_text, this), 315, 570, 2715, 450);
  // The fitting font is measured against the label's placed size, so this call must come after
  // place.
  hint->setFont(font_to_fit(hint->font(), hint_text, hint->size()));
  auto* frame = place(new QFrame(this), 345, 1020, 2700, 915);
  frame->setFrameShape(QFrame::Box);
  check1_ = place(new QCheckBox(QStringLiteral("Use Voice ATC"), this), 510, 1260, 2520, 225);
  check2_ = place(new QCheckBox(QStringLiteral("Use Departure Voice #2"), this), 510, 1605, 2520, 225);
  check3_ = place(new QCheckBox(QStringLiteral("Use non-career flight mode"), this), 270, 1995, 3030, 495);
  ok_ = place(new QPushButton(QStringLiteral("O.K."), this), 270, 2505, 1110, 480);
  begin_ = place(new QPushButton(QStringLiteral("Begin Flight"), this), 1950, 2505, 1110, 480);
  for (QWidget* w : {static_cast<QWidget*>(check1_), static_cast<QWidget*>(check2_), static_cast<QWidget*>(check3_)})
    w->raise();
  fit_captions(this);
  // Accepting ends exec for the modal caller.
  set_.unload = [this] { accept(); };
  connect(text1_, &QLineEdit::textChanged, this, [this](const QString& t) {
    set_.Text1_Change(t);
    mirror();
  });
  // clicked, unlike toggled, fires only on a user click, not on setChecked. So Check1_Click runs
  // only for the pilot's own clicks.
  connect(check1_, &QCheckBox::clicked, this, [this](bool on) {
    set_.Check1_Click(on);
    mirror();
  });
  // Voice #2 and non-career only store their state here; they change no enablement, so mirror is
  // not called.
  connect(check2_, &QCheckBox::toggled, this, [this](bool on) { set_.Check2 = on; });
  connect(check3_, &QCheckBox::toggled, this, [this](bool on) { set_.Check3 = on; });
  connect(ok_, &QPushButton::clicked, this, [this] {
    set_.Command1_Click();
    mirror();
  });
  connect(begin_, &QPushButton::clicked, this, [this] { set_.Command2_Click(); });
  // Shows AtcSet's initial enabled flags before the dialog appears.
  mirror();
  centre_on_screen(this);
  keep_frames_whole(this);
}

// Only enablement is copied back from AtcSet. The check states and the text are left as the user
// set them.
void AtcSetWindow::mirror() {
  check2_->setEnabled(set_.Check2_enabled);
  ok_->setEnabled(set_.Command1_enabled);
  begin_->setEnabled(set_.Command2_enabled);
}

}  // namespace sv
