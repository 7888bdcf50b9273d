/*
 * Checks that parse_parms turns a list of Key=value lines into a Parms, that parms_lines writes it
 * back in one fixed order, and that read_parms and write_parms move it through the program
 * folder's file. kCanonical is both a typical input and the exact expected output. The helpers
 * edit or pick out one key's line, so each conversion test changes a single value and reads back
 * only its own line. Writing goes through a FileSlot: a slot already taken gives Busy, and a write
 * that fails leaves the old file and no extra file behind.
 */
#include "mainwin/parms_file.h"
#include "shared/file_slot.h"
#include "shared/program_folder.h"
#include "write_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

namespace {
// All 36 keys, six to a row, in the order parms_lines writes them; parsing this list and writing
// it with "0" must give it back unchanged.
const QStringList kCanonical = {
    "SwitchDist=5",   "TransPeriods=60", "TransSecs=1", "UnlimitedVis=50", "FSClouds=0",  "MaxTurb=0",
    "UOM=U",          "ETOP=",           "ELFT=",       "MTOP=",           "MLFT=0",      "GTOP=0",
    "GLFT=0",         "Wind=True",       "Wayp=2",      "AutoAct=True",    "Spec_GPS=0",  "ATCon=False",
    "ATC_Mask=0",     "QSend=True",      "Efis=0",      "AutoR=0",         "FastScr=0",   "Spec_Efis=0",
    "Descend=1800",   "Minutes=2",       "CustomDB=0",  "AutoF=0",         "Use_Nav=1",   "E2_TOP=0",
    "E2_LFT=0",       "E2_HGT=0",        "E2_WTH=0",    "Wind_C=0",        "GPSWidth=0",  "SmartSw=0",
};

// A line matches only if the key is followed straight by '=', so "Wind" never touches "Wind_C=0";
// a key that is absent is not added.
QStringList with(const QStringList& lines, const QString& key, const QString& value) {
  QStringList out;
  for (const QString& l : lines) out.append(l.startsWith(key + u'=') ? key + u'=' + value : l);
  return out;
}
// Drops every line for the key, so the parser sees that key as missing.
QStringList without(const QStringList& lines, const QString& key) {
  QStringList out;
  for (const QString& l : lines)
    if (!l.startsWith(key + u'=')) out.append(l);
  return out;
}
// Gives the first line for the key, or an empty string when there is none.
QString line_of(const QStringList& lines, const QString& key) {
  for (const QString& l : lines)
    if (l.startsWith(key + u'=')) return l;
  return {};
}
}  // namespace

class TestParmsFile : public QObject {
  Q_OBJECT
 private slots:
  // "ETOP=" with nothing after the sign parses to an unset optional, and writing that back gives
  // "ETOP=" again.
  void canonical_file_round_trips() {
    const Parms p = parse_parms(kCanonical);
    QCOMPARE(p.Descend, int16_t(1800));
    QCOMPARE(p.UOM, QStringLiteral("U"));
    QVERIFY(!p.ETOP.has_value());
    QCOMPARE(parms_lines(p, QStringLiteral("0")), kCanonical);
  }

  // Order does not matter; unknown keys, a line without '=' and a key that differs only in
  // spelling or case are all skipped.
  void reordered_and_extra_lines_read_the_same() {
    QStringList shuffled = kCanonical;
    std::reverse(shuffled.begin(), shuffled.end());
    shuffled.insert(3, QStringLiteral("Unknown=42"));
    shuffled.insert(10, QStringLiteral("no equals sign here"));
    shuffled.append(QStringLiteral("swithdist=9"));  // keys compare exactly
    QCOMPARE(parms_lines(parse_parms(shuffled), QStringLiteral("0")), kCanonical);
  }

  // With a duplicate key the value on the last line is the one kept: 9, not 5.
  void later_line_wins() {
    const Parms p = parse_parms(kCanonical + QStringList{QStringLiteral("SwitchDist=9")});
    QCOMPARE(p.SwitchDist, int16_t(9));
  }

