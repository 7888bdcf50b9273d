#pragma once
// The call-sign window "ATC_Set" as logic: the pilot types a call sign,
// confirms it with O.K., chooses the voice options and starts the flight with
// Begin Flight, which sets the voice flags, makes the three characters ready
// and opens the GPS window in ATC mode. A window (ui/) mirrors the controls.
#include "gpsatc/line_speaker.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace sv {

struct Context;
class SpeechEngine;

inline constexpr auto kCallSignHint =
    "Please enter a call sign. Examples are \"Skyline 321\" or \"Northway 88\".";

// The three characters of a voice flight, in the order they are made ready.
inline const QStringList kVoiceCharacters = {kAtcVoice1, kAtcVoice2, kChecklistVoice};

// Makes each character ready to speak, in order. At the first that cannot be,
// those this call made ready are let go again and its reason is returned;
// empty when every one is ready.
QString load_characters(SpeechEngine& speech, const QStringList& characters);

class AtcSet {
 public:
  // `voice` tells whether its lines can be heard at all (an audio output).
  AtcSet(Context& ctx, SpeechEngine& speech, const LineSpeaker& voice);

  // The controls, as the window shows them.
  QString Text1;
  bool Check1 = false;  // "Use Voice ATC"
  bool Check2 = false;  // "Use Departure Voice #2"
  bool Check3 = false;  // "Use non-career flight mode"
  bool Check2_enabled = false;
  bool Command1_enabled = false;  // O.K.
  bool Command2_enabled = false;  // Begin Flight

  void Text1_Change(const QString& text);
  void Check1_Click(bool ticked);
  void Command1_Click();
  void Command2_Click();

  // Begin Flight is over: the window goes.
  std::function<void()> unload = [] {};

 private:
  Context& ctx_;
  SpeechEngine& speech_;
  const LineSpeaker& voice_;
};

}  // namespace sv
