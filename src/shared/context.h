#pragma once
// What the program's logic runs on: the shared records, the main window's live
// state and the services that stand in for the platform. The composition root
// (the program window or the headless driver) owns them all and hands this out.
#include <functional>

namespace sv {

class Clock;
class FileDialog;
class FileSlot;
class MessageBox;
class ProcessStarter;
class ProgramFolder;
class Random;
class SimLink;
class Zaz;
struct Hooks;
struct ProgramState;

struct Context {
  ProgramState& state;
  Zaz& zaz;
  const ProgramFolder& folder;
  FileSlot& slot;
  Clock& clock;
  Random& random;
  SimLink& sim;
  MessageBox& box;
  Hooks& hooks;
  FileDialog& files;
  ProcessStarter& programs;  // starts other programs (argument lists, never a shell)
  // Lets window events and timers run during long work; tests pass a no-op.
  std::function<void()> yield = [] {};
};

}  // namespace sv