  // Booleans: only the exact text "False" turns Wind, QSend or AutoAct off, so "false" and "" read
  // as True, and any ATCon text reads as on. 16-bit fields keep their earlier value on text or an
  // overflow (40000), round halves to even (7.5 gives 8, 6.5 gives 6) and ignore blanks around the
  // number. Free text such as CustomDB keeps its blanks.
  void conversions_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("written");
    QTest::newRow("lower-case false enables winds") << "Wind" << "false" << "Wind=True";
    QTest::newRow("False disables winds") << "Wind" << "False" << "Wind=False";
    QTest::newRow("empty Wind enables") << "Wind" << "" << "Wind=True";
    QTest::newRow("empty QSend reads True") << "QSend" << "" << "QSend=True";
    QTest::newRow("QSend False") << "QSend" << "False" << "QSend=False";
    QTest::newRow("ATCon anything is on") << "ATCon" << "yes" << "ATCon=True";
    QTest::newRow("AutoAct false lower") << "AutoAct" << "false" << "AutoAct=True";
    QTest::newRow("SwitchDist abc keeps 5") << "SwitchDist" << "abc" << "SwitchDist=5";
    QTest::newRow("SwitchDist 40000 keeps 5") << "SwitchDist" << "40000" << "SwitchDist=5";
    QTest::newRow("SwitchDist 7.5 stores 8") << "SwitchDist" << "7.5" << "SwitchDist=8";
    QTest::newRow("SwitchDist 6.5 stores 6") << "SwitchDist" << "6.5" << "SwitchDist=6";
    QTest::newRow("SwitchDist blanks") << "SwitchDist" << "  3 " << "SwitchDist=3";
    // Window positions keep 32 bits: a GPS window far right on a wide desktop is not wrapped.
    QTest::newRow("GTOP 70000 stays 70000") << "GTOP" << "70000" << "GTOP=70000";
    QTest::newRow("GLFT 40000 stays 40000") << "GLFT" << "40000" << "GLFT=40000";
    QTest::newRow("GTOP negative") << "GTOP" << "-120" << "GTOP=-120";
    QTest::newRow("Spec_GPS x keeps 0") << "Spec_GPS" << "x" << "Spec_GPS=0";
    QTest::newRow("Spec_GPS 02 is 2") << "Spec_GPS" << "02" << "Spec_GPS=2";
    QTest::newRow("TransSecs through 16 bits") << "TransSecs" << "40000" << "TransSecs=1";
    QTest::newRow("MLFT 32 bits") << "MLFT" << "100000" << "MLFT=100000";
    QTest::newRow("ETOP set") << "ETOP" << "1200" << "ETOP=1200";
    QTest::newRow("ETOP not a number stays unset") << "ETOP" << "top" << "ETOP=";
    QTest::newRow("text kept with blanks") << "CustomDB" << " my region.ptn" << "CustomDB= my region.ptn";
  }
  // Each row swaps one value into kCanonical and compares only that key's written line.
  void conversions() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, written);
    const Parms p = parse_parms(with(kCanonical, key, value));
    QCOMPARE(line_of(parms_lines(p, QStringLiteral("0")), key), written);
  }

  // The two position keys differ when missing: ETOP is written as unset ("ETOP="), while E2_TOP
  // falls back to 0.
  void missing_optional_positions() {
    const Parms p = parse_parms(without(without(kCanonical, QStringLiteral("ETOP")), QStringLiteral("E2_TOP")));
    const QStringList out = parms_lines(p, QStringLiteral("0"));
    QCOMPARE(line_of(out, QStringLiteral("ETOP")), QStringLiteral("ETOP="));
    QCOMPARE(line_of(out, QStringLiteral("E2_TOP")), QStringLiteral("E2_TOP=0"));
  }

  // FSClouds is written from parms_lines' second argument and not from the parsed value, so an
  // empty QString gives "FSClouds=" whatever the file held.
  void fsclouds_written_from_the_probe() {
    const Parms p = parse_parms(with(kCanonical, QStringLiteral("FSClouds"), QStringLiteral("/old/folder")));
    QCOMPARE(line_of(parms_lines(p, QString()), QStringLiteral("FSClouds")), QStringLiteral("FSClouds="));
  }

  // Start values differ from kCanonical in places: Descend is 0 here, not 1800.
  void no_file_gives_start_values() {
    QTemporaryDir dir;
    const Parms p = read_parms(ProgramFolder(dir.path()));
    QCOMPARE(p.SwitchDist, int16_t(5));
    QCOMPARE(p.TransPeriods, int16_t(60));
    QCOMPARE(p.Wayp, int16_t(2));
    QCOMPARE(p.WindText, QStringLiteral("True"));
    QCOMPARE(p.AutoActText, QStringLiteral("True"));
    QCOMPARE(p.ATConText, QStringLiteral("False"));
    QCOMPARE(p.Spec_GPS, QStringLiteral("0"));
    QCOMPARE(p.Descend, int16_t(0));
    QVERIFY(p.CustomDB.isEmpty());
    // A new folder flies in U.S. units, so a plan's altitude holds are sent.
    QCOMPARE(p.UOM, QStringLiteral("U"));
  }

  // set_twins is called after the fields change and before the write. The check on the first bytes
  // shows CRLF line ends and SwitchDist first, and the negative ETOP and ATCon -1 come back
  // unchanged.
  void write_then_read() {
    QTemporaryDir dir;
    const ProgramFolder folder(dir.path());
    FileSlot slot;
    Parms p = parse_parms(kCanonical);
    p.SwitchDist = 12;
    p.ETOP = -300;
    p.ATCon = -1;
    p.set_twins();
    QCOMPARE(write_parms(p, QStringLiteral("0"), folder, slot), ParmsWrite::Written);
    QFile f(folder.path(kParmsFile));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().startsWith("SwitchDist=12\r\nTransPeriods=60\r\n"));
    const Parms back = read_parms(folder);
    QCOMPARE(back.SwitchDist, int16_t(12));
    QCOMPARE(back.ETOP, std::optional<int32_t>(-300));
    QCOMPARE(back.ATCon, int16_t(-1));
  }

  // The first write makes a good file. The second write must fail under the write limit, fill the
  // error text, leave the old bytes and leave no second file in the folder.
  void failed_write_keeps_old_file() {
    QTemporaryDir dir;
    const ProgramFolder folder(dir.path());
    FileSlot slot;
    QCOMPARE(write_parms(parse_parms(kCanonical), QStringLiteral("0"), folder, slot), ParmsWrite::Written);
    QFile f(folder.path(kParmsFile));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();

    Parms changed = parse_parms(kCanonical);
    changed.SwitchDist = 9;
    QString error;
    {
      const test::WriteLimit disk_full(16);  // the new file cannot be written whole
      QCOMPARE(write_parms(changed, QStringLiteral("0"), folder, slot, &error), ParmsWrite::Failed);
    }
    QVERIFY(!error.isEmpty());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QString::fromLatin1(kParmsFile)});
  }

  // The slot stays taken for the whole test, so write_parms answers Busy and creates no file.
  void busy_slot_refuses_and_keeps_file() {
    QTemporaryDir dir;
    const ProgramFolder folder(dir.path());
    FileSlot slot;
    const auto import_running = slot.try_take();
    QCOMPARE(write_parms(parse_parms(kCanonical), QStringLiteral("0"), folder, slot), ParmsWrite::Busy);
    QVERIFY(!QFile::exists(folder.path(kParmsFile)));
  }
};

// The tests need no application object.
QTEST_APPLESS_MAIN(TestParmsFile)
#include "tst_parms_file.moc"
