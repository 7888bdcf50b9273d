#pragma once
// One web transfer at a time over http or https (HTTP/2 where the server
// offers it): the document at an address, fetched without blocking. Redirects
// are followed only where they keep the transfer as safe as it was (never from
// https to http, never to another scheme). The body is asked for plain, and
// only a reply of status 200 gives one. A transfer fails when the body comes
// compressed anyway, when no data has arrived for the timeout, when the body
// grows past the size cap or the header lines past theirs, and when its end
// was not seen as the protocol marks it: the length given reached, the last
// chunk, the end of the HTTP/2 stream, or else a close of the connection (a
// reset is no end).
#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace sv {

class CurlMulti;

class HttpFetcher : public QObject {
  Q_OBJECT
 public:
  static constexpr int kTimeoutMs = 60000;
  static constexpr qint64 kSizeCap = 32 * 1024 * 1024;
  static constexpr int kMaxRedirects = 20;
  // The header lines of one reply, interim heads and trailers included.
  static constexpr qint64 kHeadCap = 256 * 1024;

  explicit HttpFetcher(QObject* parent = nullptr);
  ~HttpFetcher() override;

  // How long a transfer may go without data, and the largest body taken.
  void set_limits(int timeout_ms, qint64 size_cap);
  // The certificates that vouch for https servers, a PEM file, in place of
  // the system's bundle: how a test trusts a server of its own.
  void set_trusted_certificates(const QString& pem_file) { trusted_certificates_ = pem_file; }

  // Starts fetching `address`, ending any transfer still running. False, with
  // the reason, and no signal when the address is not an absolute http or
  // https address.
  bool start(const QString& address, QString* error = nullptr);
  // Stops the transfer; no signal follows.
  void cancel();
  bool busy() const { return request_ != nullptr; }

  // The address the body came from, after redirects, and its content type.
  QUrl url() const { return url_; }
  QString content_type() const { return content_type_; }

 signals:
  // The response has begun to arrive.
  void receiving();
  // Bytes received so far, of `total` (-1 when not known).
  void progress(qint64 received, qint64 total);
  void failed(const QString& reason);
  void finished(const QByteArray& body);

 private:
  class Request;
  bool send(const QUrl& url, QString* error);
  void on_step();
  void on_done(void* easy, int result);
  void fail(const QString& reason);
  void release();

  std::unique_ptr<CurlMulti> multi_;
  std::unique_ptr<Request> request_;
  QTimer idle_;
  QUrl url_;
  QString content_type_;
  QString trusted_certificates_;
  int timeout_ms_ = kTimeoutMs;
  qint64 size_cap_ = kSizeCap;
  int redirects_ = 0;
  bool receiving_ = false;
  qint64 reported_ = 0;
};

// The reason given for a body past the size cap.
QString too_large_reason(qint64 size_cap);

}  // namespace sv
