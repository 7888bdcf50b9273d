/*
 * Fills the progress log: each Progress event of the dialler appends the state number and the
 * dialler's current state text, and every change emits changed.
 */
#include "wxfetch/connect_state_log.h"

#include "platform/dial_up.h"

namespace sv {

void ConnectStateLog::listen_to(DialUp& dial) {
  connect(&dial, &DialUp::Progress, this,
          [this, &dial](int state) { add(QString::number(state) + u' ' + dial.state_text()); });
}

void ConnectStateLog::add(const QString& line) {
  lines_.append(line);
  emit changed();
}

void ConnectStateLog::clear() {
  lines_.clear();
  emit changed();
}

}  // namespace sv
