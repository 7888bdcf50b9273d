/*
 * Moves settings between Parms and the SettingsForm value the Settings window binds to, and writes
 * them to the settings file with a message for each failure. load_settings_form maps Parms fields
 * to control states. store_settings_form checks every number box and only then copies the form
 * back, and save_settings chains storing, writing and the confirmation. Every write goes through
 * write_parms_telling_why; parms_writable decides whether a save goes ahead, asks first or is
 * skipped.
 */
#include "mainwin/settings_form.h"

#include "mainwin/parms_file.h"
#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/file_slot.h"
#include "shared/num.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "shared/text_file.h"
#include "shared/zaz.h"

namespace sv {

namespace {

std::optional<int16_t> whole16(const QString& text) {
  const auto v = num::parse(text);
  // The text is parsed, then narrowed to 16 bits, so "40000" parses but yields nothing.
  return v ? num::to_int16(*v) : std::nullopt;
}

bool in_range(const QString& text, double low, double high) {
  const auto v = num::parse(text);
  // Both bounds are inclusive: 100 and 6000 both pass for Descend.
  return v && *v >= low && *v <= high;
}

QString tf(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

SettingsForm load_settings_form(Parms& p) {
  // This writes back into Parms, not just the form, so a later save stores 465.
  if (p.GPSWidth == 0) p.GPSWidth = 465;
  SettingsForm f;
  f.sd = QString::number(p.SwitchDist);
  f.tp = QString::number(p.TransPeriods);
  f.ts = QString::number(p.TransSecs);
  f.uv = QString::number(p.UnlimitedVis);
  f.mx_turb = QString::number(p.MaxTurb);
  // Any other unit text shows as U.S., so Save stores what the window shows.
  if (p.UOM == u"M" || p.UOM == u"F") f.UOM = p.UOM;
  f.Check1 = p.Wind == -1;
  f.Check2 = p.AutoAct == u"True";
  // A check box whose design state is on is switched off only by its matching "0" or 0; any other
  // value keeps the design default.
  if (p.Spec_GPS == u"0") f.Check3 = false;
  if (p.Spec_GPS == u"2") f.Check14 = true;
  if (p.ATCon == 0) f.Check4 = false;
  f.Check5 = p.QSend == u"True";
  if (p.Efis == 0) f.Check6 = false;
  f.Check7 = p.AutoR == 1;
  f.Check8 = p.FastScr == 1;
  f.Check9 = p.Spec_Efis == 1;
  f.Check12 = p.Spec_Efis == 2;
  f.Check10 = p.AutoF == 1;
  f.nav2 = p.Use_Nav == 2;
  if (p.Wind_C == 0) f.Check13 = false;
  if (p.SmartSw == 0) f.Check15 = false;
  f.Text2 = QString::number(p.Descend);
  f.Text3 = QString::number(p.Minutes);
  f.Check11 = p.region_file_in_use();
  // Text1 shows CustomDB only while a region file is in use; otherwise it stays empty.
  f.Text1 = f.Check11 ? p.CustomDB : QString();
  f.wayp = p.Wayp;
  f.Text7 = QString::number(p.GPSWidth);
  return f;
}

std::optional<QString> transition_total(const QString& tp, const QString& ts) {
  const auto periods = whole16(tp);
  const auto seconds = whole16(ts);
  if (!periods || !seconds) return std::nullopt;
  // The values are widened to 32 bits before multiplying, since 300 periods × 200 seconds = 60000
  // would not fit in 16.
  return QString::number(int32_t(*periods) * int32_t(*seconds));
}

bool descend_ok(const QString& text) { return in_range(text, 100, 6000); }
bool minutes_ok(const QString& text) { return in_range(text, 2, 20); }

std::optional<BadBox> store_settings_form(const SettingsForm& f, Context& ctx) {
  struct NumberBox {
    const char* control;
    const char* caption;
    const QString& text;
  };
  const NumberBox boxes[] = {
      {"sd", "Waypoint Switching Distance", f.sd}, {"tp", "SV98 Transition Periods", f.tp},
      {"ts", "SV98 Transition Seconds", f.ts},     {"uv", "Maximum Visibility", f.uv},
      {"mx_turb", "Max Turbulence", f.mx_turb},    {"Text2", "Descend", f.Text2},
      {"Text3", "Minutes", f.Text3},               {"Text7", "Gauge Size", f.Text7},
  };
  // The first failing box in this order is reported, and nothing after the loop runs.
  for (const NumberBox& b : boxes)
    if (!whole16(b.text))
      return BadBox{QLatin1String(b.control),
                    QStringLiteral("Invalid entry. Make sure the %1 Box contains a whole number from -32768 to 32767. "
                                   "Nothing was saved.")
                        .arg(QLatin1String(b.caption))};

  Parms& p = ctx.state.parms;
  // Each dereference relies on the check above having passed for the same text.
  p.SwitchDist = *whole16(f.sd);
  p.TransPeriods = *whole16(f.tp);
  p.TransSecs = *whole16(f.ts);
  p.UnlimitedVis = *whole16(f.uv);
  p.MaxTurb = *whole16(f.mx_turb);
  p.UOM = f.UOM;
  p.Wind = f.Check1 ? -1 : 0;
  p.AutoAct = tf(f.Check2);
  // Check14 takes precedence over Check3: with both on, "2" is stored.
  p.Spec_GPS = f.Check14 ? QStringLiteral("2") : f.Check3 ? QStringLiteral("1") : QStringLiteral("0");
  p.ATCon = f.Check4 ? -1 : 0;
  if (!f.Check4) ctx.state.windows.AtcActive = 0;
  p.set_twins();
  p.QSend = tf(f.Check5);
  p.Efis = f.Check6 ? 1 : 0;
  p.AutoR = f.Check7 ? 1 : 0;
  p.FastScr = f.Check8 ? 1 : 0;
  p.Spec_Efis = f.Check12 ? 2 : f.Check9 ? 1 : 0;
  p.AutoF = f.Check10 ? 1 : 0;
  p.Wind_C = f.Check13 ? 1 : 0;
  p.SmartSw = f.Check15 ? 1 : 0;
  p.Descend = *whole16(f.Text2);
  p.Minutes = *whole16(f.Text3);
  // Without a custom file, CustomDB stores the text "0".
  p.CustomDB = f.Check11 ? f.Text1 : QStringLiteral("0");
  p.Use_Nav = f.nav2 ? 2 : 1;
  p.GPSWidth = *whole16(f.Text7);
  return std::nullopt;
}

namespace {

bool write_parms_telling_why(Context& ctx) {
  // The folder, the file and then the write itself are checked in turn; each failure shows its own
  // message and returns false.
  if (!ctx.folder.writable()) {
    ctx.box.show(ctx.folder.read_only_text() + QStringLiteral(" The settings were not saved."),
                 QLatin1String(kAppTitle), Buttons::Ok);
    return false;
  }
  // A settings file marked read-only gets the same answer as a busy one.
  if (!text::may_write(ctx.folder.path(kParmsFile))) {
    ctx.box.show(QLatin1String(kParmsBusy), QLatin1String(kAppTitle), Buttons::Ok);
    return false;
  }
  QString error;
  switch (write_parms(ctx.state.parms, ctx.zaz.text(Zaz::Text7), ctx.folder, ctx.slot, &error)) {
    case ParmsWrite::Written:
      return true;
    case ParmsWrite::Busy:
      ctx.box.show(QLatin1String(kParmsBusy), QLatin1String(kAppTitle), Buttons::Ok);
      return false;
    case ParmsWrite::Failed:
      break;
  }
  // The error text that write_parms filled in is shown inside the message.
  ctx.box.show(QStringLiteral("Parameters could not be saved: %1. The settings file is kept as it was.").arg(error),
               QLatin1String(kAppTitle), Buttons::Ok);
  return false;
}

}  // namespace

bool write_parms_or_tell(Context& ctx) {
  // A settings file that could not be read at start makes this return false with no message.
  if (!ctx.state.parms_writable) return false;
  return write_parms_telling_why(ctx);
}

bool save_parms_or_tell(Context& ctx) {
  ProgramState& s = ctx.state;
  if (!s.parms_writable) {
    const int answer =
        ctx.box.show(QLatin1String(kReplaceUnreadParms), QStringLiteral("Proceed?"), Buttons::YesNo);
    s.wx.MsgAnswer = static_cast<int16_t>(answer);
    if (answer != kYes) return false;
    // Yes is kept for the rest of the run, so later saves through either function write without
    // asking.
    s.parms_writable = true;
  }
  return write_parms_telling_why(ctx);
}

SaveOutcome save_settings(const SettingsForm& form, Context& ctx) {
  SaveOutcome out;
  // A refused box shows its message, and nothing is written because store_settings_form has stored
  // nothing either.
  if ((out.bad_box = store_settings_form(form, ctx))) {
    ctx.box.show(out.bad_box->message, QStringLiteral("Parameters"), Buttons::Ok);
    return out;
  }
  // A refused or failed write has already shown its message, and saved stays false.
  if (!save_parms_or_tell(ctx)) return out;
  const int answer =
      ctx.box.show(QLatin1String(kParmsSaved), QLatin1String(kAppTitle), Buttons::Ok, {Icon::Information});
  ctx.state.wx.MsgAnswer = static_cast<int16_t>(answer);
  out.saved = true;
  return out;
}

}  // namespace sv
