/*
 * Shows a PanelHost in a window of fixed size. The constructor creates the gauge and starts a
 * timer that, every SV_GAUGE_FRAME_MS, runs one host frame and repaints the host's canvas. Left
 * presses go to the host's click areas, and mouse moves show a hand over areas that ask for one.
 * Closing stops the timer before the gauge is killed.
 */
#include "gauge/host/ui/panel_window.h"

#include "gauge/host/panel_host.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

namespace sv {

PanelWindow::PanelWindow(std::unique_ptr<PanelHost> host, QWidget* parent)
    : QWidget(parent), host_(std::move(host)) {
  setWindowTitle(QStringLiteral("Panel - %1").arg(QString::fromLatin1(host_->library().gauge().name)));
  host_->create();
  setFixedSize(host_->face_size());
  setMouseTracking(true);
  connect(&frames_, &QTimer::timeout, this, &PanelWindow::next_frame);
  frames_.start(SV_GAUGE_FRAME_MS);
  // One frame runs at once, so the canvas has content before the first timeout.
  next_frame();
}

PanelWindow::~PanelWindow() = default;

void PanelWindow::next_frame() {
  host_->frame();
  update();
}

void PanelWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  p.drawImage(0, 0, host_->canvas());
}

void PanelWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) host_->press(event->position().toPoint());
}

void PanelWindow::mouseMoveEvent(QMouseEvent* event) {
  const bool hand = host_->cursor_at(event->position().toPoint()) == SV_CURSOR_HAND;
  setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PanelWindow::closeEvent(QCloseEvent* event) {
  frames_.stop();
  host_->kill();
  event->accept();
}

}  // namespace sv
