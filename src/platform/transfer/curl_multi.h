#pragma once
// libcurl's multi interface run by the Qt event loop: the sockets libcurl
// watches become socket notifiers and its timeout a single-shot timer, so
// transfers move on a step at a time between events, with no thread of ours
// and no blocking wait. Nothing is reported from inside libcurl: after each
// step `on_step` runs, then `on_done` for each transfer that ended; both may
// add or remove transfers, or end this object.
#include <curl/curl.h>

#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;

namespace sv {

class CurlMulti : public QObject {
 public:
  CurlMulti();
  ~CurlMulti() override;

  // False when libcurl does not take the transfer.
  bool add(CURL* easy);
  // Takes the transfer out, whether it ended or not; no callback follows for it.
  void remove(CURL* easy);

  std::function<void()> on_step;
  std::function<void(CURL* easy, CURLcode result)> on_done;

 private:
  struct Watch {
    std::unique_ptr<QSocketNotifier> read, write;
  };
  static int socket_changed(CURL* easy, curl_socket_t socket, int what, void* self, void* socket_data);
  static int timeout_changed(CURLM* multi, long timeout_ms, void* self);
  void watch(curl_socket_t socket, int what);
  void step(curl_socket_t socket, int events);

  CURLM* multi_;
  QTimer timer_;
  std::map<curl_socket_t, Watch> watches_;
};

}  // namespace sv
