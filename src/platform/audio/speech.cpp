/*
 * Holds the character-to-voice table, built in and then overlaid from an INI file, turns line text
 * into what the synthesiser should say, and provides a recording engine that answers renders at
 * once or on finish(). The table lowercases character names both when reading the file and when
 * looking them up.
 */
#include "platform/audio/speech.h"

#include "platform/private_profile.h"

#include <QRegularExpression>

namespace sv {

VoiceTable::VoiceTable() {
  // Three clearly different voices: the two controllers and the checklist reader.
  voices_.insert("jim", {"en-us+m3", 160, 45});
  voices_.insert("mike", {"en-gb+m7", 165, 40});
  voices_.insert("alex", {"en-gb-x-rp+f3", 150, 60});
}

VoiceTable VoiceTable::read(const QString& path) {
  VoiceTable table;
  const auto ini = PrivateProfile::read(path, &table.problem_);
  // When the file cannot be parsed, the built-in voices stay, and the reason left in problem_
  // makes EspeakSpeech::load refuse.
  if (!ini) return table;
  for (const QString& section : ini->sections()) {
    const QString character = section.trimmed().toLower();
    Voice voice = table.voices_.value(character);
    if (const auto name = ini->value(section, "voice"); name && !name->isEmpty()) voice.name = *name;
    bool ok = false;
    if (const auto speed = ini->value(section, "speed")) {
      const int v = speed->toInt(&ok);
      // speed=500 becomes 450; a non-number such as speed=fast leaves the current speed.
      if (ok) voice.speed = std::clamp(v, 80, 450);
    }
    if (const auto pitch = ini->value(section, "pitch")) {
      const int v = pitch->toInt(&ok);
      if (ok) voice.pitch = std::clamp(v, 0, 99);
    }
    // A new character whose section gives no voice name still has an empty Voice and is not added.
    if (!voice.name.isEmpty()) table.voices_.insert(character, voice);
  }
  return table;
}

std::optional<Voice> VoiceTable::find(const QString& character) const {
  const auto it = voices_.constFind(character.toLower());
  if (it == voices_.constEnd()) return {};
  return *it;
}

QString speakable_text(const QString& text) {
  static const QRegularExpression dots(QStringLiteral("\\.{2,}"));
  QString spoken = text;
  // "  Hello... there" becomes "Hello. there"; trailing blanks stay.
  spoken.replace(dots, QStringLiteral("."));
  qsizetype start = 0;
  while (start < spoken.size() && spoken[start].isSpace()) ++start;
  return spoken.mid(start);
}

bool RecordingSpeech::load(const QString& character, QString* error) {
  if (unknown.contains(character)) {
    if (error) *error = QStringLiteral("The voice %1 is not installed.").arg(character);
    return false;
  }
  loaded_.insert(character);
  return true;
}

void RecordingSpeech::render(const QString& character, const QString& text,
                             std::function<void(const SpokenLine&)> done) {
  said.append({character, text});
  SpokenLine line;
  line.ok = fail.isEmpty() && loaded_.contains(character);
  line.length_ms = line.ok ? length_ms : 0;
  line.error = fail.isEmpty() ? (line.ok ? QString() : QStringLiteral("%1 is not loaded.").arg(character)) : fail;
  // The third line said, if spoken by jim, gets "0003-jim.wav".
  if (line.ok) line.wav = QStringLiteral("%1-%2.wav").arg(said.size(), 4, 10, QChar('0')).arg(character);
  if (hold)
    held_.append([done, line] { done(line); });
  else
    done(line);
}

void RecordingSpeech::finish() {
  // Taking the list first means renders started by these answers are held for the next finish().
  const auto answers = std::exchange(held_, {});
  for (const auto& answer : answers) answer();
}

}  // namespace sv
