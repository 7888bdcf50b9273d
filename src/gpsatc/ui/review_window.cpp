/*
 * Runs a ReviewBoard and shows its progress as a column of step boxes with captions. The steps
 * start grey, and the message label and Exit button start hidden or disabled. The board reports
 * through three callbacks set in the constructor. on_step lights one step green, on_message_shown
 * toggles the message label, and on_verdict beeps, enables Exit and may replace the waiting text
 * with the verdict.
 */
#include "gpsatc/ui/review_window.h"

#include "platform/fonts/shipped_fonts.h"
#include "platform/ui/screen_centre.h"
#include "platform/ui/whole_frame.h"
#include "shared/twips.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace sv {

namespace {
// Step k's top in twips is 600 + 480k, so the third step (k = 2) starts at 1560.
constexpr int kFirstStepTop = 600;
constexpr int kStepPitch = 480;
const QColor kGrey(128, 128, 128);
const QColor kDone(0, 255, 0);  // light green of the 16-colour palette

void paint(QLabel* label, const QColor& background, const QColor& text) {
  // Auto-fill is needed or the Window colour would not be painted behind the label.
  label->setAutoFillBackground(true);
  QPalette pal = label->palette();
  pal.setColor(QPalette::Window, background);
  pal.setColor(QPalette::WindowText, text);
  label->setPalette(pal);
}
}  // namespace

ReviewWindow::ReviewWindow(Context& ctx, const CareerRecord& record, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::CustomizeWindowHint),
      board_(ctx, record) {
  setWindowTitle(QStringLiteral("Pilot Evaluation"));
  setFixedSize(px(7515), px(4710));
  // The dialog's own background is kept so that the step texts only change their text colour when
  // lit.
  const QColor background = palette().color(QPalette::Window);
  for (int k = 0; k < int(std::size(kReviewSteps)); ++k) {
    const int top = kFirstStepTop + k * kStepPitch;
    boxes_[k] = new QLabel(this);
    boxes_[k]->setObjectName(QStringLiteral("Step%1Box").arg(k + 1));
    boxes_[k]->setFrameShape(QFrame::Box);
    boxes_[k]->setGeometry(px_rect(720, top, 270, 270));
    // Grey text on a grey fill makes the empty box a solid grey square until it is lit.
    paint(boxes_[k], kGrey, kGrey);
    texts_[k] = new QLabel(QLatin1String(kReviewSteps[k].text), this);
    texts_[k]->setObjectName(QStringLiteral("Step%1Text").arg(k + 1));
    texts_[k]->setFont(window_font(11, true));
    texts_[k]->setGeometry(px_rect(1080, top, 6135, 270));
    paint(texts_[k], background, kGrey);
  }
  // The message starts with the waiting text and stays hidden until the board asks for it.
  message_ = new QLabel(QLatin1String(kBoardWaitText), this);
  message_->setObjectName(QStringLiteral("Label11"));
  message_->setFont(window_font(11, true));
  message_->setWordWrap(true);
  message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  message_->setGeometry(px_rect(315, 3480, 5520, 1035));
  message_->hide();
  exit_ = new QPushButton(QStringLiteral("Exit"), this);
  exit_->setObjectName(QStringLiteral("Command1"));
  exit_->setFont(window_font());
  exit_->setGeometry(px_rect(6060, 3960, 1095, 420));
  exit_->setEnabled(false);
  exit_->setAutoDefault(false);
  connect(exit_, &QPushButton::clicked, this, &QDialog::accept);

  board_.on_message_shown = [this](bool shown) { message_->setVisible(shown); };
  // The step's value is not used; only the index picks which row to light.
  board_.on_step = [this](int step, std::optional<int32_t>) { light_step(step); };
  board_.on_verdict = [this] { show_verdict(); };
  centre_on_screen(this);
  keep_frames_whole(this);
}

void ReviewWindow::light_step(int step) {
  paint(boxes_[step], kDone, Qt::black);
  paint(texts_[step], palette().color(QPalette::Window), Qt::black);
}

void ReviewWindow::show_verdict() {
  QApplication::beep();
  exit_->setEnabled(true);
  const std::optional<Verdict>& verdict = board_.verdict();
  // Unless the save worked and the verdict matched, the message keeps the waiting text; Exit is
  // enabled either way.
  if (board_.saved().ok && verdict && verdict->matched) message_->setText(verdict->message);
}

}  // namespace sv
