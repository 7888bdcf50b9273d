// A window's own boxes and file dialogs belong to it: each opens over the
// window whose control asked for it, answerable even while that window has
// disabled itself for its work (Print Plan), and once it closes that window
// is active and in front again, not the main window; on a small screen and a
// large one.
#include "assembly/instrument_displays.h"
#include "mainwin/program.h"
#include "mainwin/ui/parm_maint_window.h"
#include "mainwin/ui/picture_button.h"
#include "mainwin/ui/zaz_window.h"
#include "planning/ui/region_window.h"
#include "planning/ui/rorazierate_window.h"
#include "platform/manual_clock.h"
#include "platform/ui/widget_file_dialog.h"
#include "platform/ui/widget_message_box.h"
#include "two_screens.h"

#include <QApplication>
#include <QPointer>
#include <QPrinterInfo>
#include <QScreen>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace sv;

namespace {

// The program as it runs, its boxes and file dialogs real windows.
struct World {
  QTemporaryDir home;
  WidgetMessageBox* box = nullptr;
  WidgetFileDialog* files = nullptr;
  std::unique_ptr<Program> program;
  std::unique_ptr<ZazWindow> main;

  explicit World(QScreen* on) {
    auto b = std::make_unique<WidgetMessageBox>();
    auto f = std::make_unique<WidgetFileDialog>();
    box = b.get();
    files = f.get();
    program = std::make_unique<Program>(home.path(), std::make_unique<ManualClock>(), std::move(b), [] {},
                                        std::move(f));
    program->ctx().folder.prepare();
    main = std::make_unique<ZazWindow>(*program);
    main->setScreen(on);
    add_instrument_displays(*program, *main);
    box->set_parent(main.get());
    files->set_parent(main.get());
    main->load(QString());
  }
  Context& ctx() { return program->ctx(); }
};

// The order the program's windows stand in: a window shown or raised comes
// to the front. (Activation is told apart: it arrives after the window
// system's round trip, not in the order it was asked for.)
class WindowStack : public QObject {
 public:
  WindowStack() { qApp->installEventFilter(this); }
  ~WindowStack() override { qApp->removeEventFilter(this); }
  QWidget* front() const {
    for (auto it = order_.crbegin(); it != order_.crend(); ++it)
      if (*it && (*it)->isVisible()) return *it;
    return nullptr;
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    const QEvent::Type t = event->type();
    auto* w = qobject_cast<QWidget*>(object);
    if (w && w->isWindow() && (t == QEvent::Show || t == QEvent::ZOrderChange)) {
      order_.removeAll(w);
      order_.append(w);
    }
    return false;
  }

 private:
  QList<QPointer<QWidget>> order_;
};

// What each dialog was opened over, and whether it could be answered.
struct Seen {
  QWidget* owner;
  bool enabled;
};

// Answers every dialog as it opens (Cancel, No, OK) and notes what it was opened over.
class DialogCloser {
 public:
  DialogCloser() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog) return;
      seen.append({dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr, dialog->isEnabled()});
      QCloseEvent close;
      QCoreApplication::sendEvent(dialog->windowHandle(), &close);
    });
    timer_.start(5);
  }
  QList<Seen> seen;

 private:
  QTimer timer_;
};

RorazierateWindow* plan_editor(World& w) {
  w.ctx().hooks.show_RORAZIERATE();
  return w.main->findChild<RorazierateWindow*>();
}

struct DialogCase {
  const char* name;
  std::function<QWidget*(World&)> open;  // the window, shown
  std::function<void(QWidget*)> press;    // its control that asks
};

template <typename Window>
void click(QWidget* window, const char* button) {
  QPushButton* b = qobject_cast<Window*>(window)->button(QLatin1String(button));
  QVERIFY(b);
  b->click();
}

const DialogCase kCases[] = {
    {"plan editor, Load", plan_editor, [](QWidget* w) { click<RorazierateWindow>(w, "Command6"); }},
    {"plan editor, Save", plan_editor, [](QWidget* w) { click<RorazierateWindow>(w, "Command5"); }},
    {"plan editor, Print Plan", plan_editor, [](QWidget* w) { click<RorazierateWindow>(w, "Command24"); }},
    {"plan editor, New's question", plan_editor, [](QWidget* w) { click<RorazierateWindow>(w, "Command16"); }},
    {"main window, Load", [](World& w) -> QWidget* { return w.main.get(); },
     [](QWidget* w) { QTest::mouseClick(static_cast<ZazWindow*>(w)->picture(QStringLiteral("Picture1")), Qt::LeftButton); }},
    {"Settings, the panel gauge's box and file dialog",
     [](World& w) -> QWidget* {
       auto* settings = new ParmMaintWindow(w.ctx(), w.main.get());
       settings->show();
       return settings;
     },
     [](QWidget* w) { static_cast<ParmMaintWindow*>(w)->control_as<QPushButton>(QStringLiteral("Command2"))->click(); }},
    {"Load Region, Load Pattern",
     [](World& w) -> QWidget* {
       auto* region = new RegionWindow(w.ctx(), w.main.get());
       region->show();
       return region;
     },
     [](QWidget* w) {
       for (auto* b : w->findChildren<QPushButton*>())
         if (b->text() == u"Load Pattern") b->click();
     }},
};

}  // namespace

class TestDialogOwners : public QObject {
  Q_OBJECT
 private slots:
  void dialogs_belong_to_their_window_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("screen");  // its width: the main window opens on it
    for (int width : {1024, 1600})
      for (int i = 0; i < int(std::size(kCases)); ++i)
        QTest::addRow("%s, %d wide", kCases[i].name, width) << i << width;
  }
  void dialogs_belong_to_their_window() {
    QFETCH(int, index);
    QFETCH(int, screen);
    const DialogCase& c = kCases[index];
    if (QString::fromLatin1(c.name).contains(u"Print") && !QPrinterInfo::defaultPrinter().isNull())
      QSKIP("a printer is set up: Print Plan would print instead of asking for a file");
    QScreen* on = test::screen_of_width(screen);
    QVERIFY(on);
    WindowStack stack;
    World world(on);
    QWidget* window = c.open(world);
    QCOMPARE(window->screen(), on);
    QVERIFY(window && window->isVisible());
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window);
    DialogCloser closer;
    c.press(window);
    QVERIFY(!closer.seen.isEmpty());
    for (const Seen& s : closer.seen) {
      QCOMPARE(s.owner, window);
      QVERIFY(s.enabled);
    }
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QCOMPARE(stack.front(), window);
  }
};

// Two screens: a small one, and a large one on its right.
int main(int argc, char** argv) {
  test::use_two_screens();
  QApplication app(argc, argv);
  TestDialogOwners test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_dialog_owners.moc"
