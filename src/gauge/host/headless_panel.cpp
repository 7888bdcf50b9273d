/*
 * Drives a PanelHost without a window: parse_headless turns command-line options into a
 * HeadlessRun, and run_headless opens and creates the gauge, runs the requested frames at the
 * panel's pace printing each frame's element dump, then saves the canvas and kills the gauge.
 * Clicks are aimed at the centre of a text element's box, found by counting text elements in chain
 * order.
 */
#include "gauge/host/headless_panel.h"

#include "gauge/host/frame_dump.h"
#include "gauge/host/panel_host.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <chrono>
#include <thread>

namespace sv {

namespace {

constexpr int kMostFrames = 100000;

// The centre of the n-th text element's box; nothing when there is none.
std::optional<QPoint> text_line_centre(const PanelHost& host, int line) {
  int n = 0;
  for (const auto& le : host.elements()) {
    if (le->element->kind != SV_ELEMENT_TEXT || ++n != line) continue;
    const auto* t = reinterpret_cast<const SvTextElement*>(le->element);
    // Integer halves of the box: position (10,20) with a 100x16 box gives (60,28).
    return QPoint(t->base.position.x + t->box.width / 2, t->base.position.y + t->box.height / 2);
  }
  return std::nullopt;
}

}  // namespace

std::optional<HeadlessRun> parse_headless(const QStringList& args, bool allow_png, QString* error) {
  static const QRegularExpression kClick(QStringLiteral("^(\\d{1,3})@(\\d{1,6})$"));
  HeadlessRun run;
  const auto wrong = [&](const QString& why) {
    if (error) *error = why;
    return std::nullopt;
  };
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& name = args[i];
    // This option takes no value; every other one consumes the next argument, even one starting
    // with --.
    if (name == QLatin1String("--headless")) continue;
    if (i + 1 >= args.size()) return wrong(QStringLiteral("%1 needs a value").arg(name));
    const QString value = args[++i];
    if (name == QLatin1String("--gauge")) {
      // Made absolute against the working directory, since the library loader refuses relative
      // paths.
      run.gauge = QFileInfo(value).absoluteFilePath();
    } else if (name == QLatin1String("--frames")) {
      bool ok = false;
      run.frames = value.toInt(&ok);
      if (!ok || run.frames < 1 || run.frames > kMostFrames)
        return wrong(QStringLiteral("--frames takes a whole number from 1 to %1").arg(kMostFrames));
    } else if (name == QLatin1String("--click")) {
      const auto m = kClick.match(value);
      if (!m.hasMatch()) return wrong(QStringLiteral("--click takes LINE@FRAME, as 1@3"));
      // Clicks accumulate; a repeated --gauge, --frames or --png replaces the earlier value.
      run.clicks.append({m.captured(1).toInt(), m.captured(2).toInt()});
    } else if (name == QLatin1String("--png") && allow_png) {
      run.png = value;
    } else {
      return wrong(QStringLiteral("unknown option %1").arg(name));
    }
  }
  if (run.gauge.isEmpty()) return wrong(QStringLiteral("--gauge FILE is required"));
  return run;
}

int run_headless(const HeadlessRun& run, QTextStream& out, bool paint) {
  QString error;
  std::unique_ptr<PanelHost> host = PanelHost::open(run.gauge, &error, PanelHost::Options{128, paint});
  if (!host) {
    out << error << Qt::endl;
    return 1;
  }
  const SvGaugeResources& res = host->library().resources();
  out << "gauge " << host->library().gauge().name << ' ' << res.product << ' ' << res.version << '\n';
  host->create();
  // The panel's pace, so that a feed in another process keeps up as it would with the simulator.
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 1; frame <= run.frames; ++frame) {
    // Deadlines count from the start, not from the previous frame: frame 3 is due at 110 ms, and
    // after a slow frame the next ones follow without waiting.
    std::this_thread::sleep_until(start + std::chrono::milliseconds(SV_GAUGE_FRAME_MS) * (frame - 1));
    for (const HeadlessRun::Click& click : run.clicks) {
      if (click.frame != frame) continue;
      const auto at = text_line_centre(*host, click.line);
      // A line with no text element, or a press no mouse area accepts, prints "not taken".
      const bool taken = at && host->press(*at);
      out << "click line " << click.line << (taken ? " taken" : " not taken") << '\n';
    }
    host->frame();
    out << "frame " << frame << '\n';
    for (const QString& line : dump_elements(*host)) out << "  " << line << '\n';
    out.flush();
  }
  int status = 0;
  if (!run.png.isEmpty() && !host->canvas().save(run.png, "PNG")) {
    out << "the picture " << run.png << " cannot be saved" << Qt::endl;
    status = 1;
  }
  host->kill();
  return status;
}

}  // namespace sv
