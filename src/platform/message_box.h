#pragma once
// Modal message boxes, as the logic asks for them. The windows show real boxes;
// tests script the answers; the headless driver prints the text and answers
// with the default button.
#include <QString>
#include <QStringList>
#include <functional>

namespace sv {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };

// The title of a plain box: the application's own.
inline constexpr auto kAppTitle = "Skyvane 98";

// The title a box shows: its own, or the application's when it has none (never
// the window system's stand-in, the program file's name).
inline QString shown_title(const QString& title) { return title.isEmpty() ? QString::fromLatin1(kAppTitle) : title; }

// The answer codes the program keeps in MsgAnswer.
enum Answer : int { kOk = 1, kCancel = 2, kYes = 6, kNo = 7 };

enum class Icon { None, Information, Question, Exclamation, Critical };

// How a box looks: its icon and the button that Enter presses (0: the first).
struct BoxStyle {
  Icon icon = Icon::None;
  int default_answer = 0;
};

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual int show(const QString& text, const QString& title, Buttons buttons = Buttons::Ok, BoxStyle style = {}) = 0;
};

// Records every box and answers from a queue (Yes or OK once the queue is empty).
class ScriptedMessageBox final : public MessageBox {
 public:
  struct Shown {
    QString text, title;
    Buttons buttons;
    BoxStyle style;
  };
  int show(const QString& text, const QString& title, Buttons buttons, BoxStyle style) override {
    shown.append({text, title, buttons, style});
    if (while_up) while_up();
    if (!answers.isEmpty()) return answers.takeFirst();
    return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? kOk : kYes;
  }
  QStringList texts() const {
    QStringList out;
    for (const auto& s : shown) out.append(s.text);
    return out;
  }
  QList<int> answers;
  QList<Shown> shown;
  // Runs while a box is up, before it is answered (time passing as the user reads it).
  std::function<void()> while_up;
};

}  // namespace sv
