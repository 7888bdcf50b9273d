#include "wxfetch/http_fetcher.h"

#include "platform/transfer/curl_multi.h"
#include "platform/url_opener.h"

#include <QPointer>

namespace sv {

namespace {

bool is_redirect_status(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Why a reply of `status` gives no body, or nothing for 200.
QString status_refusal(int status, const QByteArray& phrase) {
  const QString answered =
      QStringLiteral("The server answered %1 %2").arg(status).arg(QString::fromLatin1(phrase)).trimmed();
  switch (status) {
    case 200:
      return {};
    case 204:
      return answered + QStringLiteral(": it had no file to send");
    case 206:
      return answered + QStringLiteral(": it sent only part of the file");
    case 304:
      return answered + QStringLiteral(": it sent no file, as if one were already here");
    default:
      return status >= 400 ? answered : answered + QStringLiteral(", not with the file");
  }
}

}  // namespace

// One request and the response it reads. libcurl calls its callbacks while it
// works: they only keep what arrives and decide on the head, and return 0 to
// stop a response that will not be taken.
class HttpFetcher::Request {
 public:
  Request(const QUrl& url, qint64 size_cap, QTimer& idle) : url(url), size_cap_(size_cap), idle_(idle) {}
  ~Request() {
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers_);
  }

