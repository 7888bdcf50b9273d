// The Get METAR configuration: "int.cfg", the configuration window's Save and
// load, the dial-up networking that may be missing, and the hidden
// phone-book panel.
#include "getmet_rig.h"
#include "write_limit.h"
#include "wxfetch/config_form.h"
#include "wxfetch/int_cfg.h"

#include <QTest>

using namespace sv;
using sv::test::GetmetRig;

// Drives the Get METAR configuration logic without any windows. read_int_cfg and write_int_cfg are
// checked directly. ConfigForm is then built on a GetmetRig's services after the rig has opened a
// GetMetar, so each Save through Command1_Click can be checked in three places: the recorded
// message boxes, the bytes of "int.cfg", and the GetMetar view with its shared state. The rig's
// dial-up object is scripted, so its availability, settings errors, call log and clock decide what
// the form and its PhoneBookPanel do. Each test builds its own context or rig, so no file or state
// carries over between tests.
class TestGetmetConfig : public QObject {
  Q_OBJECT

 private slots:
  void int_cfg_round_trip();
  void short_int_cfg_reads_defaults();
  void save_data();
  void save();
  void next_load_shows_the_saved_choice();
  void failed_write_changes_nothing();
  void missing_dial_up_disables_dial();
  void phone_book_panel_connect_data();
  void phone_book_panel_connect();
  void phone_book_panel_follows_the_dial();
};

void TestGetmetConfig::int_cfg_round_trip() {
  test::TestContext t;
  // The spaces around the address and the empty fourth field are kept as written. The expected
  // bytes show that each field ends with CR LF and that the é is stored as the single byte 0xE9.
  const IntCfg cfg{" http://a.example/m.txt  ", "Caf\u00e9 ISP", "yes", "", "C"};
  QVERIFY(write_int_cfg(t.folder, cfg));
  QCOMPARE(test::read_file(t.folder.path("int.cfg")),
           QByteArray(" http://a.example/m.txt  \r\nCaf\xE9 ISP\r\nyes\r\n\r\nC\r\n"));
  const std::optional<IntCfg> back = read_int_cfg(t.folder);
  QVERIFY(back);
  QCOMPARE(back->CfgURL, cfg.CfgURL);
  QCOMPARE(back->DialEntry, cfg.DialEntry);
  // An empty Select-All letter is read back empty; it is not replaced by the default "A" that a
  // file too short to hold the line gets.
  QCOMPARE(back->SelectAllKey, QString());
  QCOMPARE(back->CopyKey, QStringLiteral("C"));
  // A fresh context's folder has no "int.cfg", so reading gives an empty optional rather than
  // defaults.
  QVERIFY(!read_int_cfg(test::TestContext().folder));
}

void TestGetmetConfig::short_int_cfg_reads_defaults() {
  test::TestContext t;
  // Only two lines are written, so the missing third, fourth and fifth lines come back as "yes",
  // "A" and "C".
  t.put("int.cfg", "http://a.example/m.txt\r\nWork ISP\r\n");
  const std::optional<IntCfg> cfg = read_int_cfg(t.folder);
  QVERIFY(cfg);
  QCOMPARE(cfg->DialEntry, QStringLiteral("Work ISP"));
  QCOMPARE(cfg->DialMode, QStringLiteral("yes"));
  QCOMPARE(cfg->SelectAllKey, QStringLiteral("A"));
  QCOMPARE(cfg->CopyKey, QStringLiteral("C"));
}

