#pragma once
// What the Get METAR window, its configuration window and its URL list
// editor share, and what outlives them: the dial-up connection and its
// progress log, the desktop's browser, the transfer limits, the Get METAR
// window's logic (loaded or not) and the open list editor.
#include "wxfetch/connect_state_log.h"
#include "wxfetch/get_metar.h"
#include "wxfetch/http_fetcher.h"

#include <QPointer>

namespace sv {

class DialUp;
class MetEdit;
class UrlOpener;
struct Context;

class GetMetarServices {
 public:
  GetMetarServices(Context& ctx, DialUp& dial, UrlOpener& opener);
  ~GetMetarServices();

  Context& ctx;
  DialUp& dial;
  UrlOpener& opener;
  ConnectStateLog log;
  // How long a transfer may go without data, and the largest file taken.
  int transfer_timeout_ms = HttpFetcher::kTimeoutMs;
  qint64 size_cap = HttpFetcher::kSizeCap;
  // The URL list editor while it is open.
  QPointer<MetEdit> editor;

  // The Get METAR window's logic: loaded (its load steps run) when it is not.
  GetMetar& open_getmet();
  // The Get METAR window's logic while it is loaded, else nothing.
  GetMetar* getmet() { return getmet_.loaded() ? &getmet_ : nullptr; }

 private:
  GetMetar getmet_;
};

}  // namespace sv
