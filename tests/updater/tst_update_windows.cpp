#include "platform/app_registration.h"
#include "platform/registry.h"
#include "platform/url_opener.h"
#include "caption_fit.h"
#include "two_screens.h"
#include "update_tree.h"
#include "updater/ui/folder_window.h"
#include "updater/ui/install_window.h"
#include "updater/ui/terms_window.h"
#include "updater/ui/update_flow.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QtMath>

using namespace sv;

namespace {

// The dark pixels of the label's text in the window's picture, inside its
// frame, and whether most of the rest there is the label's grey.
struct LabelInk {
  int dark = 0;
  bool on_grey = false;
};

LabelInk ink_of(QWidget* window, QLabel* label) {
  const QImage picture = window->grab().toImage();
  const qreal scale = picture.devicePixelRatio();
  const QRect inside = QRect(label->mapTo(window, QPoint(0, 0)), label->size()).adjusted(3, 3, -3, -3);
  LabelInk ink;
  int grey = 0;
  for (int y = qCeil(inside.top() * scale); y < qFloor((inside.bottom() + 1) * scale); ++y)
    for (int x = qCeil(inside.left() * scale); x < qFloor((inside.right() + 1) * scale); ++x) {
      const QColor pixel = picture.pixelColor(x, y);
      if (qGray(pixel.rgb()) < 96) ++ink.dark;
      if (pixel == QColor(192, 192, 192)) ++grey;
    }
  ink.on_grey = grey > (inside.width() * inside.height() * scale * scale) / 2;
  return ink;
}

// The blank between a button's caption and its edges, at its narrowest.
int caption_margin(const QPushButton* button) {
  const QSize text = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text());
  return std::min(button->width() - text.width(), button->height() - text.height()) / 2;
}

}  // namespace

class TestUpdateWindows : public QObject {
  Q_OBJECT
 private slots:
  // Agree, Proceed, Install Update, the question, Exit Update.
  void walk_through() {
    test::UpdateTree tree;
    Registry registry(tree.root.filePath("registry.ini"));
    registry.set_value(kAppPathsSection, kDefaultValue, tree.prog + "/sv98");
    registry.set_value(kSimulatorSection, kSimulatorPathValue, tree.sim);
    ManualClock clock;
    ScriptedMessageBox box;
    box.answers = {kNo};
    RecordingUrlOpener opener;
    UpdateFlow flow([&] { return InstallServices{clock, box, opener, registry, tree.from, [] { return true; }}; },
                    registry, tree.from);
    flow.start();
    QVERIFY(flow.terms()->isVisible());
    QVERIFY(fits(flow.terms(), "terms"));
    QTest::mouseClick(flow.terms()->Command2, Qt::LeftButton);

    FolderWindow* folder = flow.folder();
    QVERIFY(folder && folder->isVisible());
    QCOMPARE(folder->Label3->text(), tree.prog);
    QVERIFY(folder->Command1->isEnabled());
    QVERIFY(folder->Label2->isVisible());
    QVERIFY(fits(folder, "folder"));
    QTest::mouseClick(folder->Command1, Qt::LeftButton);

    InstallWindow* install = flow.install();
    QVERIFY(install && install->isVisible());
    QVERIFY(fits(install, "install-ready"));
    QTest::mouseClick(install->Command1, Qt::LeftButton);
    QVERIFY(!install->Command1->isEnabled());
    clock.advance(20 * InstallRun::kTickMs);
    QCOMPARE(install->Label2->text(), QString("Installing Speech Engine Files....."));
    QVERIFY(install->Label2->isVisible());
    QVERIFY(fits(install, "install-running"));
    clock.advance(41 * InstallRun::kTickMs);
    QCOMPARE(box.shown.size(), 1);
    QCOMPARE(install->Command1->text(), QString("Exit Update"));
    QVERIFY(install->Label1->text().startsWith("Update Complete!"));
    QVERIFY(fits(install, "install-done"));
    QTest::mouseClick(install->Command1, Qt::LeftButton);
    QVERIFY(flow.ended());
    QCOMPARE(test::read_file(tree.in_prog("ordark.fpl")), test::read_file(tree.from + "/ordark.fpl"));
  }

