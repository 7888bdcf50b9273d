// The route lists of the main window and of the plan editor, with the shipped
// plan loaded from Atlanta to Chicago: every row shows its identifier whole,
// a long name ("Hartsfield Jackson Atla (KATL)") losing the end of its name
// part instead, also when the list's scroll bar takes room; no list scrolls
// sideways, and the items keep the names the program reads back. Under
// several font set-ups.
#include "mainwin/plan_commands.h"
#include "mainwin/program.h"
#include "mainwin/ui/zaz_window.h"
#include "planning/plan_editor.h"
#include "planning/ui/rorazierate_window.h"
#include "platform/manual_clock.h"
#include "platform/ui/name_rows.h"
#include "shared/zaz.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

namespace {

struct Program98 {
  QTemporaryDir home;
  ScriptedFileDialog* files = nullptr;
  std::unique_ptr<Program> program;

  Program98() {
    auto f = std::make_unique<ScriptedFileDialog>();
    files = f.get();
    program = std::make_unique<Program>(home.path(), std::make_unique<ManualClock>(),
                                        std::make_unique<ScriptedMessageBox>(), [] {}, std::move(f));
    program->ctx().folder.prepare();
  }
  QString plan() const { return home.filePath(QStringLiteral("katl-kord.fpl")); }
};

// The shipped plan in the main window's route list, or in the plan editor's.
QListWidget* main_window_list(Program98& p, std::unique_ptr<QWidget>& window) {
  auto* main = new ZazWindow(*p.program);
  window.reset(main);
  main->load(QString());
  p.files->answers = {p.plan()};
  if (!load_plan(p.program->ctx())) return nullptr;
  main->show();
  return main->list(0);
}

QListWidget* plan_editor_list(Program98& p, std::unique_ptr<QWidget>& window) {
  auto* editor = RorazierateWindow::open(p.program->ctx(), nullptr);
  window.reset(editor);
  p.files->answers = {p.plan()};
  editor->editor().load();
  return editor->list(0);
}

// A row as the list paints it: its place and the list's font, the text the delegate gives it.
QStyleOptionViewItem row_option(const QListWidget* list, int row) {
  QStyleOptionViewItem option;
  option.initFrom(list);
  option.widget = list;
  option.font = list->font();
  option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  option.textElideMode = list->textElideMode();
  option.rect = list->visualItemRect(list->item(row));
  return option;
}

// The room the style gives a row's text (its ellipsis cuts what is wider).
double text_room(const QListWidget* list, QStyleOptionViewItem option) {
  option.text = list->item(0)->text();
  option.features |= QStyleOptionViewItem::HasDisplay;
  const QStyle* style = list->style();
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
  return style->subElementRect(QStyle::SE_ItemViewItemText, &option, list).width() - 2 * margin;
}

QString ident_of(const QString& name) { return name.mid(name.lastIndexOf(u'(')); }

}  // namespace

class TestRouteLists : public QObject {
  Q_OBJECT
 private slots:
  void long_names_keep_their_identifiers_data() {
    QTest::addColumn<bool>("editor");
    QTest::addColumn<int>("more_rows");  // rows added after the plan's, for the scroll bar
    QTest::newRow("main window") << false << 0;
    QTest::newRow("main window, scrolling") << false << 30;
    QTest::newRow("plan editor") << true << 0;
    QTest::newRow("plan editor, scrolling") << true << 30;
  }
  void long_names_keep_their_identifiers() {
    QFETCH(bool, editor);
    QFETCH(int, more_rows);
    Program98 p;
    std::unique_ptr<QWidget> window;
    QListWidget* list = editor ? plan_editor_list(p, window) : main_window_list(p, window);
    QVERIFY(list && list->count() > 2);
    const QStringList plan = [&] {
      QStringList names;
      for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
      return names;
    }();
    QCOMPARE(plan.first(), QStringLiteral("Hartsfield Jackson Atla (KATL)"));
    QCOMPARE(plan.last(), QStringLiteral("Chicago O'Hare Internat (KORD)"));
    for (int i = 0; i < more_rows; ++i) list->addItem(plan.last());
    window->show();
    QApplication::processEvents();
    QCOMPARE(list->verticalScrollBar()->isVisible(), more_rows > 0);
    QVERIFY(!list->horizontalScrollBar()->isVisible());

    const auto* delegate = qobject_cast<NameRowDelegate*>(list->itemDelegate());
    QVERIFY(delegate);
    const QFontMetricsF metrics(list->font());
    int shortened = 0;
    for (int row = 0; row < list->count(); ++row) {
      const QStyleOptionViewItem option = row_option(list, row);
      QVERIFY(option.rect.right() < list->viewport()->width());
      const QString name = list->item(row)->text();
      const QString shown = delegate->shown_text(option, list->model()->index(row, 0));
      QVERIFY2(shown.endsWith(ident_of(name)), qPrintable(shown));
      QVERIFY2(shown.left(3) == name.left(3), qPrintable(shown));
      QVERIFY2(metrics.horizontalAdvance(shown) <= text_room(list, option), qPrintable(shown));
      if (row < plan.size()) QCOMPARE(name, plan[row]);  // the items stay the names
      if (shown != name) ++shortened;
    }
    QVERIFY(shortened > 0);  // the long names are longer than their rows
    // A short name shows every word (the blanks that pad it may go).
    const int choo_choo = int(plan.indexOf(QStringLiteral("Choo Choo        (GQO)")));
    QVERIFY(choo_choo > 0);
    const QString shown = delegate->shown_text(row_option(list, choo_choo), list->model()->index(choo_choo, 0));
    QCOMPARE(shown.simplified(), QStringLiteral("Choo Choo (GQO)"));
  }
};

QTEST_MAIN(TestRouteLists)
#include "tst_route_lists.moc"
