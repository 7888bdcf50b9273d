/*
 * Drives the airport and navaid import window with no real dialog. The file request is answered
 * from a prepared list, and the results are read from the shared store and the message box log.
 */
#include "planning/ui/import_windows.h"
#include "test_context.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace sv;

class TestImportWindows : public QObject {
  Q_OBJECT
 private slots:
  void import_twice_adds_twice() {
    test::TestContext t;
    ImportFileWindow window(t.ctx, ImportKind::Airports);
    QVERIFY(!window.import_button()->isEnabled());
    t.files.answers = {test::fixture(QStringLiteral("planning/airports.apt"))};
    window.Command1_Click();
    QCOMPARE(t.files.asked.last().filter, QStringLiteral("Airport File (*.*)|*.*"));
    QCOMPARE(window.ImpFile()->text(), test::fixture(QStringLiteral("planning/airports.apt")));
    QVERIFY(window.import_button()->isEnabled());
    QTest::mouseClick(window.import_button(), Qt::LeftButton);
    QCOMPARE(t.box.texts(), QStringList{"2 airports loaded."});
    // A second import of the same file appends again: two airports each time make four entries,
    // and the button stays enabled afterwards.
    QTest::mouseClick(window.import_button(), Qt::LeftButton);
    QCOMPARE(t.state.waypoints.WaypCount, 4);
    QVERIFY(window.import_button()->isEnabled());
  }

  void unreadable_file_changes_nothing() {
    test::TestContext t;
    ImportFileWindow window(t.ctx, ImportKind::Navaids);
    window.ImpFile()->setText(t.folder.path(QStringLiteral("missing.nav")));
    // Nothing can be read from a missing path, so exactly one error box appears and no entry is
    // added.
    window.Command2_Click();
    QCOMPARE(t.box.shown.size(), 1);
    QCOMPARE(t.box.shown[0].title, QStringLiteral("Error!"));
    QCOMPARE(t.state.waypoints.WaypCount, 0);
  }
};

QTEST_MAIN(TestImportWindows)
#include "tst_import_windows.moc"
