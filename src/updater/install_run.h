#pragma once
// The installation window's work on a 500 ms timer: the copy at the first
// tick, the dots of the progress text, the speech engine's check, and after
// sixty ticks the completion with the offer to read the update's notes.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QUrl;

namespace sv {

class Clock;
class MessageBox;
class Registry;
class Timer;
class UrlOpener;

struct InstallServices {
  Clock& clock;
  MessageBox& box;
  UrlOpener& opener;
  const Registry& registry;
  QString from;  // the update's folder
  std::function<bool()> speech_present;  // espeak-ng on the path
};

class InstallRun {
 public:
  static constexpr int kTickMs = 500;
  static constexpr int kLastTick = 61;
  static constexpr int kLabel2Left = 2250;
  static constexpr int kSpeechLabelLeft = 1500;

  InstallRun(InstallServices services, QString prog_dir);
  ~InstallRun();

  void Command1_Click();  // "Install Update", later "Exit Update"
  void Command2_Click();  // "Cancel"
  void Timer1_Timer();

  // Form3's controls.
  QString Label1;
  QString Label2 = QStringLiteral("Installing update");
  bool Label2_visible = false;
  int Label2_left = kLabel2Left;
  QString Command1_caption = QStringLiteral("Install Update");
  bool Command1_enabled = true;

  int ticks() const { return ticks_; }
  bool ended() const { return ended_; }
  int exit_code() const { return exit_code_; }
  Timer& Timer1() { return *timer_; }

  std::function<void()> on_change = [] {};  // a control changed
  std::function<void()> on_end = [] {};     // the installer ends
  std::function<void(const QString&)> log = [](const QString&) {};  // the driver's lines

 private:
  void copy_files();
  void complete();
  void open_document();
  void end(int code);

  InstallServices services_;
  QString prog_dir_;
  std::unique_ptr<Timer> timer_;
  int ticks_ = 0;
  bool speech_found_ = true;
  bool ended_ = false;
  int exit_code_ = 0;
};

// A progress text with 0 to 4 dots gains one; with 5 it goes back to none.
QString step_dots(const QString& text);

}  // namespace sv
