/*
 * Backs the custom weather form with thirteen text boxes indexed from 1, filled from the program
 * state. On save, the boxes are checked as 16-bit numbers and written to the layer files as typed,
 * and only then stored in the program state. Deleting clears the state's group and removes its
 * file, with a missing file being no error. Every action ends in a message box.
 */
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
  // Empty when the text is not a number or does not fit in 16 bits.
  return number ? num::to_int16(*number) : std::nullopt;
}

}  // namespace

CustomWxForm::CustomWxForm(Context& ctx) : ctx_(ctx) {
  const CustomWinds& w = ctx.state.winds;
  const CustomTemps& t = ctx.state.temps;
  // Boxes 1 to 7 hold the winds in file order, 8 to 10 the degrees and 11 to 13 the altitudes;
  // index 0 is not used.
  int n = 1;
  for (int32_t v : std::initializer_list<int32_t>{w.CwMaxSpd1, w.CwSpd2, w.CwDir2, w.CwSpd3, w.CwDir3, w.CwSpd4,
                                                  w.CwDir4, t.CtDeg2, t.CtDeg3, t.CtDeg4, t.CtAlt2, t.CtAlt3, t.CtAlt4})
    text_[n++] = QString::number(v);
}

void CustomWxForm::tell(const QString& text, bool information) {
  ctx_.box.show(text, QLatin1String(kAppTitle), Buttons::Ok, {information ? Icon::Information : Icon::None});
}

bool CustomWxForm::read_boxes(int first, int last, QList<int16_t>& values) {
  values.clear();
  for (int n = first; n <= last; ++n) {
    const auto value = box_value(text_[n]);
    if (!value) {
      tell(QLatin1String(kInvalidCustomWx), false);
      return false;
    }
    values.append(*value);
  }
  return true;
}

bool CustomWxForm::write_group(const char* file, const QStringList& lines) {
  QString error;
  if (write_layer_file(ctx_.folder, file, lines, &error)) return true;
  tell(QStringLiteral("The custom weather file could not be saved: %1").arg(error), false);
  return false;
}

void CustomWxForm::save_winds() {
  // Every box is checked and the file written before anything is put in use,
  // so a refused save leaves the layers in use as they were.
  QList<int16_t> v;
  if (!read_boxes(1, 7, v)) return;
  if (!write_group(kWindsFile, {text_[1], text_[2], text_[3], text_[4], text_[5], text_[6], text_[7]})) return;
  ctx_.state.winds = CustomWinds{v[0], v[1], v[2], v[3], v[4], v[5], v[6], 1};
  tell(QStringLiteral("Custom Winds Saved!"), true);
}

void CustomWxForm::delete_winds() {
  ctx_.state.winds = CustomWinds{};
  delete_layer_file(ctx_.folder, kWindsFile);
  tell(QStringLiteral("Custom Winds Deleted!"), true);
}

void CustomWxForm::save_temps() {
  // Boxes 8 to 10 are the degrees of layers 2 to 4, boxes 11 to 13 their altitudes.
  QList<int16_t> v;
  if (!read_boxes(8, 13, v)) return;
  // The file interleaves degrees and altitudes layer by layer, using boxes 8, 11, 9, 12, 10, 13.
  // Since v holds boxes 8 to 13 in box order, taking v[0], v[3], v[1], v[4], v[2], v[5] gives the
  // same interleaving.
  if (!write_group(kTempsFile, {text_[8], text_[11], text_[9], text_[12], text_[10], text_[13]})) return;
  ctx_.state.temps = CustomTemps{v[0], v[3], v[1], v[4], v[2], v[5], 1};
  tell(QStringLiteral("Custom Temperatures Saved!"), true);
}

void CustomWxForm::delete_temps() {
  ctx_.state.temps = CustomTemps{};
  delete_layer_file(ctx_.folder, kTempsFile);
  tell(QStringLiteral("Custom Temperatures Deleted!"), true);
}

}  // namespace sv
