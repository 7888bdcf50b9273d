/*
 * Drives the dial-up panel of the configuration window: it connects with the selected phone-book
 * entry, asks for a phone book when reading the dial settings reports a phone-book error, and
 * hangs up or refreshes the entry list. Controls are disabled while dialling and are re-enabled
 * from the connection's Done and AsyncError signals, depending on its state.
 */
#include "wxfetch/phone_book_panel.h"

#include "platform/dial_up.h"
#include "platform/message_box.h"
#include "shared/context.h"
#include "wxfetch/config_form.h"
#include "wxfetch/getmet_services.h"

#include <QFileInfo>

namespace sv {

namespace {
const QString kDefaultPhonebook = QStringLiteral("C:\\WINNT\\SYSTEM32\\RAS\\RASPHONE.PBK");
}  // namespace

PhoneBookPanel::PhoneBookPanel(GetMetarServices& services, ConfigForm& form) : services_(services), form_(form) {
  // The form is the context object, so these handlers are disconnected when the form is destroyed.
  QObject::connect(&services.dial, &DialUp::Done, &form, [this] { on_done(); });
  QObject::connect(&services.dial, &DialUp::AsyncError, &form, [this] { on_async_error(); });
}

QString PhoneBookPanel::phonebook_prompt() {
  return QStringLiteral(
             "If using NT, the Phonebook property must be set.\r\r\n"
             "The default system phonebook for NT 4.0 is\r\n"
             "\"%1\"\r\r\n"
             "The default system phonebook for NT 3.51 is\r\n"
             "\"C:\\WINNT35\\SYSTEM32\\RAS\\RASPHONE.PBK\"\r\r\n"
             "Enter the path and name of the phonebook, or press Cancel to abort.\r\n")
      .arg(kDefaultPhonebook);
}

void PhoneBookPanel::cmdConnect_Click() {
  DialUp& dial = services_.dial;
  const int row = form_.ListIndex();
  // With no selected row (-1), the dial uses an empty entry name.
  dial.set_entry(row >= 0 ? form_.lstEntries()[row] : QString());
  const int error = dial.read_dial_settings();
  // Only an error strictly between the two phone-book bounds prompts for a path; any other result
  // goes on to dial.
  if (error > ras::kPhonebookErrorLow && error < ras::kPhonebookErrorHigh) {
    const QString path =
        InputBox(QStringLiteral("Enter Phonebook"), phonebook_prompt(), kDefaultPhonebook).value_or(QString());
    // Cancel or an empty answer ends the attempt without dialling.
    if (path.isEmpty()) return;
    if (!QFileInfo::exists(path)) {
      services_.ctx.box.show(QStringLiteral("Unable to locate phonebook file: \r\n") + path, QString(), Buttons::Ok);
      return;
    }
    dial.set_phonebook(path);
    // A phone book that still cannot be read ends the attempt.
    if (dial.read_dial_settings() != 0) return;
  }
  services_.log.clear();
  cmdConnect = false;
  cmdRefresh = false;
  txtPhoneBook_enabled = false;
  lstEntries_enabled = false;
  services_.ctx.yield();
  dial.dial();
}

void PhoneBookPanel::on_done() {
  // Done re-enables controls only when the state reached is connected; Connect and the entry list
  // stay off.
  if (services_.dial.state_number() != ras::kConnected) return;
  cmdRefresh = true;
  txtPhoneBook_enabled = true;
  cmdDisconnect = true;
}

void PhoneBookPanel::on_async_error() {
  // An error re-enables Connect and the list only once the connection reads as disconnected.
  if (services_.dial.state_number() != ras::kDisconnected) return;
  cmdRefresh = true;
  txtPhoneBook_enabled = true;
  cmdConnect = true;
  lstEntries_enabled = true;
}

void PhoneBookPanel::cmdDisconnect_Click() {
  services_.dial.hang_up();
  lstEntries_enabled = true;
  cmdDisconnect = false;
  cmdConnect = true;
}

void PhoneBookPanel::cmdRefresh_Click() {
  services_.dial.set_phonebook(txtPhoneBook);
  services_.dial.refresh();
  form_.LoadEntries();
  form_.set_Check1(false);
}

}  // namespace sv
