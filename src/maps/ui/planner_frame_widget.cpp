#include "maps/ui/planner_frame_widget.h"

#include "maps/planner_frame.h"
#include "maps/planner_painter.h"
#include "platform/fonts/shipped_fonts.h"
#include "platform/ui/field_text.h"
#include "platform/ui/fonts.h"
#include "shared/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

namespace sv {

namespace {

constexpr int kTextPx = 9;
constexpr int kButtonPx = 8;
constexpr int kSmallestPx = 6;
constexpr int kRowTwips = 225;
constexpr int kStripTwips = 135;  // what shows of the strip inside the frame
const QColor kGreen(0, 255, 0);

}  // namespace

PlannerFrameWidget::PlannerFrameWidget(PlannerFrame& frame, QWidget* parent) : QFrame(parent), frame_(frame) {
  setObjectName(QStringLiteral("Frame1"));
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  pal.setColor(QPalette::Base, Qt::black);
  pal.setColor(QPalette::WindowText, kGreen);
  pal.setColor(QPalette::Text, kGreen);
  setPalette(pal);
  setFont(window_font(kTextPx));
  // Its twips run past the window's client area at its start place: it is as
  // wide as what shows there, and the controls at its right end at its edge.
  resize(std::min(px(PlannerFrame::kWidthTwips), kPlannerWidthPx - px(PlannerFrame::kLeftTwips)),
         px(PlannerFrame::kHeightTwips));

  strip_ = new QLabel(this);
  strip_->setObjectName(QStringLiteral("Label5"));
  strip_->setAutoFillBackground(true);
  QPalette strip_pal = strip_->palette();
  strip_pal.setColor(QPalette::Window, QColor(0, 128, 0));
  strip_->setPalette(strip_pal);
  strip_->setGeometry(px_rect(0, 0, PlannerFrame::kWidthTwips, kStripTwips).intersected(rect()));
  strip_->setCursor(Qt::SizeAllCursor);
  strip_->installEventFilter(this);

  caption("Name:", 30, 150, 450);
  name_ = field("Text7", 480, 150, 1500);
  caption("Type:", 2130, 150, 405);
  type_ = field("Text6", 2535, 150, 750);
  caption("Heading:", 30, 390, 570);
  heading_ = field("Text5", 600, 390, 480);
  caption("Frequency:", 30, 645, 690);
  frequency_ = field("Text3", 720, 645, 600);
  caption("Distance:", 30, 870, 585);
  distance_ = field("Text4", 615, 870, 600);

  buttons_[PlannerFrame::kAdd] = button("Command15", "Add to plan", 1995, 390, 1230);
  buttons_[PlannerFrame::kN1] = button("Command16", "N1", 1995, 750, 375);
  buttons_[PlannerFrame::kN2] = button("Command17", "N2", 2460, 750, 375);
  buttons_[PlannerFrame::kADF] = button("Command18", "ADF", 1995, 750, 495);
  connect(buttons_[PlannerFrame::kAdd], &QPushButton::clicked, this, &PlannerFrameWidget::add_clicked);
  connect(buttons_[PlannerFrame::kN1], &QPushButton::clicked, this, [this] { emit tune_clicked(1); });
  connect(buttons_[PlannerFrame::kN2], &QPushButton::clicked, this, [this] { emit tune_clicked(2); });
  connect(buttons_[PlannerFrame::kADF], &QPushButton::clicked, this, [this] { emit tune_clicked(3); });
  refresh();
}

QLineEdit* PlannerFrameWidget::field(const char* name, int left, int top, int width) {
  auto* e = new QLineEdit(this);
  e->setObjectName(QLatin1String(name));
  e->setFrame(false);
  e->setReadOnly(true);
  e->setTextMargins(0, 0, 0, 0);
  e->setGeometry(px_rect(left, top, width, kRowTwips).intersected(rect()));
  return e;
}

QLabel* PlannerFrameWidget::caption(const char* text, int left, int top, int width) {
  auto* l = new QLabel(QLatin1String(text), this);
  l->setGeometry(px_rect(left, top, width, kRowTwips));
  l->setFont(font_to_fit(window_font(kTextPx), l->text(), l->size(), kSmallestPx));
  return l;
}

QPushButton* PlannerFrameWidget::button(const char* name, const char* text, int left, int top, int width) {
  auto* b = new QPushButton(QLatin1String(text), this);
  b->setObjectName(QLatin1String(name));
  b->setFont(window_font(kButtonPx));
  b->setGeometry(px_rect(left, top, width, 255).intersected(rect()));
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

void PlannerFrameWidget::refresh() {
  show_from_start(name_, frame_.Text7);
  show_from_start(type_, frame_.Text6);
  show_from_start(heading_, frame_.Text5);
  show_from_start(frequency_, frame_.Text3);
  show_from_start(distance_, frame_.Text4);
  for (int i = 0; i < PlannerFrame::kButtonCount; ++i) buttons_[i]->setVisible(frame_.shown[i]);
  move(px(frame_.left), px(frame_.top));
}

// The strip's mouse, in twips within the frame.
bool PlannerFrameWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched != strip_) return QFrame::eventFilter(watched, event);
  const auto twips = [this](const QMouseEvent* e) {
    return (e->position() + strip_->pos()) * kTwipsPerPixel;
  };
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const QPointF at = twips(static_cast<QMouseEvent*>(event));
      frame_.Label5_MouseDown(at.x(), at.y());
      return true;
    }
    case QEvent::MouseMove: {
      const QPointF at = twips(static_cast<QMouseEvent*>(event));
      frame_.Label5_MouseMove(at.x(), at.y());
      refresh();
      return true;
    }
    case QEvent::MouseButtonRelease:
      frame_.Label5_MouseUp();
      refresh();
      return true;
    default: return QFrame::eventFilter(watched, event);
  }
}

}  // namespace sv