void TestGetmetConfig::save_data() {
  QTest::addColumn<QByteArray>("before");  // empty: no "int.cfg"
  QTest::addColumn<int>("row");            // -1: no entry chosen
  QTest::addColumn<bool>("own");
  QTest::addColumn<QString>("letters");
  QTest::addColumn<QByteArray>("after");  // empty: nothing written
  QTest::addColumn<QString>("message");
  QTest::addColumn<bool>("dial");
  const QString own =
      QStringLiteral("Configuration saved! Get METAR will let you establish your own Internet connection.");
  QTest::newRow("own connection") << QByteArray() << -1 << true << "AC"
                                  << QByteArray("temp\r\nnone\r\nno\r\nA\r\nC\r\n") << own << false;
  QTest::newRow("entry") << QByteArray() << 0 << false << "AC" << QByteArray("temp\r\nWork ISP\r\nyes\r\nA\r\nC\r\n")
                         << "Configuration saved! Get METAR will use Work ISP to establish the Internet connection."
                         << true;
  QTest::newRow("line 1 kept exactly") << QByteArray(" http://keep.example/x.txt \r\nnone\r\nno\r\nQ\r\nW\r\n") << 1
                                       << false << "QW"
                                       << QByteArray(" http://keep.example/x.txt \r\nHome ISP\r\nyes\r\nQ\r\nW\r\n")
                                       << "Configuration saved! Get METAR will use Home ISP to establish the Internet "
                                          "connection."
                                       << true;
  QTest::newRow("empty letters") << QByteArray() << -1 << true << "" << QByteArray("temp\r\nnone\r\nno\r\n\r\n\r\n")
                                 << own << false;
  // With neither an entry nor the own-connection box, Save refuses, writes no file and shows
  // kSelectEntryMessage, and Dial stays as enable_dial left it.
  QTest::newRow("nothing chosen") << QByteArray() << -1 << false << "AC" << QByteArray() << QString(kSelectEntryMessage)
                                  << true;
}

void TestGetmetConfig::save() {
  QFETCH(QByteArray, before);
  QFETCH(int, row);
  QFETCH(bool, own);
  QFETCH(QString, letters);
  QFETCH(QByteArray, after);
  GetmetRig r;
  if (!before.isEmpty()) r.t.put("int.cfg", before);
  GetMetar& g = r.open();
  // Dial is enabled first so that the rows expecting false show that Save itself turned it off.
  g.enable_dial(true);
  ConfigForm form(r.services);
  form.Form_Load();
  // Messages shown while opening and loading are dropped, so value(0) is the message from Save.
  r.t.box.shown.clear();
  if (row >= 0) form.lstEntries_Click(row);
  form.set_Check1(own);
  // letters holds both keys: its first character goes to the Select-All box and its second to the
  // Copy box; "" leaves both boxes empty.
  form.set_Text2(letters.left(1));
  form.set_Text3(letters.mid(1, 1));
  // Command1_Click returns true exactly when the row expects a file to be written.
  QCOMPARE(form.Command1_Click(), !after.isEmpty());
  QTEST(r.t.box.texts().value(0), "message");
  // An absent file reads as "(missing)", so a refused Save must leave no "int.cfg" behind.
  QCOMPARE(test::read_file(r.t.folder.path("int.cfg")), after.isEmpty() ? QByteArray("(missing)") : after);
  QTEST(g.view().Command8, "dial");
  if (!after.isEmpty()) {
    // After a successful Save, the main window's entry text and the shared state follow the new
    // choice without a reload.
    QCOMPARE(g.view().Text1, r.t.state.getmet.DialEntry);
    QCOMPARE(r.t.state.getmet.SelectAllKey, letters.left(1));
  }
}

void TestGetmetConfig::next_load_shows_the_saved_choice() {
  GetmetRig r;
  GetMetar& g = r.open();
  {
    // The first form is scoped so that the second one loads fresh and sees only what was saved.
    ConfigForm form(r.services);
    form.Form_Load();
    form.set_Check1(true);
    form.set_Text2("");
    QVERIFY(form.Command1_Click());
  }
  ConfigForm again(r.services);
  again.Form_Load();
  QVERIFY(again.Check1());
  // -1 means no list row is selected, which matches the saved "none" entry.
  QCOMPARE(again.ListIndex(), -1);
  // An empty Select-All letter leaves the boxes at their first letters.
  QCOMPARE(again.Text2(), QStringLiteral("A"));
  QCOMPARE(again.Text3(), QStringLiteral("C"));
  QCOMPARE(g.view().Text1, QStringLiteral("none"));
  // Choosing an entry unchecks the box; focus on the unchecked box clears the entry.
  again.lstEntries_Click(1);
  QVERIFY(!again.Check1());
  again.Check1_GotFocus();
  QCOMPARE(again.ListIndex(), -1);
}

