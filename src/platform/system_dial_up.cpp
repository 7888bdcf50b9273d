/*
 * Stands in for dial-up with the system network. Every answer needs the entry to be kEntry, and
 * dialling finishes at once: it emits the progress states, then Done or an error.
 */
#include "platform/system_dial_up.h"

#include <QNetworkInformation>

namespace sv {

namespace {

// Up unless the system's network information says it is down; where no
// backend loads, the network counts as up.
bool system_network_up() {
  // Static, so the backend is loaded on the first call only and the result is reused.
  static const bool loaded = QNetworkInformation::loadDefaultBackend();
  const QNetworkInformation* info = loaded ? QNetworkInformation::instance() : nullptr;
  return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

}  // namespace

SystemDialUp::SystemDialUp(std::function<bool()> network_up, QObject* parent)
    : DialUp(parent), network_up_(network_up ? std::move(network_up) : system_network_up) {}

std::optional<bool> SystemDialUp::connected() { return is_our_entry() && network_up_(); }

int SystemDialUp::read_dial_settings() { return is_our_entry() ? 0 : ras::kNoSuchEntry; }

void SystemDialUp::report(int state) {
  state_ = state;
  emit Progress(state);
}

void SystemDialUp::dial() {
  if (is_our_entry() && network_up_()) {
    report(ras::kConnectDevice);
    report(ras::kAuthenticate);
    report(ras::kConnected);
    emit Done();
    return;
  }
  report(ras::kDisconnected);
  emit AsyncError(is_our_entry() ? ras::kNoConnection : ras::kNoSuchEntry);
}

}  // namespace sv
