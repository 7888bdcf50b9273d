/*
 * Drives libcurl's multi interface from the Qt event loop. libcurl reports the sockets to watch
 * and its next timeout through two callbacks, which keep notifiers per socket and a single-shot
 * timer. Each notifier signal or timeout calls step, which hands the event to libcurl and passes
 * each finished transfer to on_done.
 */
#include "platform/transfer/curl_multi.h"

#include <QPointer>
#include <QSocketNotifier>

#include <algorithm>
#include <climits>

namespace sv {

CurlMulti::CurlMulti() {
  // Static, so global initialisation runs once per process, on the first CurlMulti made.
  static const CURLcode global = curl_global_init(CURL_GLOBAL_DEFAULT);
  (void)global;
  multi_ = curl_multi_init();
  curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &CurlMulti::socket_changed);
  curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
  curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &CurlMulti::timeout_changed);
  curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
  timer_.setSingleShot(true);
  // CURL_SOCKET_TIMEOUT with no events tells libcurl that only its timeout has passed.
  connect(&timer_, &QTimer::timeout, this, [this] { step(CURL_SOCKET_TIMEOUT, 0); });
}

CurlMulti::~CurlMulti() {
  // The cleanup closes the cached connections and lets their watches go.
  curl_multi_cleanup(multi_);
}

bool CurlMulti::add(CURL* easy) { return curl_multi_add_handle(multi_, easy) == CURLM_OK; }

void CurlMulti::remove(CURL* easy) { curl_multi_remove_handle(multi_, easy); }

int CurlMulti::socket_changed(CURL*, curl_socket_t socket, int what, void* self, void*) {
  static_cast<CurlMulti*>(self)->watch(socket, what);
  return 0;
}

// A negative timeout means no timer is wanted; longer ones are capped at INT_MAX milliseconds to
// fit QTimer's int.
int CurlMulti::timeout_changed(CURLM*, long timeout_ms, void* self) {
  QTimer& timer = static_cast<CurlMulti*>(self)->timer_;
  // libcurl may not be called back from here: a timeout of 0 runs from the event loop.
  if (timeout_ms < 0)
    timer.stop();
  else
    timer.start(static_cast<int>(std::min<long>(timeout_ms, INT_MAX)));
  return 0;
}

void CurlMulti::watch(curl_socket_t socket, int what) {
  if (what == CURL_POLL_REMOVE) {
    // A notifier may go while its own signal runs: Qt allows for that.
    watches_.erase(socket);
    return;
  }
  Watch& w = watches_[socket];
  const auto set = [this, socket](std::unique_ptr<QSocketNotifier>& notifier, QSocketNotifier::Type type, bool on) {
    // A notifier is made only when first needed, then switched on or off as libcurl's wishes
    // change, so a socket keeps at most one read and one write notifier.
    if (!notifier && !on) return;
    if (!notifier) {
      notifier = std::make_unique<QSocketNotifier>(socket, type);
      const int events = type == QSocketNotifier::Read ? CURL_CSELECT_IN : CURL_CSELECT_OUT;
      connect(notifier.get(), &QSocketNotifier::activated, this, [this, socket, events] { step(socket, events); });
    }
    notifier->setEnabled(on);
  };
  set(w.read, QSocketNotifier::Read, what == CURL_POLL_IN || what == CURL_POLL_INOUT);
  set(w.write, QSocketNotifier::Write, what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
}

void CurlMulti::step(curl_socket_t socket, int events) {
  int running = 0;
  curl_multi_socket_action(multi_, socket, events, &running);
  // on_step or on_done may destroy this object; the guard ends the loop then instead of reading
  // the freed multi handle.
  const QPointer<CurlMulti> alive(this);
  if (on_step) on_step();
  // A transfer removed meanwhile has no message left to read.
  while (alive) {
    int left = 0;
    const CURLMsg* message = curl_multi_info_read(multi_, &left);
    if (!message) break;
    // Messages other than done, or all of them when on_done is unset, are read and dropped.
    if (message->msg != CURLMSG_DONE || !on_done) continue;
    CURL* const easy = message->easy_handle;
    const CURLcode result = message->data.result;
    on_done(easy, result);
  }
}

}  // namespace sv
