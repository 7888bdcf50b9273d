#pragma once
// The speaking characters of the voice ATC. A character ("jim", "mike",
// "alex") is a voice of the espeak-ng speech synthesiser with its speed and
// pitch, set in the program folder's "voices.ini":
//   [jim]
//   voice=en-us+m3
//   speed=160
//   pitch=45
// A line is rendered to a WAV file, which the caller plays and waits for.
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

namespace sv {

inline constexpr auto kVoicesFile = "voices.ini";

struct Voice {
  QString name;  // the synthesiser's voice, e.g. "en-gb+m7"
  int speed = 160;  // words a minute
  int pitch = 50;   // 0..99
};

// The characters of a voices file; a character the file lacks keeps its built-in voice.
class VoiceTable {
 public:
  VoiceTable();
  // A file that is there but cannot be read leaves no voice chosen, and
  // problem() says why.
  static VoiceTable read(const QString& path);
  std::optional<Voice> find(const QString& character) const;
  const QString& problem() const { return problem_; }

 private:
  QHash<QString, Voice> voices_;
  QString problem_;
};

// What a line sounds like when spoken: the blanks that scroll it in from the
// right go, and a run of dots is one full stop.
QString speakable_text(const QString& text);

struct SpokenLine {
  bool ok = false;
  QString wav;  // the rendered speech
  int length_ms = 0;
  QString error;  // why it could not be spoken
};

class SpeechEngine {
 public:
  virtual ~SpeechEngine() = default;
  // Makes a character ready to speak; false with a reason when it cannot.
  virtual bool load(const QString& character, QString* error = nullptr) = 0;
  virtual void release(const QString& character) = 0;
  virtual bool loaded(const QString& character) const = 0;
  // Renders the text in the character's voice and tells `done` exactly once,
  // which may be before render returns.
  virtual void render(const QString& character, const QString& text, std::function<void(const SpokenLine&)> done) = 0;
};

// Records what it is asked; every line "lasts" `length_ms`, or fails while
// `fail` holds a reason. With `hold` the answers wait for `finish()`.
class RecordingSpeech final : public SpeechEngine {
 public:
  bool load(const QString& character, QString* error = nullptr) override;
  void release(const QString& character) override { loaded_.remove(character); }
  bool loaded(const QString& character) const override { return loaded_.contains(character); }
  void render(const QString& character, const QString& text, std::function<void(const SpokenLine&)> done) override;
  // Answers every held render.
  void finish();

  struct Said {
    QString character;
    QString text;
  };
  QList<Said> said;
  QStringList unknown;  // characters that fail to load
  QString fail;
  int length_ms = 1500;
  bool hold = false;

 private:
  QSet<QString> loaded_;
  QList<std::function<void()>> held_;
};

}  // namespace sv
