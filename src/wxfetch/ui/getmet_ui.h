#pragma once
// The Get METAR windows of the program: the Get METAR window that the main
// window's "Internet Download" opens (hook Command26) and closes at the end
// (hook close_getmet), and the configuration window and URL list editor it
// opens, one of each at a time. It owns the dial-up connection and the
// browser opener they share; by default the system's network and the
// desktop's browser.
#include "platform/dial_up.h"
#include "platform/url_opener.h"
#include "wxfetch/getmet_services.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QWidget;

namespace sv {

class ConfigWindow;
class GetmetWindow;
class MeteditWindow;

class GetMetarUi : public QObject {
  Q_OBJECT
 public:
  GetMetarUi(Context& ctx, QWidget* main_window, std::unique_ptr<DialUp> dial = nullptr,
             std::unique_ptr<UrlOpener> opener = nullptr);
  ~GetMetarUi() override;

  GetMetarServices& services() { return *services_; }
  // Shows the Get METAR window, loading it first when it is not loaded, and
  // puts the focus into its URL box.
  void show_getmet();
  void close_getmet();
  void show_config();
  void show_editor();

  GetmetWindow* getmet_window() const;
  ConfigWindow* config_window() const;
  MeteditWindow* editor_window() const;

 private:
  Context& ctx_;
  QWidget* main_window_;
  std::unique_ptr<DialUp> dial_;
  std::unique_ptr<UrlOpener> opener_;
  std::unique_ptr<GetMetarServices> services_;
  QPointer<GetmetWindow> getmet_;
  QPointer<ConfigWindow> config_;
  QPointer<MeteditWindow> editor_;
};

}  // namespace sv
