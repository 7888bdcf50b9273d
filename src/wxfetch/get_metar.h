#pragma once
// The logic of the Get METAR window "Getmet": the URL box and its list, the
// entry mirror, the status line and its two lamps, the buttons' enabled
// states, the clock labels and the three timers. Two roads lead to a report
// file: Auto-Download fetches the address and saves the bytes unchanged as
// "zaz.txt"; the browser pane shows the page and its Save writes the page's
// text to a file the user names. Either road may first dial the configured
// entry (the 300 ms poll watches the progress log for "8192 Connected") and,
// with "Auto-Update Database" checked, ends by closing the window and
// importing the file (Run_Auto_Update). The logic lives as long as its
// services; the window loads and closes it.
#include "wxfetch/browser_pane.h"
#include "wxfetch/http_fetcher.h"

#include <QObject>
#include <QStringList>
#include <memory>

namespace sv {

class GetMetarServices;
class Timer;
struct GetMetarValues;

inline constexpr auto kStatusIdle = "Status: Idle";
inline constexpr auto kStatusDownloading = "Status: Locating Target File and downloading...";
inline constexpr auto kStatusConnected = "Status: Connected";
inline constexpr auto kStatusComplete = "Status: Download Complete! METAR saved as ZAZ.TXT.";
inline constexpr auto kStatusCancelRequested = "Status: Cancel Requested. One moment...";
inline constexpr auto kFetchErrorMessage =
    "An error occured while attempting to retrieve your file. Check the URL and try again";
inline constexpr auto kEmptyFileMessage = "METAR file empty! Please try to retrieve the file again.";
inline constexpr auto kNotConfiguredMessage =
    "Get METAR is not configured yet. Make sure you press 'Configure' and save the new settings.";
inline constexpr auto kReportFile = "zaz.txt";

// What the window shows, under its controls' names.
struct GetmetView {
  QString Combo1;           // the address
  QStringList Combo1_list;  // the addresses of "metlist.txt"
  QString Text1;            // entry mirror: the phone-book entry to dial, or "none"
  QString Label1 = QLatin1String(kStatusIdle);
  QString Label2, Label3;                     // date and time
  QString Label4 = QStringLiteral("Label4");  // last progress line or transfer state
  QString bytes;                              // bytes received (of the total), or why the transfer failed
  bool green = false;                         // Label5: receiving, or the pane loading
  bool red = false;                           // Label6: request sent, no answer yet; or a transfer error
  bool Command2 = true;                       // Auto-Download
  bool Command6 = false;                      // Cancel
  bool Command8 = true;                       // Dial
  bool Check1 = true;                         // Auto-Update Database
  bool pane_shown = false;                    // the browser pane shown in place of its frame
};

class GetMetar : public QObject {
  Q_OBJECT
 public:
  explicit GetMetar(GetMetarServices& services);
  ~GetMetar() override;

  const GetmetView& view() const { return v_; }
  bool loaded() const { return loaded_; }
  BrowserPane& pane() { return pane_; }
  Timer& Timer1() { return *timer1_; }  // clock, 1000 ms
  Timer& Timer2() { return *timer2_; }  // dial poll, 300 ms
  Timer& Timer3() { return *timer3_; }  // navigation after connecting, 1000 ms

  // What the user types or picks.
  void set_Combo1(const QString& address);
  void set_Check1(bool checked);

  void Form_Load();
  void Command2_Click();  // "Auto- Download"
  void Command8_Click();  // "Dial"
  void Command6_Click();  // "Cancel"
  void Command1_Click();  // "Set as default URL"
  void Command3_Click();  // "Exit"
  // Closing, however it comes: the close box, Exit, Run_Auto_Update, the program's end.
  void Form_Unload();

  // The browser road.
  void Command9_Click();          // "Go To URL"
  void Combo1_KeyPress(int key);  // Enter acts as Go To URL
  void Command10_Click();         // "Save" the page's text
  void Command7_Click();          // "Your Browser"
  void Command11_Click() { pane_.back(); }
  void Command12_Click() { pane_.forward(); }
  void Command13_Click() { pane_.stop(); }

  // One poll of the dial-up progress; the download once connected.
  void Check_Dial_Progress();
  void Start_Download();
  // Closes the window and imports the report file named by WxFile.
  void Run_Auto_Update();

  // The Configuration window's Save: the entry mirror and the Dial button.
  void set_Text1(const QString& entry);
  void enable_dial(bool on);

  // A list reload from "metlist.txt" keeping the address box's text; false
  // (the list as it was) when the file cannot be read.
  bool reload_list();

 signals:
  void changed();
  void statusChanged(const QString& status);
  // The report file was written, with its size.
  void saved(qint64 bytes);
  // A transfer ended: saved, empty, failed or cancelled.
  void transferEnded();
  void closed();

 private:
  GetMetarValues& values();
  void set_status(const QString& status);
  void show_clock();
  void start_dial_sequence();
  bool entry_is_none() const;
  void download(bool after_dial);
  void on_receiving();
  void on_progress(qint64 received, qint64 total);
  void on_failed(const QString& reason);
  void on_finished(const QByteArray& body);
  void request_failed(const QString& reason);
  void transfer_idle_buttons();
  void show_pane_and_navigate();

  GetMetarServices& services_;
  GetmetView v_;
  bool loaded_ = false;
  bool after_dial_ = false;
  HttpFetcher fetcher_;
  BrowserPane pane_;
  std::unique_ptr<Timer> timer1_, timer2_, timer3_;
};

}  // namespace sv
