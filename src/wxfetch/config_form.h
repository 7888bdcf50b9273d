#pragma once
// The logic of the Get METAR configuration window "Config": the phone-book
// entries, the own-connection box, the Select-All and Copy letters, and Save,
// which rewrites "int.cfg" and tells the Get METAR window its entry and
// whether it may dial. Its hidden phone-book panel is PhoneBookPanel.
#include "wxfetch/phone_book_panel.h"

#include <QObject>
#include <QStringList>

namespace sv {

class GetMetarServices;

inline constexpr auto kConfigCaption = "Get METAR configuration";
inline constexpr auto kSelectEntryMessage =
    "Please select a Windows Dialup connection. Or check the box below if no usable connections appear, or you "
    "wish to establish your own connection.";
inline constexpr auto kNoDialUpMessage =
    "Dial-up networking is not available on this computer, so Get METAR cannot dial. Check the box below and "
    "establish your own Internet connection.";

class ConfigForm : public QObject {
  Q_OBJECT
 public:
  explicit ConfigForm(GetMetarServices& services, QObject* parent = nullptr);

  const QStringList& lstEntries() const { return entries_; }
  int ListIndex() const { return selected_; }  // -1: no entry selected
  bool Check1() const { return check1_; }
  const QString& Text2() const { return text2_; }  // Select-All letter
  const QString& Text3() const { return text3_; }  // Copy letter
  const QString& Text1() const { return text1_; }  // connection text of Connection_Up
  PhoneBookPanel& panel() { return panel_; }

  void Form_Load();
  void lstEntries_Click(int row);
  // Moving the focus into the unchecked own-connection box clears the entry choice.
  void Check1_GotFocus();
  void set_Check1(bool checked);
  void set_Text2(const QString& letter);
  void set_Text3(const QString& letter);
  // Save; true when the window is to close.
  bool Command1_Click();
  void LoadEntries();
  // "True" with Text1 "Connected" when an entry has a connection, else "False".
  QString Connection_Up();

 signals:
  void changed();

 private:
  GetMetarServices& services_;
  QStringList entries_;
  int selected_ = -1;
  bool check1_ = false;
  QString text2_ = QStringLiteral("A");
  QString text3_ = QStringLiteral("C");
  QString text1_;
  PhoneBookPanel panel_;
};

}  // namespace sv