  bool prepare(const QString& trusted_certificates) {
    easy = curl_easy_init();
    if (!easy) return false;
    headers_ = curl_slist_append(nullptr, "Accept-Encoding: identity");
    const QByteArray address = url.toEncoded();
    curl_easy_setopt(easy, CURLOPT_URL, address.constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_);
    // Straight to the server: proxies named in the environment are not used.
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error_);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Request::on_header);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Request::on_body);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (!trusted_certificates.isEmpty())
      curl_easy_setopt(easy, CURLOPT_CAINFO, trusted_certificates.toLocal8Bit().constData());
    return true;
  }

  // The reason a transfer that ended with `result` gives no body, or nothing.
  QString failure(CURLcode result) const {
    if (!refusal.isEmpty()) return refusal;
    if (result == CURLE_PARTIAL_FILE && length >= 0)
      return QStringLiteral("The transfer broke off after %1 of the file's %2 bytes").arg(body.size()).arg(length);
    if (result == CURLE_PARTIAL_FILE) return QStringLiteral("The transfer broke off before the end of the file");
    const QString detail = QString::fromLocal8Bit(error_[0] ? error_ : curl_easy_strerror(result));
    if (result == CURLE_RECV_ERROR || result == CURLE_HTTP2 || result == CURLE_HTTP2_STREAM ||
        result == CURLE_GOT_NOTHING)
      return QStringLiteral("The file did not arrive whole: %1").arg(detail);
    if (result == CURLE_COULDNT_CONNECT) {
      // libcurl's text does not tell a refusal from an unreachable address.
      long os_error = 0;
      curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &os_error);
      if (os_error != 0) return QStringLiteral("%1 (%2)").arg(detail, qt_error_string(int(os_error)));
    }
    if (result != CURLE_OK) return detail;
    if (!head_done_) return QStringLiteral("The server sent no reply");
    if (length >= 0 && body.size() != length)
      return QStringLiteral("The transfer broke off after %1 of the file's %2 bytes").arg(body.size()).arg(length);
    // Without a length or chunks an HTTP/1 body ends with the connection; over
    // TLS, one cut short can close without TLS's closing alert, which the
    // transfer takes for an end all the same.
    if (length < 0 && !chunked_ && version_.startsWith("HTTP/1") && url.scheme() == u"https")
      return QStringLiteral(
          "The server did not say how long the file is, so a transfer that broke off could not be "
          "told from a whole one");
    return {};
  }

  bool accepted() const { return head_done_ && refusal.isEmpty() && redirect.isEmpty(); }

  CURL* easy = nullptr;
  QUrl url;
  int status = 0;
  QByteArray content_type;
  qint64 length = -1;  // the Content-Length given, -1 without one
  QByteArray body;
  QString refusal;      // why the response is not taken
  QByteArray redirect;  // the Location of a redirect

 private:
  static size_t on_header(char* data, size_t size, size_t count, void* self) {
    const size_t n = size * count;
    return static_cast<Request*>(self)->header_line(QByteArray::fromRawData(data, qsizetype(n))) ? n : 0;
  }

  static size_t on_body(char* data, size_t size, size_t count, void* self) {
    const size_t n = size * count;
    return static_cast<Request*>(self)->take(data, qint64(n)) ? n : 0;
  }

  bool header_line(const QByteArray& raw) {
    idle_.start();
    // The fields are kept, and interim heads or trailers could come without end.
    head_bytes_ += raw.size();
    if (head_bytes_ > kHeadCap) {
      refusal = QStringLiteral("The server sent more than %1 KB of header lines").arg(kHeadCap / 1024);
      return false;
    }
    if (head_done_) return true;  // trailers after the body
    const QByteArray line = raw.trimmed();
    if (line.startsWith("HTTP/")) {
      // A new head: after a 1xx reply, the real one.
      const QList<QByteArray> parts = line.split(' ');
      version_ = parts.value(0);
      status = parts.value(1).toInt();
      phrase_ = line.mid(version_.size() + 1 + parts.value(1).size()).trimmed();
      fields_.clear();
      return true;
    }
    if (!line.isEmpty()) {
      const qsizetype colon = line.indexOf(':');
      if (colon > 0) fields_.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
      return true;
    }
    if (status < 200) return true;
    head_done_ = true;
    judge_head();
    return accepted();
  }

  // All values of a field, joined by commas as repeated fields read.
  QByteArray field(const QByteArray& name) const {
    QList<QByteArray> values;
    for (const auto& [key, value] : fields_)
      if (key == name) values.append(value);
    return values.join(", ");
  }

  void judge_head() {
    if (is_redirect_status(status) && !field("location").isEmpty()) {
      redirect = field("location");
      return;
    }
    refusal = status_refusal(status, phrase_);
    if (!refusal.isEmpty()) return;
    // Asked for plain: a compressed body could end early and still unpack to a text that looks whole.
    const QByteArray encoding = field("content-encoding").toLower();
    if (!encoding.isEmpty() && encoding != "identity") {
      refusal = QStringLiteral("The server sent the file compressed (%1), not plain as asked")
                    .arg(QString::fromLatin1(encoding));
      return;
    }
    const QByteArray transfer = field("transfer-encoding").toLower();
    if (!transfer.isEmpty() && transfer != "chunked") {
      refusal =
          QStringLiteral("The server sent the file coded (%1), not plain as asked").arg(QString::fromLatin1(transfer));
      return;
    }
    chunked_ = transfer == "chunked";
    if (!read_length()) return;
    if (length > size_cap_) {
      refusal = too_large_reason(size_cap_);
      return;
    }
    if (length > 0) body.reserve(length);
    content_type = field("content-type");
  }

  // Repeated lengths must agree.
  bool read_length() {
    const QByteArray given = field("content-length");
    if (given.isEmpty()) return true;
    for (const QByteArray& text : given.split(',')) {
      bool number = false;
      const qint64 value = text.trimmed().toLongLong(&number);
      if (!number || value < 0 || (length >= 0 && value != length)) {
        refusal = QStringLiteral("The server gave the file's length as \"%1\", which cannot be trusted")
                      .arg(QString::fromLatin1(given));
        return false;
      }
      length = value;
    }
    return true;
  }

  bool take(const char* data, qint64 n) {
    idle_.start();
    if (!accepted()) return false;
    if (body.size() + n > size_cap_) {
      refusal = too_large_reason(size_cap_);
      return false;
    }
    body.append(data, qsizetype(n));
    return true;
  }

  const qint64 size_cap_;
  QTimer& idle_;
  curl_slist* headers_ = nullptr;
  char error_[CURL_ERROR_SIZE] = {};
  QByteArray version_;  // of the status line: "HTTP/1.1", "HTTP/2"
  QByteArray phrase_;
  QList<std::pair<QByteArray, QByteArray>> fields_;
  qint64 head_bytes_ = 0;
  bool head_done_ = false;
  bool chunked_ = false;
};

