// svdrive say and checklist: a line rendered as the ATC speaks it, and the
// GPS window's checklist row step by step.
#include "driver/driver.h"
#include "driver/driver_commands.h"
#include "driver/driver_speech.h"
#include "gpsatc/atc_scroll.h"
#include "gpsatc/atc_set.h"
#include "gpsatc/gps2.h"
#include "gpsatc/gps_atc.h"
#include "gpsatc/line_speaker.h"
#include "gpsatc/voice_sequence.h"
#include "mainwin/program.h"
#include "platform/audio/sound_player.h"
#include "platform/manual_clock.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"

#include "shared/text_file.h"

namespace sv {

// The speech object reads its voice table from the voices file in the program folder.
DriverSpeech::DriverSpeech(const ProgramFolder& folder)
    : espeak_(VoiceTable::read(folder.path(QLatin1String(kVoicesFile)))) {}

// A character is known only if it is in kVoiceCharacters.
bool known_character(const QString& name) { return kVoiceCharacters.contains(name); }

int drive_say(Driven& d, const DriverArgs& args) {
  QTextStream& out = d.out;
  const QString voice = args.text(QStringLiteral("voice"), QLatin1String(kAtcVoice1));
  const QString wav = args.text(QStringLiteral("wav"));
  if (args.positional.size() != 1 || wav.isEmpty())
    return wrong_command_line(d, "svdrive say: TEXT [--voice jim|mike|alex] --wav FILE");
  // The voice name is checked before anything is loaded, so a wrong name never reaches the speech
  // engine.
  if (!known_character(voice)) {
    out << "svdrive say: there is no voice " << voice << " (the voices are jim, mike and alex)\n";
    return 1;
  }
  DriverSpeech speech(d.program.ctx().folder);
  // Only the chosen voice is loaded.
  if (const QString error = load_characters(speech, {voice}); !error.isEmpty()) {
    out << "svdrive say: " << error << '\n';
    return 1;
  }
  const SpokenLine line = speech.render_now(voice, args.positional[0]);
  // Either failure exits with 1; the message tells a failed render apart from a WAV that could not
  // be copied.
  if (!line.ok || !text::copy_file(line.wav, wav)) {
    out << "svdrive say: " << (line.ok ? QStringLiteral("%1 could not be written").arg(wav) : line.error) << '\n';
    return 1;
  }
  // The printed text is the speakable form of the input, not the raw argument.
  out << "voice " << voice << '\n' << "text " << speakable_text(args.positional[0]) << '\n'
      << "length " << line.length_ms << " ms\n";
  return 0;
}

int drive_checklist(Driven& d, const DriverArgs& args) {
  QTextStream& out = d.out;
  // Both "open" and "previous" press Label9, so the two steps send the same press.
  static const QHash<QString, GpsLabels::Id> kSteps = {{QStringLiteral("open"), GpsLabels::Label9},
                                                       {QStringLiteral("previous"), GpsLabels::Label9},
                                                       {QStringLiteral("next"), GpsLabels::Label15},
                                                       {QStringLiteral("repeat"), GpsLabels::Label10},
                                                       {QStringLiteral("close"), GpsLabels::Label14}};
  // Every step is checked before anything runs, so one bad step leaves nothing done.
  for (const QString& step : args.positional) {
    if (!kSteps.contains(step))
      return wrong_command_line(d, "svdrive checklist: steps are open, next, previous, repeat, close");
  }
  Context& ctx = d.program.ctx();
  ctx.state.parms.ATCon = -1;
  const bool voice = args.has(QStringLiteral("voice"));
  if (voice) {
    // With --voice, speech goes to a silent player; only the checklist voice is loaded, and each
    // line spoken reports its length or its error.
    d.program.set_voice(std::make_unique<DriverSpeech>(ctx.folder), std::make_unique<SilentSoundPlayer>());
    const QString error = load_characters(d.program.speech(), {QLatin1String(kChecklistVoice)});
    if (!error.isEmpty()) {
      out << "svdrive checklist: " << error << '\n';
      return 1;
    }
    d.program.voice().on_spoken = [&](const QString& character, const SpokenLine& line) {
      if (line.ok) out << "spoken by " << character << " (" << line.length_ms << " ms)\n";
      else out << "not spoken: " << line.error << '\n';
    };
  }
  GpsAtc& gps = d.program.gps_atc();
  Gps2& window = gps.open();
  // The window's Timer1 is stopped right after opening, so nothing but the steps below moves it
  // on.
  window.Timer1().stop();
  ctx.state.atc.VoiceOn = voice ? 1 : 0;
  // A hidden Label9 means no checklist was read; the window is closed before returning 1.
  if (!window.labels().visible(GpsLabels::Label9)) {
    out << "no checklist: " << kChecklistFile << " is missing or cannot be read\n";
    gps.close();
    return 1;
  }
  for (const QString& step : args.positional) {
    // Each step is a mouse-up on its label at the kGpsLeft position.
    window.checklist_MouseUp(kSteps.value(step), kGpsLeft);
    Timer& timer9 = gps.scroll().Timer9();
    if (!timer9.running()) {
      out << step << ": nothing shown\n";
      continue;
    }
    // The first kScrollLead characters of the caption are dropped before printing.
    out << step << ": " << window.labels().caption(GpsLabels::Label1).mid(kScrollLead) << '\n';
    // The clock advances in scroll steps until the scroll timer stops, with a cap of 100000 steps.
    for (int i = 0; i < 100000 && timer9.running(); ++i) d.clock.advance(AtcScroll::kScrollMs);
  }
  gps.close();
  return 0;
}

}  // namespace sv
