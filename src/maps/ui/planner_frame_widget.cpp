/*
 * Builds the planner's information frame from twips constants, converting each rectangle to pixels
 * and clipping fields and buttons to the widget. It stays in step with PlannerFrame: refresh
 * redraws the fields and moves the widget to the frame's left and top. Presses, moves and releases
 * on the top strip are turned into twips inside the frame and handed to PlannerFrame, which keeps
 * the place; the widget follows after each move or release. Button clicks leave as signals for the
 * owning window to act on.
 */
#include "maps/ui/planner_frame_widget.h"

#include "maps/planner_frame.h"
#include "maps/planner_painter.h"
#include "platform/fonts/shipped_fonts.h"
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
constexpr int kFrameButtonPx = 8;
constexpr int kSmallestPx = 6;
constexpr int kFrameRowTwips = 225;
constexpr int kStripTwips = 135;  // what shows of the strip inside the frame
const QColor kFrameGreen(0, 255, 0);

}  // namespace

PlannerFrameWidget::PlannerFrameWidget(PlannerFrame& frame, QWidget* parent)
    : PickFrame(frame, nullptr, parent), frame_(frame) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  pal.setColor(QPalette::Base, Qt::black);
  pal.setColor(QPalette::WindowText, kFrameGreen);
  pal.setColor(QPalette::Text, kFrameGreen);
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
  // The strip is clipped to the widget's rect, so where the widget is narrower than the frame's
  // twips, the strip stops at its edge.
  strip_->setGeometry(px_rect(0, 0, PlannerFrame::kWidthTwips, kStripTwips).intersected(rect()));
  strip_->setCursor(Qt::SizeAllCursor);
  // The filter routes the strip's mouse through eventFilter before QLabel sees it.
  strip_->installEventFilter(this);

  // Controls placed by their twips in the frame; the captions shrink to fit.
  const auto caption_at = [this](const char* text, int left, int top, int width) {
    QLabel* l = add_caption(text, px_rect(left, top, width, kFrameRowTwips));
    // The fit is measured after add_caption has placed the label, because it depends on the
    // label's size; 6 px is the smallest font allowed.
    l->setFont(font_to_fit(window_font(kTextPx), l->text(), l->size(), kSmallestPx));
  };
  const auto field_at = [this](Field f, const char* name, int left, int top, int width) {
    // Fields are read-only because they only show what the frame holds; captions are not clipped,
    // while fields and buttons are.
    add_field(f, name, px_rect(left, top, width, kFrameRowTwips).intersected(rect()))->setReadOnly(true);
  };
  const auto button_at = [this](int slot, const char* name, const char* text, int left, int top, int width) {
    // Buttons are 255 twips tall, taller than the 225-twip text rows; with no auto-default and no
    // focus, a click leaves keyboard focus where it was.
    QPushButton* b = add_button(slot, name, text, px_rect(left, top, width, 255).intersected(rect()));
    b->setFont(window_font(kFrameButtonPx));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
  };
  caption_at("Name:", 30, 150, 450);
  field_at(kName, "Text7", 480, 150, 1500);
  caption_at("Type:", 2130, 150, 405);
  field_at(kType, "Text6", 2535, 150, 750);
  caption_at("Heading:", 30, 390, 570);
  field_at(kHeading, "Text5", 600, 390, 480);
  caption_at("Frequency:", 30, 645, 690);
  field_at(kFrequency, "Text3", 720, 645, 600);
  caption_at("Distance:", 30, 870, 585);
  field_at(kDistance, "Text4", 615, 870, 600);

  button_at(PlannerFrame::kAdd, "Command15", "Add to plan", 1995, 390, 1230);
  button_at(PlannerFrame::kN1, "Command16", "N1", 1995, 750, 375);
  button_at(PlannerFrame::kN2, "Command17", "N2", 2460, 750, 375);
  // ADF stands at N1's place, 1995 by 750 twips, and is wider.
  button_at(PlannerFrame::kADF, "Command18", "ADF", 1995, 750, 495);
  connect(button(PlannerFrame::kAdd), &QPushButton::clicked, this, &PlannerFrameWidget::add_clicked);
  // Each of slots 1, 2 and 3 re-emits its own number, so the window learns which radio was asked
  // for.
  for (int radio : {1, 2, 3})
    connect(button(radio), &QPushButton::clicked, this, [this, radio] { emit tune_clicked(radio); });
  refresh();
}

void PlannerFrameWidget::refresh() {
  PickFrame::refresh();
  // The frame's left and top are twips held by PlannerFrame, so a drag changes them there and this
  // move follows.
  move(px(frame_.left), px(frame_.top));
}

// The strip's mouse, in twips within the frame.
bool PlannerFrameWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched != strip_) return PickFrame::eventFilter(watched, event);
  const auto twips = [this](const QMouseEvent* e) {
    // position() is local to the strip; adding the strip's origin puts it in frame coordinates
    // before scaling to twips.
    return (e->position() + strip_->pos()) * kTwipsPerPixel;
  };
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const QPointF at = twips(static_cast<QMouseEvent*>(event));
      frame_.Label5_MouseDown(at.x(), at.y());
      // Returning true keeps the press from reaching QLabel's own handling.
      return true;
    }
    case QEvent::MouseMove: {
      const QPointF at = twips(static_cast<QMouseEvent*>(event));
      frame_.Label5_MouseMove(at.x(), at.y());
      // Refreshing after each move makes the widget follow the frame while it is dragged.
      refresh();
      return true;
    }
    case QEvent::MouseButtonRelease:
      frame_.Label5_MouseUp();
      refresh();
      return true;
    default: return PickFrame::eventFilter(watched, event);
  }
}

}  // namespace sv
