#pragma once
// The dial-up connection the Get METAR windows dial before a download: a
// phone book of entries, one current entry, its dial settings, dialling with
// progress events, and hanging up. Connection states carry the numbers of the
// classic remote access states (2 connect device, 5 authenticate, 8192
// connected, 8193 disconnected).
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace sv {

namespace ras {
inline constexpr int kConnectDevice = 2;
inline constexpr int kAuthenticate = 5;
inline constexpr int kConnected = 8192;
inline constexpr int kDisconnected = 8193;
// Reading an entry's dial settings fails with a number in this open range
// when the phone book must be named first.
inline constexpr int kPhonebookErrorLow = 20620;
inline constexpr int kPhonebookErrorHigh = 20626;
// An entry that is not in the phone book, and a connection that could not be made.
inline constexpr int kNoSuchEntry = 623;
inline constexpr int kNoConnection = 668;
// The text of a state ("Connect Device", ...); empty for a state without one.
QString state_text(int state);
}  // namespace ras

class DialUp : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  // False when dial-up networking cannot be used on this computer.
  virtual bool available() const = 0;
  // The phone-book entries, in phone-book order.
  virtual QStringList entries() const = 0;
  virtual void set_entry(const QString& name) = 0;
  virtual QString entry() const = 0;
  // Whether the current entry has a connection; nothing when the test failed.
  virtual std::optional<bool> connected() = 0;
  // Reads the current entry's dial settings: 0, or an error number.
  virtual int read_dial_settings() = 0;
  // Starts dialling the current entry and returns at once; Progress follows.
  virtual void dial() = 0;
  // Ends the connection; harmless when there is none.
  virtual void hang_up() = 0;
  virtual int state_number() const = 0;
  QString state_text() const { return ras::state_text(state_number()); }
  virtual QString phonebook() const = 0;
  virtual void set_phonebook(const QString& path) = 0;
  // Reads the phone book again.
  virtual void refresh() = 0;

 signals:
  void Progress(int state);
  void Done();
  void AsyncError(int code);
};

}  // namespace sv
