#include "driver/gauge_flight.h"

#include "gauge/feed_block.h"
#include "gauge/host/frame_dump.h"
#include "gauge/sender/feed_port.h"
#include "gauge/sender/gauge_feed.h"
#include "mainwin/program.h"
#include "shared/text_file.h"

namespace sv {

namespace {
constexpr qint64 kSlotsEveryMs = 5000;
}  // namespace

// The feed library, printing each line sent and each click answered.
class GaugeFlight::LoggingFeed final : public FeedPort {
 public:
  LoggingFeed(QTextStream& out, std::function<QString()>& elapsed) : out_(out), elapsed_(elapsed) {}

  int16_t SVstart() override { return library_.SVstart(); }
  void SVstop() override { library_.SVstop(); }
  void SVputint(int32_t slot, int32_t value) override {
    library_.SVputint(slot, value);
    if (slot == SV_NextWpRequest && value == 0) next_click_ = true;
    if (slot == SV_WxRequest && value == 0) out_ << elapsed_() << " click 4 -> marquee\n";
  }
  int16_t SVGetint(int32_t slot) override {
    // A line-1 click is answered before the weather request is read, or not at all.
    if (slot == SV_WxRequest && next_click_) {
      out_ << elapsed_() << " click 1 -> (nothing)\n";
      next_click_ = false;
    }
    return library_.SVGetint(slot);
  }
  void SVputstring(int32_t line, uint32_t colour, int32_t length, const char* text) override {
    library_.SVputstring(line, colour, length, text);
    const QString shown = text::decode_1252(QByteArray(text, length));
    if (line == 1 && next_click_) {
      out_ << elapsed_() << " click 1 -> " << shown << '\n';
      next_click_ = false;
    }
    out_ << elapsed_() << " line" << line << ' ' << rgb_text(colour) << " \"" << shown << "\"\n";
  }
  int16_t slot(int32_t n) { return library_.SVGetint(n); }

 private:
  LibraryFeed library_;
  QTextStream& out_;
  std::function<QString()>& elapsed_;
  bool next_click_ = false;  // a line-1 request was taken; its answer is the next line 1
};

GaugeFlight::GaugeFlight(Program& program, QTextStream& out, std::function<QString()> elapsed)
    : program_(program), out_(out), elapsed_(std::move(elapsed)) {
  port_ = std::make_unique<LoggingFeed>(out_, elapsed_);
  feed_ = std::make_unique<GaugeFeed>(program.ctx(), *port_);
  feed_->install_hooks();
  program.ctx().state.parms.Spec_GPS = QStringLiteral("2");
}

GaugeFlight::~GaugeFlight() = default;

bool GaugeFlight::start() {
  program_.ctx().hooks.Command28();  // the GPS button: with "GPS Gauge On" it starts the feed
  next_slots_ms_ = program_.clock().now_ms() + kSlotsEveryMs;
  return feed_->running();
}

void GaugeFlight::after_step() {
  if (program_.clock().now_ms() < next_slots_ms_) return;
  next_slots_ms_ += kSlotsEveryMs;
  out_ << elapsed_() << " slots 5=" << port_->slot(SV_CourseDev) << " 6=" << port_->slot(SV_AltDev)
       << " 7=" << port_->slot(SV_ColourSet) << '\n';
}

}  // namespace sv
