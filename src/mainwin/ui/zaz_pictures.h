#pragma once
// The main window's picture buttons: where each one sits, its label, and
// what it does when the mouse button is released on it (most press one of
// the window's commands; some answer the right button differently).
#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace sv {

class PictureButton;
class Program;
class ParmMaintWindow;

class ZazPictures : public QObject {
  Q_OBJECT
 public:
  // Places every picture on `window`.
  ZazPictures(Program& program, QWidget* window);

  PictureButton* picture(const QString& name) const { return pictures_.value(name); }
  const QHash<QString, PictureButton*>& pictures() const { return pictures_; }

  // The window commands that the pictures press.
  void Command27_Click();  // "Settings"
  void Command9_Click();   // "Help"
  void Command15_Click();  // "Exit"
  void show_findfsc();

 private:
  using Action = std::function<void(Qt::MouseButton)>;
  QHash<QString, Action> actions();
  void mirror_search();

  Program& program_;
  QWidget* window_;
  QHash<QString, PictureButton*> pictures_;
  QPointer<ParmMaintWindow> settings_;
};

}  // namespace sv
