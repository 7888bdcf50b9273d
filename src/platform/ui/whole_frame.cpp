#include "platform/ui/whole_frame.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionFrame>
#include <algorithm>

namespace sv {

namespace {

// The colour of a frame's edge: a plain frame's is the control's text colour;
// a styled one's is read from the style's own drawing of it, unscaled.
QColor edge_colour(const QFrame* frame, QFrame::Shape shape, QFrame::Shadow shadow) {
  if (shape != QFrame::StyledPanel) return frame->palette().color(frame->foregroundRole());
  QImage probe(8, 8, QImage::Format_ARGB32_Premultiplied);
  probe.fill(Qt::transparent);
  QPainter p(&probe);
  QStyleOptionFrame opt;
  opt.initFrom(frame);
  opt.rect = probe.rect();
  opt.frameShape = QFrame::StyledPanel;
  opt.lineWidth = frame->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, frame);
  if (shadow == QFrame::Sunken) opt.state |= QStyle::State_Sunken;
  else if (shadow == QFrame::Raised) opt.state |= QStyle::State_Raised;
  frame->style()->drawPrimitive(QStyle::PE_Frame, &opt, &p, frame);
  return probe.pixelColor(0, probe.height() / 2);
}

// The frame's four edges, drawn over the control (its lists' rows and scroll
// bars included) on the pixels the window system gives it; the mouse passes through.
class FrameEdges final : public QWidget {
 public:
  FrameEdges(QFrame* frame, QFrame::Shape shape, QFrame::Shadow shadow, int line)
      : QWidget(frame), frame_(frame), shape_(shape), shadow_(shadow), line_(line),
        colour_(edge_colour(frame, shape, shadow)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Only the edges are drawn: a background the control's style sheet or
    // palette gives its children never covers its contents.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(frame->rect());
    frame->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Resize:
        setGeometry(frame_->rect());
        break;
      case QEvent::ChildAdded:
      case QEvent::Show:
        raise();  // over whatever came later
        break;
      case QEvent::PaletteChange:
      case QEvent::StyleChange:
        colour_ = edge_colour(frame_, shape_, shadow_);
        update();
        break;
      default:
        break;
    }
    return false;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QTransform to_device = p.deviceTransform();
    const qreal scale = to_device.m11();
    const QPointF at = to_device.map(QPointF(0, 0));
    // The control's pixels: its edges rounded to the nearest pixel, as the window system clips it.
    const QRect edges(QPoint(qRound(at.x()), qRound(at.y())),
                      QPoint(qRound(at.x() + scale * width()) - 1, qRound(at.y() + scale * height()) - 1));
    const int line = std::max(1, qRound(scale * line_));
    p.setTransform(QTransform(1 / scale, 0, 0, 1 / scale, -at.x() / scale, -at.y() / scale));  // in screen pixels
    p.fillRect(QRect(edges.left(), edges.top(), edges.width(), line), colour_);
    p.fillRect(QRect(edges.left(), edges.bottom() - line + 1, edges.width(), line), colour_);
    p.fillRect(QRect(edges.left(), edges.top(), line, edges.height()), colour_);
    p.fillRect(QRect(edges.right() - line + 1, edges.top(), line, edges.height()), colour_);
  }

 private:
  QFrame* frame_;
  QFrame::Shape shape_;
  QFrame::Shadow shadow_;
  int line_;
  QColor colour_;
};

bool framed(const QFrame* frame) {
  switch (frame->frameShape()) {
    case QFrame::Box:
    case QFrame::Panel:
    case QFrame::WinPanel:
    case QFrame::StyledPanel:
      return frame->frameWidth() > 0;
    default:
      return false;
  }
}

}  // namespace

void keep_frame_whole(QFrame* frame) {
  if (!framed(frame) || frame->property(kWholeFrameProperty).toBool()) return;
  const QFrame::Shape shape = frame->frameShape();
  const QFrame::Shadow shadow = frame->frameShadow();
  const int width = frame->frameWidth();
  const int line = shape == QFrame::StyledPanel ? 1 : frame->lineWidth();
  // A framed label's text keeps its distance from the frame.
  if (auto* label = qobject_cast<QLabel*>(frame); label && label->indent() < 0)
    label->setIndent(std::max(0, label->fontMetrics().horizontalAdvance(u'x') / 2 - label->margin()));
  frame->setFrameShape(QFrame::NoFrame);
  // The contents keep their place inside the frame; a list's rows and scroll bars lay themselves out anew.
  if (!qobject_cast<QAbstractScrollArea*>(frame))
    frame->setContentsMargins(frame->contentsMargins() + QMargins(width, width, width, width));
  (new FrameEdges(frame, shape, shadow, line))->show();
  frame->setProperty(kWholeFrameProperty, true);
}

void keep_frames_whole(QWidget* window) {
  if (auto* frame = qobject_cast<QFrame*>(window)) keep_frame_whole(frame);
  for (QFrame* frame : window->findChildren<QFrame*>()) {
    // A drop-down list's own pop-up and other windows draw as their owners want.
    if (frame->window() != window || qobject_cast<QComboBox*>(frame->parentWidget())) continue;
    keep_frame_whole(frame);
  }
}

}  // namespace sv
