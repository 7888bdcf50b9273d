#include "shared/text_file.h"
#include "file_stand_ins.h"
#include "read_fault.h"
#include "test_context.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>


using namespace sv;

class TestTextFile : public QObject {
  Q_OBJECT
 private slots:
  // The whole-text split, the line cursor over the bytes and the one that
  // reads the file a block (64 KiB) at a time give the same lines.
  void splits_any_line_ending_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("mixed endings") << QByteArray("a\r\nb\nc\rd") << QStringList{"a", "b", "c", "d"};
    QTest::newRow("empty line, final ending") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
    QTest::newRow("LF CR is two endings") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("nothing") << QByteArray() << QStringList();
    const QByteArray block_less_one(65535, 'x');
    QTest::newRow("CR LF across blocks") << block_less_one + "\r\ny" << QStringList{block_less_one, "y"};
    QTest::newRow("CR CR LF across blocks") << block_less_one + "\r\r\n" << QStringList{block_less_one, ""};
    QTest::newRow("CR last in a block") << block_less_one + "\ry" << QStringList{block_less_one, "y"};
    const QByteArray longer(200000, 'z');
    QTest::newRow("line longer than a block") << "a\n" + longer + "\r\nb" << QStringList{"a", longer, "b"};
  }

  void splits_any_line_ending() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(text::split_lines(text::decode_1252(bytes)), lines);
    QStringList read;
    text::LineCursor cursor(bytes);
    while (const auto line = cursor.next()) read.append(text::decode_1252(*line));
    QCOMPARE(read, lines);

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("lines.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    text::FileLineCursor from_file(file.fileName(), text::kLargeLimit, text::kLargeLimit);
    QVERIFY(from_file.ok());
    for (int pass = 0; pass < 2; ++pass) {  // and once more after a rewind
      read.clear();
      while (const auto line = from_file.next()) read.append(text::decode_1252(*line));
      QCOMPARE(read, lines);
      QVERIFY(from_file.rewind());
    }
  }

  // The line reader refuses a file past its kind's limit at the open, before
  // any read (a sparse file: no disk, no time), and a line past the line
  // limit as soon as its reading passes it, naming the file, the line and the
  // limit; a line at the limit is read.
  void the_line_reader_keeps_its_limits_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("size");  // the file made sparse to this size; -1: as written
    QTest::addColumn<QString>("why");
    QTest::addColumn<int>("lines");  // the lines handed out before the refusal
    const QByteArray at_limit(100, 'x');
    QTest::newRow("lines at the limit") << "a\r\n" + at_limit + "\r\n" + at_limit << qint64(-1) << QString() << 3;
    QTest::newRow("a line past the limit") << "a\r\n" + at_limit + "y\r\nb" << qint64(-1)
                                           << "its line 2 is longer than the 100 bytes such a line may hold" << 1;
    QTest::newRow("the last line past the limit") << "a\n" + at_limit + "y" << qint64(-1)
                                                  << "its line 2 is longer than the 100 bytes such a line may hold" << 1;
    QTest::newRow("a line that never ends") << QByteArray("a\n") << qint64(8 * 1024 * 1024)
                                            << "its line 2 is longer than the 100 bytes such a line may hold" << 1;
    QTest::newRow("a file past the limit") << QByteArray("a\n") << text::kLargeLimit + 1
                                           << "it holds more than the 536870912 bytes such a file may hold" << 0;
  }
  void the_line_reader_keeps_its_limits() {
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, size);
    QFETCH(QString, why);
    QFETCH(int, lines);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reports.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    if (size >= 0) QVERIFY(file.resize(size));
    file.close();
    text::FileLineCursor cursor(path, text::kLargeLimit, 100);
    int read = 0;
    while (cursor.next()) ++read;
    QCOMPARE(read, lines);
    QCOMPARE(cursor.ok() && !cursor.failed(), why.isEmpty());
    if (!why.isEmpty()) QCOMPARE(cursor.error(), QStringLiteral("%1 cannot be read: %2").arg(path, why));
  }

  void code_page_round_trip() {
    const QByteArray bytes("caf\xe9 \x80 \x93quoted\x94");
    const QString decoded = text::decode_1252(bytes);
    QCOMPARE(decoded, QString::fromUtf8("café € “quoted”"));
    QCOMPARE(text::encode_1252(decoded), bytes);
    QCOMPARE(text::encode_1252(QString::fromUtf8("日")), QByteArray("?"));
  }

  void writes_crlf_and_replaces_whole() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.txt"));
    QVERIFY(text::write_lines(path, {QStringLiteral("one"), QStringLiteral("two")}));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("one\r\ntwo\r\n"));
    QCOMPARE(text::read_lines(path).value(), (QStringList{"one", "two"}));
    QVERIFY(!text::read_lines(dir.filePath(QStringLiteral("missing"))).has_value());
  }

  // What is not a whole file is refused at once, with the path and why:
  // never waited on (a pipe), never read for ever (/dev/zero), never taken
  // as empty (a device) nor cut at a failed read.
  void refuses_what_is_not_a_whole_file_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("why");
    QTest::newRow("read error") << "read error" << "Input/output error";
    QTest::newRow("pipe") << "pipe" << "it is not a file";
    QTest::newRow("/dev/zero") << "/dev/zero" << "it is not a file";
    QTest::newRow("device") << "device" << "it is not a file";
    QTest::newRow("folder") << "folder" << "it is a folder";
    QTest::newRow("larger than its kind") << "large" << "it holds more than the 4194304 bytes such a file may hold";
  }
  void refuses_what_is_not_a_whole_file() {
    QFETCH(QString, fault);
    QFETCH(QString, why);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.txt"));
    QByteArray lines;
    for (int i = 0; i < 20000; ++i) lines += "line " + QByteArray::number(i) + "\r\n";
    if (fault != u"read error" && fault != u"large") {
      QVERIFY(test::put_stand_in(path, fault));
    } else {
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(fault == u"large" ? QByteArray(text::kListLimit + 1, 'x') : lines);
    }
    std::optional<test::ReadFault> read_fault;
    if (fault == u"read error") read_fault.emplace(QStringLiteral("f.txt"), 70000);
    QString error;
    QVERIFY(!text::read_file(path, &error).has_value());
    QCOMPARE(error, QStringLiteral("%1 cannot be read: %2").arg(path, why));
    QVERIFY(!text::read_lines(path).has_value());
    text::FileLineCursor cursor(path, text::kListLimit, text::kLargeLimit);
    while (cursor.next()) {}
    QVERIFY(!cursor.ok() || cursor.failed());
    QCOMPARE(cursor.error(), error);
  }

  // A writer killed half-way leaves its temporary file unlocked; the next
  // write beside it takes that away, but never the file a living writer
  // holds, nor anything without the program's mark, whatever its name: a
  // user's copies, Qt's "qt_temp.XXXXXX", another file's temporaries.
  void the_next_write_takes_only_left_temporaries_away() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.txt"));
    const QString left = QStringLiteral(".f.txt.skyvane-temp.Ab12Cd");
    const QStringList kept{"f.txt.backup", "f.txt.orig01", "f.txt.Ab12Cd", "qt_temp.Zz9Yy8",
                           "f.txt.skyvane-temp.Ab12Cd", ".f.txt.skyvane-temp.Ab12C", ".f.txt.skyvane-temp.Ab12Cd.x",
                           ".g.txt.skyvane-temp.Ab12Cd"};
    for (const QString& name : kept + QStringList{left}) test::write_file(dir.filePath(name), name.toUtf8());
    text::StagedFile living(path, "living");
    QVERIFY(living.ready());
    QVERIFY(text::write_bytes(path, "new"));
    QStringList all = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QVERIFY(!all.contains(left));
    for (const QString& name : kept) {
      QVERIFY2(all.contains(name), qPrintable(name));
      QCOMPARE(test::read_file(dir.filePath(name)), name.toUtf8());
      all.removeOne(name);
    }
    // f.txt and the living writer's file, hidden and marked.
    QCOMPARE(all.size(), 2);
    QVERIFY(all.removeOne(QStringLiteral("f.txt")));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\.f\\.txt\\.skyvane-temp\\.[A-Za-z0-9]{6}$")).match(all[0]).hasMatch(),
             qPrintable(all[0]));
    QVERIFY(living.commit());
    QCOMPARE(text::read_file(path).value(), QByteArray("living"));
  }

  // A file that is a link is written through: the file at the end of its
  // links takes the content and the link stays as it was. A link that leads
  // nowhere or to what is not a file is refused with a message naming both,
  // and the read-only mark counts on the file the link leads to.
  void writes_through_a_link_data() {
    QTest::addColumn<QString>("to");    // the link's text: beside it, or "OTHER/" for another folder
    QTest::addColumn<QString>("kind");  // what is at its end
    QTest::addColumn<QString>("why");   // the refusal (%1 the link, %2 its end); empty: written
    QTest::newRow("a file beside it") << "real.txt" << "file" << "";
    QTest::newRow("a file in another folder") << "OTHER/real.txt" << "file" << "";
    QTest::newRow("a link to a file elsewhere") << "hop.txt" << "file" << "";
    QTest::newRow("nothing") << "OTHER/real.txt" << "nothing" << "%1 is a link to %2, which cannot be found";
    QTest::newRow("a folder") << "OTHER/real.txt" << "folder" << "%1 is a link to %2, which is not a file";
    QTest::newRow("a pipe") << "OTHER/real.txt" << "pipe" << "%1 is a link to %2, which is not a file";
    QTest::newRow("a read-only file") << "OTHER/real.txt" << "read-only" << "%2 is read-only";
  }
  void writes_through_a_link() {
    QFETCH(QString, to);
    QFETCH(QString, kind);
    QFETCH(QString, why);
    QTemporaryDir dir, other;
    const QString link = dir.filePath(QStringLiteral("f.txt"));
    const bool beside = to == u"real.txt";
    const QString end = beside ? dir.filePath(to) : other.filePath(QStringLiteral("real.txt"));
    if (to == u"hop.txt") QVERIFY(::symlink(QFile::encodeName(end).constData(), QFile::encodeName(dir.filePath(to)).constData()) == 0);
    const QString text = to.startsWith(u"OTHER/") ? end : to;
    QVERIFY(::symlink(QFile::encodeName(text).constData(), QFile::encodeName(link).constData()) == 0);
    if (kind == u"file" || kind == u"read-only") test::write_file(end, "old");
    if (kind == u"read-only") QVERIFY(QFile::setPermissions(end, QFile::ReadOwner | QFile::ReadGroup));
    if (kind == u"folder" || kind == u"pipe") QVERIFY(test::put_stand_in(end, kind));
    const auto entries = [](const QTemporaryDir& d) {
      return QDir(d.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QStringList here = entries(dir), there = entries(other);

    QString error;
    QCOMPARE(text::write_bytes(link, "new", &error), why.isEmpty());
    QCOMPARE(error, QString(why).replace(QStringLiteral("%1"), link).replace(QStringLiteral("%2"), end));
    QCOMPARE(QFile::symLinkTarget(link), QDir(dir.path()).absoluteFilePath(text));
    if (kind == u"file") QCOMPARE(test::read_file(end), QByteArray("new"));
    if (kind == u"read-only") QCOMPARE(test::read_file(end), QByteArray("old"));
    QCOMPARE(entries(dir), here);  // nothing left beside the link or its end
    QCOMPARE(entries(other), there);
  }

  // Files staged without a flush and flushed together each take their name
  // whole; one whose staged copy is gone by then says so and takes none.
  void files_flushed_together_take_their_names() {
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.txt")), b = dir.filePath(QStringLiteral("b.txt"));
    text::StagedFile first(a, "first", text::StagedFile::Unflushed);
    text::StagedFile second(b, "second", text::StagedFile::Unflushed);
    QVERIFY(first.ready() && second.ready());
    QVERIFY(text::flush_together({&first, &second}));
    QVERIFY(first.commit_new() && second.commit_new());
    QCOMPARE(text::read_file(a).value(), QByteArray("first"));
    QCOMPARE(text::read_file(b).value(), QByteArray("second"));

    const QString c = dir.filePath(QStringLiteral("c.txt"));
    text::StagedFile lost(c, "lost", text::StagedFile::Unflushed);
    for (const QString& name : QDir(dir.path()).entryList({QStringLiteral(".c.txt.*")}, QDir::Files | QDir::Hidden))
      QVERIFY(QFile::remove(dir.filePath(name)));
    QVERIFY(!text::flush_together({&lost}));
    QVERIFY(!lost.ready());
    QVERIFY(!lost.error().isEmpty());
    QVERIFY(!lost.commit_new());
    QVERIFY(!QFile::exists(c));
  }
};

QTEST_APPLESS_MAIN(TestTextFile)
#include "tst_text_file.moc"