QString too_large_reason(qint64 size_cap) {
  return QStringLiteral("The file is larger than %1 MB").arg(size_cap / (1024 * 1024));
}

HttpFetcher::HttpFetcher(QObject* parent) : QObject(parent), multi_(std::make_unique<CurlMulti>()) {
  multi_->on_step = [this] { on_step(); };
  multi_->on_done = [this](CURL* easy, CURLcode result) { on_done(easy, result); };
  idle_.setSingleShot(true);
  connect(&idle_, &QTimer::timeout, this,
          [this] { fail(QStringLiteral("No data arrived for %1 seconds").arg(timeout_ms_ / 1000.0)); });
}

HttpFetcher::~HttpFetcher() { release(); }

void HttpFetcher::set_limits(int timeout_ms, qint64 size_cap) {
  timeout_ms_ = timeout_ms;
  size_cap_ = size_cap;
}

bool HttpFetcher::start(const QString& address, QString* error) {
  cancel();
  const std::optional<QUrl> url = parse_web_url(address);
  if (!url) {
    if (error) *error = QStringLiteral("Only http and https addresses can be fetched");
    return false;
  }
  content_type_.clear();
  receiving_ = false;
  reported_ = 0;
  redirects_ = 0;
  return send(*url, error);
}

bool HttpFetcher::send(const QUrl& url, QString* error) {
  url_ = url;
  auto request = std::make_unique<Request>(url, size_cap_, idle_);
  if (!request->prepare(trusted_certificates_) || !multi_->add(request->easy)) {
    if (error) *error = QStringLiteral("The transfer could not be started");
    return false;
  }
  request_ = std::move(request);
  idle_.start(timeout_ms_);
  return true;
}

void HttpFetcher::cancel() { release(); }

void HttpFetcher::release() {
  idle_.stop();
  if (!request_) return;
  multi_->remove(request_->easy);
  request_.reset();
}

void HttpFetcher::fail(const QString& reason) {
  release();
  emit failed(reason);
}

// Tells what has arrived so far; a handler may end the transfer or this fetcher.
void HttpFetcher::on_step() {
  const Request* request = request_.get();
  if (!request || !request->accepted()) return;
  const QPointer<HttpFetcher> alive(this);
  if (!receiving_) {
    receiving_ = true;
    content_type_ = QString::fromLatin1(request->content_type);
    emit receiving();
    if (!alive || request_.get() != request) return;
  }
  if (request->body.size() > reported_) {
    reported_ = request->body.size();
    emit progress(reported_, request->length);
  }
}

void HttpFetcher::on_done(void* easy, int result) {
  if (!request_ || request_->easy != easy) return;
  if (!request_->redirect.isEmpty()) {
    const QUrl target = url_.resolved(QUrl::fromEncoded(request_->redirect));
    const std::optional<QUrl> next = parse_web_url(target.toString());
    release();
    if (!next)
      return fail(QStringLiteral("The server sent the transfer on to %1, which is no http or https address")
                      .arg(target.toString()));
    if (url_.scheme() == u"https" && next->scheme() == u"http")
      return fail(QStringLiteral("The server sent the transfer on from https to http, which is less safe"));
    if (++redirects_ > kMaxRedirects) return fail(QStringLiteral("The server sent the transfer on too many times"));
    QString error;
    if (!send(*next, &error)) fail(error);
    return;
  }
  if (const QString reason = request_->failure(static_cast<CURLcode>(result)); !reason.isEmpty()) return fail(reason);
  QByteArray body = std::move(request_->body);
  release();
  emit finished(body);
}

}  // namespace sv
