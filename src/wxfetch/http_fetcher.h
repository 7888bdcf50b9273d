#pragma once
// One web transfer at a time over http or https: the document at an address,
// fetched without blocking. Redirects are followed only where they keep the
// transfer as safe as it was (never from https to http, never to another
// scheme). The body is asked for plain. A transfer fails when its status is
// 400 or more, when the body comes compressed anyway, when no data has arrived
// for the timeout, or when the body grows past the size cap. A body counts
// as whole only by its framing: the one length given, or chunks.
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

class QNetworkReply;

namespace sv {

class HttpFetcher : public QObject {
  Q_OBJECT
 public:
  static constexpr int kTimeoutMs = 60000;
  static constexpr qint64 kSizeCap = 32 * 1024 * 1024;

  explicit HttpFetcher(QObject* parent = nullptr);
  ~HttpFetcher() override;

  // How long a transfer may go without data, and the largest body taken.
  void set_limits(int timeout_ms, qint64 size_cap);

  // Starts fetching `address`, ending any transfer still running. False, with
  // the reason, and no signal when the address is not an absolute http or
  // https address.
  bool start(const QString& address, QString* error = nullptr);
  // Stops the transfer; no signal follows.
  void cancel();
  bool busy() const { return reply_ != nullptr; }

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
  void on_meta_data();
  void on_ready_read();
  void on_finished();
  void fail(const QString& reason);
  void release_reply();

  QNetworkAccessManager manager_;
  QNetworkReply* reply_ = nullptr;
  QByteArray body_;
  QUrl url_;
  QString content_type_;
  int timeout_ms_ = kTimeoutMs;
  qint64 size_cap_ = kSizeCap;
  bool receiving_ = false;
};

// The reason given for a body past the size cap.
QString too_large_reason(qint64 size_cap);

}  // namespace sv
