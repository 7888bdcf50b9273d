#pragma once
// A dial-up connection for tests: a phone book of its own, a connection test
// that answers as told (or fails), dial settings that fail with the numbers
// queued, and dialling that reports the scripted states on the given (manual)
// clock. Every call is recorded.
#include "platform/dial_up.h"
#include "shared/clock.h"

#include <QList>
#include <memory>

namespace sv::test {

class ScriptedDialUp final : public DialUp {
  Q_OBJECT
 public:
  struct Step {
    int after_ms;  // after the previous step (or the dial)
    int state;
  };

  explicit ScriptedDialUp(Clock& clock);

  bool is_available = true;
  QStringList phone_book = {QStringLiteral("Work ISP"), QStringLiteral("Home ISP")};
  std::optional<bool> link = false;  // the connection test's answer; nothing: the test fails
  QList<Step> script = {{100, ras::kConnectDevice}, {100, ras::kAuthenticate}, {100, ras::kConnected}};
  QList<int> settings_errors;  // answers of read_dial_settings, in turn (0 once empty)
  QStringList calls;           // "entry NAME", "connected", "settings", "dial", "hang up", "refresh", "phonebook P"

  bool available() const override { return is_available; }
  QStringList entries() const override { return phone_book; }
  void set_entry(const QString& name) override;
  QString entry() const override { return entry_; }
  std::optional<bool> connected() override;
  int read_dial_settings() override;
  void dial() override;
  void hang_up() override;
  int state_number() const override { return state_; }
  QString phonebook() const override { return phonebook_; }
  void set_phonebook(const QString& path) override;
  void refresh() override { calls.append(QStringLiteral("refresh")); }

 private:
  void next_step();

  std::unique_ptr<Timer> timer_;
  QList<Step> pending_;
  QString entry_, phonebook_;
  int state_ = 0;
};

}  // namespace sv::test
