// The main window's report box shows every line of a report: a report of
// seven short lines fits it whole, and of the longest report the shipped
// weather gives, in either unit system, each line is inside the box or
// brought into it by the mouse wheel, and no word runs past its side.
// CTest runs it again under each font set-up (tst_report_box@SETUP).
#include "db_column.h"
#include "mainwin/program.h"
#include "mainwin/ui/zaz_window.h"
#include "platform/database.h"
#include "platform/manual_clock.h"
#include "shared/program_state.h"
#include "shared/zaz.h"
#include "weather/import_commands.h"
#include "wxfetch/report_lines.h"
#include "wxfetch/station_weather.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

using namespace sv;

namespace {

// The report that needs the most room in `label`'s width, of every station's
// report in the shipped sample weather, in feet and miles and in metres.
QString tallest_report(Context& ctx, const QLabel& label) {
  Database db(ctx.folder);
  const QStringList ids = test::column_texts(db, QStringLiteral("SELECT ID FROM Weather"));
  const QFontMetrics fm(label.font());
  const int width = label.contentsRect().width();
  QString tallest;
  int most = 0;
  for (const char* uom : {"U", "M"}) {
    const ReportUnits units = ReportUnits::from_uom(QLatin1String(uom));
    for (const QString& id : ids) {
      const StationWeather read = read_station_weather(ctx.folder, id);
      const QString text = build_report_text(read.row, read.elevation, units, ctx.state.parms.UnlimitedVis,
                                             Wording::Long, read.empty_fields);
      const int height = fm.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
      if (height > most) {
        most = height;
        tallest = text;
      }
    }
  }
  return tallest;
}

// The main window on the shipped sample weather.
struct Started {
  QTemporaryDir home;
  std::unique_ptr<Program> program;
  std::unique_ptr<ZazWindow> window;

  Started() {
    program = std::make_unique<Program>(home.path(), std::make_unique<ManualClock>(),
                                        std::make_unique<ScriptedMessageBox>());
    QVERIFY(program->prepare());
    window = std::make_unique<ZazWindow>(*program);
    QVERIFY(window->load(QString()));
    Context& ctx = program->ctx();
    ctx.state.wx.WxFile = QStringLiteral("metar.txt");
    ctx.state.wx.AutoWx = -1;
    QVERIFY(update_weather(ctx));
  }
  Context& ctx() { return program->ctx(); }
  QLabel* label() const { return window->readout(Zaz::Label23); }
  QScrollArea* box() const { return window->report_box(); }

  // Writes a report into the box, as the program does, and lets the box lay it out.
  void show(const QString& report) {
    ctx().zaz.set_text(Zaz::Label23, report);
    QCoreApplication::processEvents();
  }
  // Where the box's text stands in its label, and which part of the label the box shows.
  QRect text() const {
    const QLabel* l = label();
    return QFontMetrics(l->font()).boundingRect(l->contentsRect(), Qt::TextWordWrap | Qt::AlignTop | Qt::AlignLeft,
                                                l->text());
  }
  QRect visible() const { return QRect(label()->mapFrom(box()->viewport(), QPoint(0, 0)), box()->viewport()->size()); }
};

void wheel_down(QWidget* over) {
  const QPointF at = QRectF(over->rect()).center();
  QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(over, &wheel);
}

}  // namespace

class TestReportBox : public QObject {
  Q_OBJECT
 private slots:
  // Atlanta's report, seven lines of the form's size, fits the box whole.
  void a_seven_line_report_fits() {
    Started s;
    const StationWeather read = read_station_weather(s.ctx().folder, QStringLiteral("KATL"));
    QCOMPARE(read.outcome, StationWeather::Found);
    const QString report = build_report_text(read.row, read.elevation, ReportUnits::from_uom(QStringLiteral("U")),
                                             s.ctx().state.parms.UnlimitedVis, Wording::Long, read.empty_fields);
    QCOMPARE(report.count(u'\n'), 7);
    s.show(report);
    QVERIFY2(s.visible().contains(s.text()), qPrintable(QStringLiteral("the text runs to %1, the box shows %2")
                                                            .arg(s.text().bottom())
                                                            .arg(s.visible().bottom())));
  }

  void every_line_of_the_longest_report_reads() {
    Started s;
    const QString report = tallest_report(s.ctx(), *s.label());
    QVERIFY(report.count(u'\n') >= 6);
    s.show(report);
    QCOMPARE(s.label()->text() + u'\n', report);  // the report's last line feed adds no empty line
    QLabel* label = s.label();
    QScrollArea* box = s.box();
    const QRect text = s.text();
    QVERIFY2(text.width() <= box->viewport()->width(), "a word runs past the box's side");
    QVERIFY2(label->height() >= label->heightForWidth(label->width()), "the label cuts its own text");
    QVERIFY(s.visible().contains(QRect(text.topLeft(), QSize(text.width(), label->fontMetrics().height()))));

    // The wheel over the text brings the last line into the box (the text
    // passes the turn to the box, as a label takes no wheel of its own).
    QWheelEvent ignored(QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(label, &ignored);
    QVERIFY(!ignored.isAccepted());
    for (int turn = 0; turn < 20 && !s.visible().contains(text.bottomLeft()); ++turn) wheel_down(box->viewport());
    QVERIFY2(s.visible().contains(text.bottomLeft()), qPrintable(QStringLiteral("the last line stays below the box: "
                                                                              "text to %1, box shows %2 to %3")
                                                                     .arg(text.bottom())
                                                                     .arg(s.visible().top())
                                                                     .arg(s.visible().bottom())));

    // The next report reads from its top again.
    s.show(report);
    QCOMPARE(box->verticalScrollBar()->value(), 0);
  }
};

QTEST_MAIN(TestReportBox)
#include "tst_report_box.moc"
