#include "gpsatc/atc_scroll.h"

#include "gpsatc/gps_labels.h"
#include "gpsatc/line_speaker.h"
#include "platform/message_box.h"
#include "shared/clock.h"
#include "shared/context.h"
#include "shared/program_state.h"

namespace sv {

namespace {
// Replies that wait for the pilot even with Auto Roger on.
LineSpeaker& silent() {
  static SilentSpeaker speaker;
  return speaker;
}

bool pilot_must_answer(const QString& caption) {
  return caption == u"Request takeoff clearance." || caption == u"Close ATC and receive rating";
}
}  // namespace

AtcScroll::AtcScroll(Context& ctx)
    : ctx_(ctx), speaker_(&silent()), timer3_(ctx.clock.make_timer()), timer5_(ctx.clock.make_timer()),
      timer9_(ctx.clock.make_timer()), notice_(ctx.clock.make_timer()) {
  timer3_->on_timeout = [this] { Timer3_Timer(); };
  notice_->on_timeout = [this] {
    notice_->stop();
    ctx_.box.show(notice_text_, QLatin1String(kAppTitle), Buttons::Ok, {Icon::Exclamation});
  };
  timer5_->on_timeout = [this] { Timer5_Timer(); };
  timer9_->on_timeout = [this] { Timer9_Timer(); };
  timer3_->stop();
  timer5_->stop();
  timer9_->stop();
  notice_->stop();
}

AtcScroll::~AtcScroll() = default;

void AtcScroll::start(int ms) {
  timer3_->start(ms);
  on_start();
}

bool AtcScroll::running() const { return timer3_->running(); }

bool AtcScroll::line_busy() const { return timer3_->running() || timer9_->running(); }

void AtcScroll::Timer3_Timer() {
  if (ctx_.state.windows.GpsOpen != 1 || !gps_ || speaking_) return;
  const int step = ctx_.state.parms.FastScr == 1 ? 2 : 1;
  if (ctx_.state.parms.ATCon == -1) scroll_message(step);
  else scroll_weather(step);
}

void AtcScroll::scroll_message(int step) {
  AtcDialogue& atc = ctx_.state.atc;
  if (atc.VoiceOn == 1 && atc.AtcSpoken == 0) {
    speak_line(atc.AtcVoice == 1 ? kAtcVoice1 : kAtcVoice2, [this, step] { scroll_message(step); });
    return;
  }
  if (gps_->caption(GpsLabels::Label1).size() - step <= 0) end_message();
  else gps_->drop_front(GpsLabels::Label1, step);
}

void AtcScroll::speak_line(const char* character, std::function<void()> then) {
  speaking_ = true;
  GpsLabels* spoken_on = gps_;
  speaker_->speak(QLatin1String(character), gps_->caption(GpsLabels::Label1), [this, spoken_on, then] {
    speaking_ = false;
    // The window may have closed while the line was heard: nothing is left to show.
    if (gps_ != spoken_on || !gps_) return;
    AtcDialogue& atc = ctx_.state.atc;
    atc.AtcSpoken = 1;
    // A line that could not be heard scrolls as text instead.
    if (!speaker_->last_failed()) gps_->set_caption(GpsLabels::Label1, QString());
    // Without sound no later line can be heard either: the voice is off for
    // the flight, which is said once, after the line has begun to scroll.
    const QString no_sound = speaker_->last_failed() ? speaker_->no_sound() : QString();
    if (!no_sound.isEmpty()) {
      atc.VoiceOn = 0;
      notice_text_ = QLatin1String(kNoSpeech).arg(no_sound);
      notice_->start(kNoticeMs);
    }
    then();
  });
}

void AtcScroll::end_message() {
  AtcDialogue& atc = ctx_.state.atc;
  atc.AtcSpoken = 0;
  gps_->set_visible(GpsLabels::Label3, true);
  timer3_->stop();
  gps_->set_caption(GpsLabels::Label1, QString());
  atc.AtcReplyWait = 0;
  if (atc.AtcRequest == 3) {
    gps_->set_caption(GpsLabels::Label3, QStringLiteral("Roger"));
    gps_->set_visible(GpsLabels::Label4, true);
    atc.AtcRequest = 0;
  }
  on_reply_shown();
  if (ctx_.state.parms.AutoR == 1) timer5_->start(kAutoRogerMs);
}

void AtcScroll::scroll_weather(int step) {
  if (gps_->caption(GpsLabels::Label5).size() - step <= 0) {
    gps_->set_visible(GpsLabels::Label5, false);
    gps_->set_visible(GpsLabels::Label4, true);
    timer3_->stop();
  } else {
    gps_->drop_front(GpsLabels::Label5, step);
  }
}

// A checklist line; it ends without a reply. After the window has closed the
// tick only stops the timer: the line has nowhere to go.
void AtcScroll::Timer9_Timer() {
  if (!gps_) {
    timer9_->stop();
    return;
  }
  if (speaking_) return;
  scroll_checklist(ctx_.state.parms.FastScr == 1 ? 2 : 1);
}

void AtcScroll::scroll_checklist(int step) {
  AtcDialogue& atc = ctx_.state.atc;
  const QString& line = gps_->caption(GpsLabels::Label1);
  // An empty item is a line of blanks: nothing to say, it only scrolls.
  if (atc.VoiceOn == 1 && atc.AtcSpoken == 0 && !line.trimmed().isEmpty()) {
    speak_line(kChecklistVoice, [this, step] { scroll_checklist(step); });
    return;
  }
  if (line.size() - step <= 0) {
    atc.AtcSpoken = 0;
    timer9_->stop();
    gps_->set_caption(GpsLabels::Label1, QString());
  } else {
    gps_->drop_front(GpsLabels::Label1, step);
  }
}

void AtcScroll::Timer5_Timer() {
  if (gps_ && gps_->visible(GpsLabels::Label3) && !pilot_must_answer(gps_->caption(GpsLabels::Label3))) {
    gps_->set_visible(GpsLabels::Label3, false);
    ctx_.state.atc.AtcCycle = 0;
    timer5_->stop();
    focus_back();
  }
  timer5_->stop();
}

}  // namespace sv