void TestGetmetConfig::failed_write_changes_nothing() {
  GetmetRig r;
  const QByteArray before("http://a.example/m.txt\r\nnone\r\nno\r\nA\r\nC\r\n");
  r.t.put("int.cfg", before);
  GetMetar& g = r.open();
  ConfigForm form(r.services);
  form.Form_Load();
  form.lstEntries_Click(0);
  {
    // Inside this scope file writes fail, so Save reports failure; once the scope ends, writes
    // work again.
    test::WriteLimit full_disk(4);
    QVERIFY(!form.Command1_Click());
  }
  QVERIFY(r.t.box.texts().value(0).startsWith(QStringLiteral("The configuration could not be saved.")));
  // The old file survives byte for byte, and neither the shared DialMode nor the main window takes
  // the unsaved entry.
  QCOMPARE(test::read_file(r.t.folder.path("int.cfg")), before);
  QCOMPARE(r.t.state.getmet.DialMode, QStringLiteral("no"));
  QCOMPARE(g.view().Text1, QStringLiteral("none"));
  QVERIFY(!g.view().Command8);
}

void TestGetmetConfig::missing_dial_up_disables_dial() {
  GetmetRig r;
  // With dial-up reported unavailable, opening the main window leaves Dial disabled even though an
  // entry is configured, and Form_Load shows only kNoDialUpMessage.
  r.dial.is_available = false;
  r.server.serve("/m.txt", "KATL 121853Z 27010KT\r\n");
  r.configure(r.server.url("/m.txt"), "Work ISP");
  GetMetar& g = r.open();
  QVERIFY(!g.view().Command8);
  ConfigForm form(r.services);
  form.Form_Load();
  QCOMPARE(r.t.box.texts(), QStringList{kNoDialUpMessage});
  // Auto-Download goes straight to the address.
  g.set_Check1(false);
  g.Command2_Click();
  QVERIFY(r.wait_for_end(g));
  QVERIFY(!r.dial.calls.contains("dial"));
  // zaz() returns the served body byte for byte, CR LF included.
  QCOMPARE(r.zaz(), QByteArray("KATL 121853Z 27010KT\r\n"));
  QVERIFY(!g.view().Command8);
}

void TestGetmetConfig::phone_book_panel_connect_data() {
  QTest::addColumn<int>("error");
  QTest::addColumn<QString>("answer");  // "" Cancel, "missing", "file"
  QTest::addColumn<bool>("asked");
  QTest::addColumn<bool>("dialled");
  QTest::newRow("read") << 0 << "" << false << true;
  // Only 20621, 20623 and 20625 ask for a phone book. 20620 and 20626, on either side of them, go
  // straight to dialling, just as no error does.
  QTest::newRow("other error") << 20620 << "" << false << true;
  QTest::newRow("past the range") << 20626 << "" << false << true;
  QTest::newRow("phone book needed, cancelled") << 20621 << "" << true << false;
  QTest::newRow("phone book not found") << 20625 << "missing" << true << false;
  QTest::newRow("phone book named") << 20623 << "file" << true << true;
}

