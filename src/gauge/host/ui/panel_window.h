#pragma once
// The panel window: the hosted gauge drawn at its face size every frame, with
// mouse presses passed to its click areas. Closing the window removes the gauge.
#include <QTimer>
#include <QWidget>
#include <memory>

namespace sv {

class PanelHost;

class PanelWindow : public QWidget {
  Q_OBJECT
 public:
  explicit PanelWindow(std::unique_ptr<PanelHost> host, QWidget* parent = nullptr);
  ~PanelWindow() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void next_frame();

  std::unique_ptr<PanelHost> host_;
  QTimer frames_;
};

}  // namespace sv