  // The install page's notice before the install and the completion text
  // after it are drawn in the grey box, on a small screen and a large one, and
  // the big button's captions keep a margin inside its edges.
  void install_page_texts_data() {
    QTest::addColumn<int>("screen");
    QTest::newRow("1024 x 768") << 1024;
    QTest::newRow("1600 x 1000") << 1600;
  }
  void install_page_texts() {
    QFETCH(int, screen);
    test::UpdateTree tree;
    Registry registry(tree.root.filePath("registry.ini"));
    ManualClock clock;
    ScriptedMessageBox box;
    box.answers = {kNo};
    RecordingUrlOpener opener;
    InstallWindow install({clock, box, opener, registry, tree.from, [] { return true; }}, tree.prog);
    QScreen* on = test::screen_of_width(screen);
    install.setScreen(on);
    install.move(on->geometry().topLeft());
    install.show();
    QVERIFY(QTest::qWaitForWindowExposed(&install));
    QCOMPARE(install.screen()->geometry().width(), screen);
    const auto shows_text = [&] {
      const LabelInk ink = ink_of(&install, install.Label1);
      // At least a dark pixel for each letter of the text, on the label's grey.
      const qsizetype letters = install.Label1->text().count(QRegularExpression("\\S"));
      return ink.on_grey && ink.dark >= letters;
    };
    QVERIFY(install.Label1->text().startsWith("We will now update your current version of Skyvane 98."));
    QVERIFY(shows_text());
    QVERIFY2(caption_margin(install.Command1) >= UpdateWindow::kCaptionMargin, qPrintable(install.Command1->text()));
    QVERIFY(fits(&install, QStringLiteral("install-%1").arg(screen)));

    QTest::mouseClick(install.Command1, Qt::LeftButton);
    clock.advance(InstallRun::kLastTick * InstallRun::kTickMs);
    QVERIFY(install.Label1->text().startsWith("Update Complete!"));
    QVERIFY(shows_text());
    QCOMPARE(install.Command1->text(), QString("Exit Update"));
    QVERIFY2(caption_margin(install.Command1) >= UpdateWindow::kCaptionMargin, qPrintable(install.Command1->text()));
    QVERIFY(fits(&install, QStringLiteral("install-done-%1").arg(screen)));
  }

  // Without a registered folder the user double-clicks one in the folder list.
  void browse_to_the_folder() {
    test::UpdateTree tree;
    Registry registry(tree.root.filePath("registry.ini"));
    FolderWindow window(registry, tree.root.path());
    window.show();
    QCOMPARE(window.Label3->text(), QString(kNotLocated));
    QVERIFY(window.NotLocated->isVisible());
    QCOMPARE(window.NotLocated->text(), registry.path() + " cannot be read: No such file or directory");
    QVERIFY(fits(&window, "folder-not-located"));
    QVERIFY(!window.Command1->isEnabled());
    QVERIFY(!window.Label2->isVisible());
    const auto items = window.Dir1->findItems("prog", Qt::MatchEndsWith);
    QCOMPARE(items.size(), 1);
    window.set_Dir1_path(tree.sim);  // no settings file: nothing changes
    QVERIFY(!window.Command1->isEnabled());
    window.set_Dir1_path(tree.prog);
    QVERIFY(window.Command1->isEnabled());
    QVERIFY(window.Label2->isVisible());
    QVERIFY(!window.NotLocated->isVisible());
    QCOMPARE(window.choice().ProgDir(), tree.prog);
    window.set_Dir1_path(tree.root.path());  // an earlier success stays
    QVERIFY(window.Command1->isEnabled());
  }

 private:
  // Every caption of the window fits; its picture goes where SV_GRAB_DIR says.
  static bool fits(QWidget* window, const QString& name) {
    test::grab_if_asked(window, "update-" + name);
    const QStringList faults = test::captions_that_do_not_fit(window);
    if (!faults.isEmpty()) qWarning().noquote() << faults.join(u'\n');
    return faults.isEmpty();
  }
};

// On two screens: a small one, and a large one on its right.
int main(int argc, char** argv) {
  test::use_two_screens();
  QApplication app(argc, argv);
  TestUpdateWindows test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_update_windows.moc"
