#pragma once
// "Locate FS98" (Findfsc): asks once where FSClouds lives, by its Sam.exe.
// Browse stores the folder, switches the connection on, saves the settings
// and closes; Cancel closes with nothing changed. No title-bar close box.
#include <QDialog>

namespace sv {

struct Context;

class FindfscWindow : public QDialog {
  Q_OBJECT
 public:
  explicit FindfscWindow(Context& ctx, QWidget* parent = nullptr);

  void Browse_Click();

 protected:
  // Escape does nothing: the two buttons are the only ways out.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Context& ctx_;
};

}  // namespace sv
