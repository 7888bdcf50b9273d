/*
 * Holds the Config window's state between its controls and Save. Form_Load checks the
 * own-connection box from the Get METAR window's entry mirror, or from the stored entry when that
 * window is absent. It warns when there is no dial-up, takes the stored letters and lists the
 * phone-book entries. Clicking an entry unchecks the box, and focusing the unchecked box picks
 * entry "0". Command1_Click starts from the existing int.cfg when there is one, overlays this
 * window's four values and writes the file; only then does it update shared state and the Get
 * METAR window.
 */
#include "wxfetch/config_form.h"

#include "platform/dial_up.h"
#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "wxfetch/getmet_services.h"
#include "wxfetch/int_cfg.h"

namespace sv {

ConfigForm::ConfigForm(GetMetarServices& services, QObject* parent)
    : QObject(parent), services_(services), panel_(services, *this) {}

void ConfigForm::Form_Load() {
  const GetMetarValues& g = services_.ctx.state.getmet;
  GetMetar* getmet = services_.getmet();
  const QString mirror = getmet ? getmet->view().Text1 : g.DialEntry;
  // Either a mirror of "none" or a stored DialMode of "no" checks the box; otherwise the box keeps
  // its current value.
  if (mirror == u"none" || g.DialMode == u"no") check1_ = true;
  if (!services_.dial.available()) {
    if (getmet) getmet->enable_dial(false);
    services_.ctx.box.show(QLatin1String(kNoDialUpMessage), QString(), Buttons::Ok, {Icon::Exclamation});
  }
  // Both letters are copied only when a Select-All letter is stored, so a stored Copy letter alone
  // is ignored.
  if (!g.SelectAllKey.isEmpty()) {
    text2_ = g.SelectAllKey;
    text3_ = g.CopyKey;
  }
  LoadEntries();
}

void ConfigForm::LoadEntries() {
  entries_ = services_.dial.entries();
  selected_ = -1;
  emit changed();
}

void ConfigForm::lstEntries_Click(int row) {
  // Rows out of range, including -1, leave no selection. Any click unchecks the own-connection
  // box.
  selected_ = row >= 0 && row < entries_.size() ? row : -1;
  check1_ = false;
  emit changed();
}

void ConfigForm::Check1_GotFocus() {
  if (check1_) return;
  // The entry named "0" is chosen; with no such entry, none is.
  selected_ = static_cast<int>(entries_.indexOf(QStringLiteral("0")));
  emit changed();
}

void ConfigForm::set_Check1(bool checked) {
  check1_ = checked;
  emit changed();
}

// Only the first character is kept; an empty string gives an empty letter.
void ConfigForm::set_Text2(const QString& letter) { text2_ = letter.left(1); }

void ConfigForm::set_Text3(const QString& letter) { text3_ = letter.left(1); }

bool ConfigForm::Command1_Click() {
  Context& ctx = services_.ctx;
  // The box checked, or an entry selected, is enough to save.
  if (!check1_ && selected_ < 0) {
    ctx.box.show(QLatin1String(kSelectEntryMessage), QString(), Buttons::Ok);
    return false;
  }
  // Nothing changes, in the file or in memory, unless the new file is written.
  GetMetarValues& g = ctx.state.getmet;
  // With no int.cfg yet, the file is built from memory. Otherwise it is built from the file, so
  // fields this window does not edit keep the file's values.
  IntCfg cfg = IntCfg::from(g);
  QString error;
  if (ctx.folder.exists(QLatin1String(kIntCfg))) {
    const std::optional<IntCfg> read = read_int_cfg(ctx.folder, &error);
    if (!read) {
      ctx.box.show(QStringLiteral("The configuration could not be read, so it was not saved. %1").arg(error),
                   QStringLiteral("Error!"), Buttons::Ok);
      return false;
    }
    cfg = *read;
  }
  cfg.DialMode = check1_ ? QStringLiteral("no") : QStringLiteral("yes");
  // With no selection, the entry saved is "none", whether or not the box is checked.
  cfg.DialEntry = selected_ >= 0 ? entries_[selected_] : QStringLiteral("none");
  cfg.SelectAllKey = text2_;
  cfg.CopyKey = text3_;
  if (!write_int_cfg(ctx.folder, cfg, &error)) {
    ctx.box.show(QStringLiteral("The configuration could not be saved. %1").arg(error), QStringLiteral("Error!"),
                 Buttons::Ok);
    return false;
  }
  cfg.store_in(g);
  if (GetMetar* getmet = services_.getmet()) {
    getmet->enable_dial(!check1_);
    getmet->set_Text1(g.DialEntry);
  }
  ctx.box.show(g.DialEntry != u"none"
                   ? QStringLiteral("Configuration saved! Get METAR will use %1 to establish the Internet connection.")
                         .arg(g.DialEntry)
                   : QStringLiteral("Configuration saved! Get METAR will let you establish your own Internet "
                                    "connection."),
               QString(), Buttons::Ok);
  return true;
}

QString ConfigForm::Connection_Up() {
  DialUp& dial = services_.dial;
  for (const QString& entry : dial.entries()) {
    // Entries are set in turn, so the dialler is left on the connected entry, or on the last
    // listed entry when none is connected.
    dial.set_entry(entry);
    // Only a definite true counts; a failed test moves on to the next entry.
    if (dial.connected() == true) {
      text1_ = QStringLiteral("Connected");
      return QStringLiteral("True");
    }
  }
  // An empty phone book also ends here.
  text1_ = QStringLiteral("Not Connected");
  return QStringLiteral("False");
}

}  // namespace sv
