#pragma once
// The dial-up connection on a computer without dial-up networking: the
// system's own network stands in for it. Its phone book holds one entry,
// "System network", which counts as connected while the system reports the
// network up (or cannot tell). Dialling reports connect device, authenticate
// and connected at once when the network is up, else disconnected and an
// error; hanging up leaves the network alone, since the program owns no
// connection of its own.
#include "platform/dial_up.h"

#include <functional>

namespace sv {

class SystemDialUp final : public DialUp {
  Q_OBJECT
 public:
  static constexpr auto kEntry = "System network";

  // `network_up` tells whether the network is up; by default the system's
  // network information is asked.
  explicit SystemDialUp(std::function<bool()> network_up = {}, QObject* parent = nullptr);

  bool available() const override { return true; }
  QStringList entries() const override { return {QLatin1String(kEntry)}; }
  void set_entry(const QString& name) override { entry_ = name; }
  QString entry() const override { return entry_; }
  std::optional<bool> connected() override;
  int read_dial_settings() override;
  void dial() override;
  void hang_up() override {}
  int state_number() const override { return state_; }
  QString phonebook() const override { return phonebook_; }
  void set_phonebook(const QString& path) override { phonebook_ = path; }
  void refresh() override {}

 private:
  bool is_our_entry() const { return entry_ == QLatin1String(kEntry); }
  void report(int state);

  std::function<bool()> network_up_;
  QString entry_;
  QString phonebook_;
  int state_ = 0;
};

}  // namespace sv
