/*
 * Holds the list editor's text and its changed flag, and saves through the metlist functions. Any
 * closing with unsaved changes asks first, and a save refills the Get METAR list when that window
 * is loaded.
 */
#include "wxfetch/met_edit.h"

#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/program_state.h"
#include "wxfetch/getmet_services.h"
#include "wxfetch/metlist.h"

namespace sv {

MetEdit::MetEdit(GetMetarServices& services, QObject* parent) : QObject(parent), services_(services) {
  QString error;
  text_ = read_metlist_text(services.ctx.folder, &error).value_or(QString());
  services.editor = this;
  // Saved, the empty text would replace the list that could not be read.
  if (!error.isEmpty()) services.ctx.box.show(metlist_error_text(error), QStringLiteral("Error!"), Buttons::Ok);
}

void MetEdit::RichTextBox1_Change(const QString& text) {
  text_ = text;
  flag_ = QStringLiteral("1");
}

bool MetEdit::save_file() {
  Context& ctx = services_.ctx;
  QString error;
  if (!write_metlist_text(ctx.folder, text_, &error)) {
    ctx.box.show(QStringLiteral("The METAR list could not be saved. %1").arg(error), QStringLiteral("Error!"),
                 Buttons::Ok);
    return false;
  }
  // Only a loaded Get METAR window is refilled, since getmet() gives null otherwise.
  if (GetMetar* getmet = services_.getmet()) getmet->reload_list();
  return true;
}

bool MetEdit::Command3_Click() {
  if (!save_file()) return false;
  flag_ = QStringLiteral("0");
  return true;
}

bool MetEdit::ask_to_save() {
  Context& ctx = services_.ctx;
  const int answer = ctx.box.show(QLatin1String(kListNotSavedQuestion), QStringLiteral("Save?"), Buttons::YesNoCancel);
  // The answer is kept in the shared program state as well as acted on here.
  ctx.state.wx.MsgAnswer = static_cast<int16_t>(answer);
  if (answer == kCancel) return false;
  // A failed save keeps the editor open with its flag still changed; No closes without writing.
  if (answer == kYes && !save_file()) return false;
  flag_ = QStringLiteral("0");
  return true;
}

bool MetEdit::Command4_Click() {
  if (changed()) return ask_to_save();
  flag_ = QStringLiteral("0");
  return true;
}

bool MetEdit::Form_Unload() { return !changed() || ask_to_save(); }

bool MetEdit::close() {
  if (!Form_Unload()) return false;
  // The registration is cleared only when no newer editor has taken its place.
  if (services_.editor == this) services_.editor = nullptr;
  emit closed();
  return true;
}

}  // namespace sv
