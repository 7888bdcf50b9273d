#include "weather/custom_wx_form.h"

#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "weather/custom_layers.h"

namespace sv {

namespace {

std::optional<int16_t> box_value(const QString& text) {
  const auto number = num::parse(text);
  return number ? num::to_int16(*number) : std::nullopt;
}

}  // namespace

CustomWxForm::CustomWxForm(Context& ctx) : ctx_(ctx) {
  const CustomWinds& w = ctx.state.winds;
  const CustomTemps& t = ctx.state.temps;
  int n = 1;
  for (int32_t v : std::initializer_list<int32_t>{w.CwMaxSpd1, w.CwSpd2, w.CwDir2, w.CwSpd3, w.CwDir3, w.CwSpd4,
                                                  w.CwDir4, t.CtDeg2, t.CtDeg3, t.CtDeg4, t.CtAlt2, t.CtAlt3, t.CtAlt4})
    text_[n++] = QString::number(v);
}

void CustomWxForm::tell(const char* text, bool information) {
  ctx_.box.show(QLatin1String(text), QLatin1String(kAppTitle), Buttons::Ok,
                {information ? Icon::Information : Icon::None});
}

void CustomWxForm::save_winds() {
  CustomWinds& w = ctx_.state.winds;
  int16_t* fields[] = {&w.CwMaxSpd1, &w.CwSpd2, &w.CwDir2, &w.CwSpd3, &w.CwDir3, &w.CwSpd4, &w.CwDir4};
  for (int i = 0; i < 7; ++i) {
    const auto value = box_value(text_[i + 1]);
    if (!value) return tell(kInvalidCustomWx, false);
    *fields[i] = *value;
  }
  const QStringList lines{text_[1], text_[2], text_[3], text_[4], text_[5], text_[6], text_[7]};
  if (!write_layer_file(ctx_.folder, kWindsFile, lines)) return tell(kInvalidCustomWx, false);
  w.CwOn = 1;
  tell("Custom Winds Saved!", true);
}

void CustomWxForm::delete_winds() {
  ctx_.state.winds = CustomWinds{};
  delete_layer_file(ctx_.folder, kWindsFile);
  tell("Custom Winds Deleted!", true);
}

void CustomWxForm::save_temps() {
  CustomTemps& t = ctx_.state.temps;
  const auto take = [this](int box, auto& field) {
    const auto value = box_value(text_[box]);
    if (value) field = *value;
    return value.has_value();
  };
  // The degrees first, then the altitudes, each stored as it passes.
  if (!(take(8, t.CtDeg2) && take(9, t.CtDeg3) && take(10, t.CtDeg4) && take(11, t.CtAlt2) && take(12, t.CtAlt3) &&
        take(13, t.CtAlt4)))
    return tell(kInvalidCustomWx, false);
  const QStringList lines{text_[8], text_[11], text_[9], text_[12], text_[10], text_[13]};
  if (!write_layer_file(ctx_.folder, kTempsFile, lines)) return tell(kInvalidCustomWx, false);
  t.CtOn = 1;
  tell("Custom Temperatures Saved!", true);
}

void CustomWxForm::delete_temps() {
  ctx_.state.temps = CustomTemps{};
  delete_layer_file(ctx_.folder, kTempsFile);
  tell("Custom Temperatures Deleted!", true);
}

}  // namespace sv
