/*
 * Creates and tracks the Get METAR window, the configuration window and the URL list editor over
 * one GetMetarServices, and ties the main window's hooks to them. The constructor picks the
 * dial-up and browser opener, builds the services on them and sets the hooks. Each show method
 * raises the window that is open or makes a new centred one. The windows are held through QPointer
 * and delete themselves on close, so a closed window's field turns null and the next show makes a
 * new one. The destructor clears the hooks and deletes the windows before the services go.
 */
#include "wxfetch/ui/getmet_ui.h"

#include "platform/system_dial_up.h"
#include "platform/ui/desktop_url_opener.h"
#include "platform/ui/screen_centre.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "wxfetch/ui/config_window.h"
#include "wxfetch/ui/getmet_window.h"
#include "wxfetch/ui/metedit_window.h"

#include <QComboBox>

namespace sv {

namespace {

// Brings a window that is open to the front; false when there is none.
template <typename W>
bool raise_open(W* window) {
  if (!window || !window->isVisible()) return false;
  window->showNormal();
  window->raise();
  window->activateWindow();
  return true;
}

// Windows opened here delete themselves on close, which empties the QPointer that holds them.
template <typename W>
W* open_centred(W* window) {
  window->setAttribute(Qt::WA_DeleteOnClose);
  centre_on_screen(window);
  window->show();
  return window;
}

}  // namespace

// The services keep references to the dial-up and opener, so dial_ and opener_ are declared, and
// therefore built, before services_.
GetMetarUi::GetMetarUi(Context& ctx, QWidget* main_window, std::unique_ptr<DialUp> dial,
                       std::unique_ptr<UrlOpener> opener)
    : QObject(main_window),
      ctx_(ctx),
      main_window_(main_window),
      dial_(dial ? std::move(dial) : std::make_unique<SystemDialUp>()),
      opener_(opener ? std::move(opener) : std::make_unique<DesktopUrlOpener>()),
      services_(std::make_unique<GetMetarServices>(ctx, *dial_, *opener_)) {
  ctx.hooks.Command26 = [this] { show_getmet(); };
  ctx.hooks.close_getmet = [this] { close_getmet(); };
}

GetMetarUi::~GetMetarUi() {
  // Empty lambdas replace the ones holding this, so a later call through the context does nothing
  // rather than reach this object.
  ctx_.hooks.Command26 = [] {};
  ctx_.hooks.close_getmet = [] {};
  // The windows show what the services hold: they go first.
  delete getmet_.data();
  delete config_.data();
  delete editor_.data();
}

GetmetWindow* GetMetarUi::getmet_window() const { return getmet_; }
ConfigWindow* GetMetarUi::config_window() const { return config_; }
MeteditWindow* GetMetarUi::editor_window() const { return editor_; }

void GetMetarUi::show_getmet() {
  // A new window is made when none is open or when the services hold no Get METAR logic; otherwise
  // the open one is brought forward.
  if (!getmet_ || !services_->getmet()) {
    GetMetar& logic = services_->open_getmet();
    getmet_ = open_centred(new GetmetWindow(logic, *this, main_window_));
  } else {
    raise_open(getmet_.data());
  }
  getmet_->Combo1()->setFocus();
}

void GetMetarUi::close_getmet() {
  // With no logic loaded this does nothing.
  if (GetMetar* logic = services_->getmet()) logic->Form_Unload();
}

void GetMetarUi::show_config() {
  if (!raise_open(config_.data())) config_ = open_centred(new ConfigWindow(*services_, main_window_));
}

void GetMetarUi::show_editor() {
  if (!raise_open(editor_.data())) editor_ = open_centred(new MeteditWindow(*services_, main_window_));
}

}  // namespace sv
