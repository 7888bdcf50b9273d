/*
 * Plays the script on a timer from the test's clock: dial() queues a copy and arms the timer for
 * the first delay; each timeout takes one step, rearms and emits its signals.
 */
#include "scripted_dial_up.h"

namespace sv::test {

// Stopped at once so that no step fires before dial().
ScriptedDialUp::ScriptedDialUp(Clock& clock) : timer_(clock.make_timer()) {
  timer_->stop();
  timer_->on_timeout = [this] { next_step(); };
}

void ScriptedDialUp::set_entry(const QString& name) {
  entry_ = name;
  calls.append(QStringLiteral("entry ") + name);
}

std::optional<bool> ScriptedDialUp::connected() {
  calls.append(QStringLiteral("connected"));
  return link;
}

int ScriptedDialUp::read_dial_settings() {
  calls.append(QStringLiteral("settings"));
  return settings_errors.isEmpty() ? 0 : settings_errors.takeFirst();
}

void ScriptedDialUp::set_phonebook(const QString& path) {
  phonebook_ = path;
  calls.append(QStringLiteral("phonebook ") + path);
}

void ScriptedDialUp::dial() {
  calls.append(QStringLiteral("dial"));
  // Taking a copy leaves script intact, so a second dial replays it from the start.
  pending_ = script;
  if (!pending_.isEmpty()) timer_->start(pending_.first().after_ms);
}

void ScriptedDialUp::hang_up() {
  calls.append(QStringLiteral("hang up"));
  link = false;
}

void ScriptedDialUp::next_step() {
  // The timer runs only while pending_ holds steps, so this never takes from an empty list.
  const Step step = pending_.takeFirst();
  if (pending_.isEmpty())
    timer_->stop();
  else
    timer_->start(pending_.first().after_ms);
  state_ = step.state;
  if (step.state == ras::kConnected) link = true;
  emit Progress(step.state);
  // link is set before any signal, so a slot that calls connected() already sees the connection.
  if (step.state == ras::kConnected) emit Done();
  if (step.state == ras::kDisconnected) emit AsyncError(ras::kNoConnection);
}

}  // namespace sv::test
