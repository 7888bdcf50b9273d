/*
 * Wires the progress log to the dial-up connection and loads the Get METAR logic only on its first
 * opening.
 */
#include "wxfetch/getmet_services.h"

#include "wxfetch/met_edit.h"

namespace sv {

GetMetarServices::GetMetarServices(Context& context, DialUp& dial_up, UrlOpener& url_opener)
    : ctx(context), dial(dial_up), opener(url_opener), getmet_(*this) {
  log.listen_to(dial);
}

GetMetarServices::~GetMetarServices() = default;

GetMetar& GetMetarServices::open_getmet() {
  if (!getmet_.loaded()) getmet_.Form_Load();
  return getmet_;
}

}  // namespace sv
