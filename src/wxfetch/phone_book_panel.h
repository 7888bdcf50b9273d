#pragma once
// The configuration window's hidden phone-book panel: dial the chosen entry
// (asking for the phone book where the dial-up networking needs it named),
// hang up, and read the phone book again. Connect and Disconnect start
// disabled; only the dial-up connection's own Done and AsyncError enable them.
#include <QString>
#include <functional>
#include <optional>

namespace sv {

class ConfigForm;
class GetMetarServices;

class PhoneBookPanel {
 public:
  PhoneBookPanel(GetMetarServices& services, ConfigForm& form);

  // Enabled states of the panel's controls and the entry list.
  bool cmdConnect = false;
  bool cmdDisconnect = false;
  bool cmdRefresh = true;
  bool txtPhoneBook_enabled = true;
  bool lstEntries_enabled = true;
  QString txtPhoneBook;  // the phone-book path for Refresh

  // The input box: the answer, or nothing for Cancel.
  std::function<std::optional<QString>(const QString& title, const QString& prompt, const QString& answer)> InputBox =
      [](const QString&, const QString&, const QString&) { return std::optional<QString>(); };

  void cmdConnect_Click();
  void cmdDisconnect_Click();
  void cmdRefresh_Click();

  // The question that names the phone book, word for word.
  static QString phonebook_prompt();

 private:
  void on_done();
  void on_async_error();

  GetMetarServices& services_;
  ConfigForm& form_;
};

}  // namespace sv
