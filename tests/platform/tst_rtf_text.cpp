/*
 * Tests rtf_to_html by loading its output into a QTextDocument and checking the plain text, the
 * paragraph alignment and the character formats. format_at reads the format found at the first
 * match of a word. The cases cover groups whose contents must not appear, escaped braces, hex and
 * Unicode characters, formatting switched on and off, and malformed input, which must neither
 * crash nor hang.
 */
#include "platform/rtf_text.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace sv;

namespace {
QTextCharFormat format_at(const QTextDocument& doc, const QString& word) {
  // QTextDocument::find selects the word, so the cursor sits at its end and charFormat reports the
  // format of the word's last character.
  const QTextCursor found = doc.find(word);
  return found.charFormat();
}
}  // namespace

class TestRtfText : public QObject {
  Q_OBJECT
 private slots:
  void text_and_destinations() {
    QTextDocument doc;
    doc.setHtml(rtf_to_html(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
        "{\\*\\generator Writer 1.0;}{\\info{\\title Secret}}\\pard First\\par\r\n"
        "Caf\\'e9 \\{1 < 2\\} \\u8364? and \\bullet\\line next\\par}"));
    QCOMPARE(doc.toPlainText(), QString::fromUtf8("First\nCafé {1 < 2} € and •\nnext"));
  }

  void character_and_paragraph_formats() {
    QTextDocument doc;
    doc.setHtml(rtf_to_html("{\\rtf1{\\colortbl ;\\red0\\green0\\blue128;}\\pard\\qc\\b\\fs32 Title\\b0\\fs20\\par"
                            "\\pard Plain {\\i slanted} \\ul under\\ulnone  \\cf1 blue\\cf0  \\plain end\\par}"));
    QCOMPARE(doc.blockCount(), 2);
    QCOMPARE(doc.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(doc.lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QVERIFY(format_at(doc, QStringLiteral("Title")).fontWeight() >= QFont::Bold);
    // \fs counts half-points, so \fs32 gives 16 points.
    QCOMPARE(format_at(doc, QStringLiteral("Title")).fontPointSize(), 16.0);
    QVERIFY(format_at(doc, QStringLiteral("Plain")).fontWeight() < QFont::Bold);
    QVERIFY(format_at(doc, QStringLiteral("slanted")).fontItalic());
    QVERIFY(!format_at(doc, QStringLiteral("end")).fontItalic());
    QVERIFY(format_at(doc, QStringLiteral("under")).fontUnderline());
    // Colour table entry 0 is the empty default before the first semicolon, so \cf1 takes the
    // first listed colour, 0,0,128.
    QCOMPARE(format_at(doc, QStringLiteral("blue")).foreground().color(), QColor(0, 0, 128));
  }

  void broken_input_gives_what_it_can() {
    for (const char* rtf : {"", "{", "}}}", "{\\rtf1 text \\", "{\\rtf1 \\'4", "plain words", "\\u-4064?"}) {
      QTextDocument doc;
      doc.setHtml(rtf_to_html(rtf));  // no crash, no hang
    }
    QTextDocument doc;
    doc.setHtml(rtf_to_html("plain words"));
    // Text with no RTF header still comes through as plain text.
    QCOMPARE(doc.toPlainText(), QStringLiteral("plain words"));
  }
};

QTEST_GUILESS_MAIN(TestRtfText)
#include "tst_rtf_text.moc"