void TestGetmetConfig::phone_book_panel_connect() {
  QFETCH(int, error);
  QFETCH(QString, answer);
  GetmetRig r;
  // Settings reads fail with the row's code; a code of 0 means they succeed.
  r.dial.settings_errors = {error};
  ConfigForm form(r.services);
  form.Form_Load();
  form.lstEntries_Click(1);
  PhoneBookPanel& panel = form.panel();
  // "file" writes a real phone book holding a [Home ISP] section and returns its path. "missing"
  // names a path that is never created. Any other answer gives an empty string, which the InputBox
  // stub turns into Cancel.
  const QString book = answer == u"file"      ? test::write_file(r.t.folder.path("rasphone.pbk"), "[Home ISP]\r\n")
                       : answer == u"missing" ? r.t.folder.path("nowhere.pbk")
                                              : QString();
  QStringList asked;
  // InputBox is replaced so that it records its title, prompt and default, and answers with the
  // book path, or nullopt for Cancel.
  panel.InputBox = [&](const QString& title, const QString& prompt, const QString& fallback) {
    asked << title << prompt << fallback;
    return book.isEmpty() ? std::nullopt : std::optional<QString>(book);
  };
  // A line is logged before connecting; the check below shows the log is empty afterwards exactly
  // when a dial took place.
  r.services.log.add("old line");
  panel.cmdConnect_Click();
  QTEST(!asked.isEmpty(), "asked");
  if (!asked.isEmpty()) {
    QCOMPARE(asked.value(0), QStringLiteral("Enter Phonebook"));
    QCOMPARE(asked.value(1), PhoneBookPanel::phonebook_prompt());
    QVERIFY(asked.value(1).startsWith("If using NT, the Phonebook property must be set.\r\r\nThe default"));
    QCOMPARE(asked.value(2), QStringLiteral("C:\\WINNT\\SYSTEM32\\RAS\\RASPHONE.PBK"));
  }
  QFETCH(bool, dialled);
  QCOMPARE(r.dial.calls.contains("dial"), dialled);
  // Whatever the outcome, the first call to the dial-up object selects the chosen entry.
  QCOMPARE(r.dial.calls.value(0), QStringLiteral("entry Home ISP"));
  QCOMPARE(r.t.box.texts(),
           answer == u"missing" ? QStringList{"Unable to locate phonebook file: \r\n" + book} : QStringList());
  QCOMPARE(r.services.log.lines().isEmpty(), dialled);
  // Refresh ends enabled only when no dial took place.
  QCOMPARE(panel.cmdRefresh, !dialled);
  if (answer == u"file") QCOMPARE(r.dial.phonebook(), book);
}

void TestGetmetConfig::phone_book_panel_follows_the_dial() {
  GetmetRig r;
  ConfigForm form(r.services);
  form.Form_Load();
  PhoneBookPanel& panel = form.panel();
  // Before an entry is chosen, both Connect and Disconnect are disabled.
  QVERIFY(!panel.cmdConnect && !panel.cmdDisconnect);
  form.lstEntries_Click(0);
  panel.cmdConnect_Click();
  // Advancing the test clock by 300 lets the scripted connection complete; the panel then swaps
  // Connect for Disconnect and Refresh.
  r.t.clock.advance(300);
  QVERIFY(panel.cmdDisconnect && panel.cmdRefresh && !panel.cmdConnect);
  QCOMPARE(form.Connection_Up(), QStringLiteral("True"));
  QCOMPARE(form.Text1(), QStringLiteral("Connected"));
  panel.cmdDisconnect_Click();
  QVERIFY(panel.cmdConnect && !panel.cmdDisconnect && panel.lstEntries_enabled);
  QCOMPARE(form.Connection_Up(), QStringLiteral("False"));
  // The script makes the next dial end with code 8193 after 100 on the clock, and afterwards
  // Connect and the list are enabled again.
  r.dial.script = {{100, 8193}};
  panel.cmdConnect_Click();
  r.t.clock.advance(100);
  QVERIFY(panel.cmdConnect && panel.lstEntries_enabled);
  panel.txtPhoneBook = "/tmp/other.pbk";
  form.set_Check1(true);
  // Refresh takes the phone book path typed into the panel, unchecks Check1 and refills the form's
  // list from the dial-up object's book.
  panel.cmdRefresh_Click();
  QCOMPARE(r.dial.phonebook(), QStringLiteral("/tmp/other.pbk"));
  QVERIFY(!form.Check1());
  QCOMPARE(form.lstEntries(), r.dial.phone_book);
}

QTEST_MAIN(TestGetmetConfig)
#include "tst_getmet_config.moc"
