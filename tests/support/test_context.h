#pragma once
// Everything a logic test needs to run the program's code headless: the shared
// records, the main window's state, a temporary program folder, simulated time,
// a fixed random sequence, the recording simulator link and scripted boxes.
#include "platform/file_dialog.h"
#include "platform/manual_clock.h"
#include "platform/message_box.h"
#include "platform/process_starter.h"
#include "recording_sim_link.h"
#include "shared/context.h"
#include "shared/file_slot.h"
#include "shared/hooks.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "shared/radio_tuner.h"
#include "shared/random.h"
#include "shared/zaz.h"

#include <QTemporaryDir>

namespace sv::test {

// Points the registry stand-in at `dir`/registry.ini for this test process;
// returns that path.
QString use_test_registry(const QString& dir);

struct TestContext {
  QTemporaryDir home;
  QString registry = use_test_registry(home.path());  // never the user's own
  ProgramState state;
  Zaz zaz;
  ProgramFolder folder{home.path()};
  FileSlot slot;
  ManualClock clock;
  SequenceRandom random{{0.5f}};
  RecordingSimLink sim;
  ScriptedMessageBox box;
  Hooks hooks;
  ScriptedFileDialog files;
  RecordingProcessStarter programs;
  Context ctx{state, zaz, folder, slot, clock, random, sim, box, hooks, files, programs};
  RadioTuner tuner{clock, sim};

  // The radio tuning hook goes to the tuner, as in the program; the settings
  // are those of a new folder, which saves may write.
  TestContext();

  // Writes a file into the program folder.
  void put(const QString& name, const QByteArray& bytes) const;
};

// An ATC dialogue in `state` whose pilot holds the last vector.
AtcDialogue established_atc(int16_t state, int16_t vector_ticks = 0);

// A file under tests/data.
QString fixture(const QString& relative);

// Writes a file (making its folder); returns the path.
QString write_file(const QString& path, const QByteArray& bytes);

// A file's bytes; "(missing)" when it cannot be read, so a missing file never
// passes for an empty one.
QByteArray read_file(const QString& path);

}  // namespace sv::test
