#include "wxfetch/http_fetcher.h"

#include "platform/url_opener.h"

#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>

namespace sv {

namespace {

int status_of(const QNetworkReply* reply) { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

bool is_redirect(const QNetworkReply* reply) {
  const int status = status_of(reply);
  return status >= 300 && status < 400 && reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid();
}

// Content-Encoding other than identity. The body is asked for plain: a
// compressed one could end early and still decompress to a text that looks whole.
QByteArray compression_of(const QNetworkReply* reply) {
  const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
  return encoding == "identity" ? QByteArray() : encoding;
}

QString status_reason(const QNetworkReply* reply) {
  const QString phrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
  return QStringLiteral("The server answered %1 %2").arg(status_of(reply)).arg(phrase).trimmed();
}

// Why a body the transfer took as ended may not be whole, or nothing. Only
// its framing can tell: a connection reset half-way ends a body without a
// length just as a close at its end does.
QString unframed_reason(const QNetworkReply* reply, qint64 received) {
  if (reply->hasRawHeader("Content-Length")) {
    // Repeated headers arrive joined by commas; they must agree.
    const QByteArray given = reply->rawHeader("Content-Length");
    qint64 length = -1;
    for (const QByteArray& text : given.split(',')) {
      bool number = false;
      const qint64 value = text.trimmed().toLongLong(&number);
      if (!number || value < 0 || (length >= 0 && value != length))
        return QStringLiteral("The server gave the file's length as \"%1\", which cannot be trusted")
            .arg(QString::fromLatin1(given));
      length = value;
    }
    if (received != length)
      return QStringLiteral("The transfer broke off after %1 of the file's %2 bytes").arg(received).arg(length);
    return {};
  }
  if (reply->rawHeader("Transfer-Encoding").trimmed().toLower().endsWith("chunked")) return {};
  return QStringLiteral("The server did not say how long the file is, so a transfer that broke off could not be "
                        "told from a whole one");
}

}  // namespace

QString too_large_reason(qint64 size_cap) {
  return QStringLiteral("The file is larger than %1 MB").arg(size_cap / (1024 * 1024));
}

HttpFetcher::HttpFetcher(QObject* parent) : QObject(parent) {}

HttpFetcher::~HttpFetcher() { release_reply(); }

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
  url_ = *url;
  content_type_.clear();
  receiving_ = false;
  QNetworkRequest request(*url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setTransferTimeout(timeout_ms_);
  request.setRawHeader("Accept-Encoding", "identity");
  QNetworkReply* reply = manager_.get(request);
  reply_ = reply;
  connect(reply, &QNetworkReply::metaDataChanged, this, &HttpFetcher::on_meta_data);
  connect(reply, &QNetworkReply::readyRead, this, &HttpFetcher::on_ready_read);
  connect(reply, &QNetworkReply::finished, this, &HttpFetcher::on_finished);
  return true;
}

void HttpFetcher::cancel() {
  release_reply();
  body_ = QByteArray();
}

void HttpFetcher::release_reply() {
  if (!reply_) return;
  QNetworkReply* reply = reply_;
  reply_ = nullptr;
  disconnect(reply, nullptr, this, nullptr);
  if (reply->isRunning()) reply->abort();
  reply->deleteLater();
}

void HttpFetcher::fail(const QString& reason) {
  release_reply();
  body_ = QByteArray();
  emit failed(reason);
}

void HttpFetcher::on_meta_data() {
  // An error status ends the transfer on its own; its page is not kept.
  if (!reply_ || is_redirect(reply_) || status_of(reply_) >= 400) return;
  if (const QByteArray encoding = compression_of(reply_); !encoding.isEmpty())
    return fail(QStringLiteral("The server sent the file compressed (%1), not plain as asked").arg(QString::fromLatin1(encoding)));
  const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
  if (length.isValid() && length.toLongLong() > size_cap_) return fail(too_large_reason(size_cap_));
  if (length.isValid()) body_.reserve(length.toLongLong());
  url_ = reply_->url();
  content_type_ = reply_->header(QNetworkRequest::ContentTypeHeader).toString();
  if (!receiving_) {
    receiving_ = true;
    emit receiving();
  }
}

void HttpFetcher::on_ready_read() {
  if (!reply_) return;
  if (status_of(reply_) >= 400) {
    reply_->readAll();
    return;
  }
  if (!receiving_) on_meta_data();
  if (!reply_) return;
  // Read straight into the body, which was sized from the announced length.
  const qint64 available = reply_->bytesAvailable();
  if (available <= 0) return;
  const qsizetype had = body_.size();
  if (had + available > size_cap_) return fail(too_large_reason(size_cap_));
  body_.resize(had + available);
  const qint64 got = reply_->read(body_.data() + had, available);
  body_.resize(had + std::max<qint64>(got, 0));
  const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
  emit progress(body_.size(), length.isValid() ? length.toLongLong() : -1);
}

void HttpFetcher::on_finished() {
  if (!reply_) return;
  if (reply_->error() == QNetworkReply::OperationCanceledError)
    return fail(QStringLiteral("No data arrived for %1 seconds").arg(timeout_ms_ / 1000.0));
  if (status_of(reply_) >= 400) return fail(status_reason(reply_));
  if (reply_->error() != QNetworkReply::NoError) return fail(reply_->errorString());
  on_ready_read();
  if (!reply_) return;
  if (const QString reason = unframed_reason(reply_, body_.size()); !reason.isEmpty()) return fail(reason);
  QByteArray body = std::move(body_);
  body_ = QByteArray();
  release_reply();
  emit finished(body);
}

}  // namespace sv
