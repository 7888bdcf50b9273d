#pragma once
// A small web server on 127.0.0.1 (an ephemeral port) for tests and
// benchmarks: each path answers with a status, a content type, a body, a
// redirect, headers and part of the body and then nothing more or a reset, or
// a reply written byte for byte and ended by a close or a reset.
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <optional>

namespace sv::test {

class LoopbackHttp : public QObject {
  Q_OBJECT
 public:
  // How the connection ends after a raw reply: a close (its end of file),
  // or a reset that drops whatever was not yet sent.
  enum class Ending { Close, Reset };

  LoopbackHttp();

  void serve(const QString& path, const QByteArray& body, const QByteArray& type = "text/plain", int status = 200);
  void redirect(const QString& path, const QString& target);
  // Headers and the first `after` bytes of the body, then nothing more.
  void stall(const QString& path, const QByteArray& body, qint64 after);
  // A body sent under a Content-Encoding (its length is the bytes sent).
  void serve_encoded(const QString& path, const QByteArray& body, const QByteArray& encoding);
  // Headers without a length, the first `after` bytes of the body, then the
  // connection is reset (not closed).
  void reset(const QString& path, const QByteArray& body, qint64 after);
  // The whole body under two lengths: `shorter` first, then its own.
  void two_lengths(const QString& path, const QByteArray& body, qint64 shorter);
  // `reply` as it stands (status line, headers, framing and body), then `ending`.
  void raw(const QString& path, const QByteArray& reply, Ending ending = Ending::Close);
  QString url(const QString& path) const;
  int hits(const QString& path) const { return hits_.value(path); }
  // The head of the last request for the path (request line and headers).
  QByteArray request(const QString& path) const { return requests_.value(path); }

  // `text` gzip-compressed and cut in the middle of the stream: the header
  // and half the deflate data, never the stream's end.
  static QByteArray half_gzip(const QByteArray& text);
  // `body` in chunks of `size` bytes, then the last chunk.
  static QByteArray chunks(const QByteArray& body, qsizetype size);
  // A port on 127.0.0.1 where nothing listens.
  static quint16 closed_port();

 private:
  struct Response {
    int status = 200;
    QByteArray body;
    QByteArray content_type = "text/plain";
    QByteArray location;      // a redirect's target
    qint64 stall_after = -1;  // send this much of the body, then hold the connection open
    QByteArray encoding;      // the Content-Encoding sent, none when empty
    qint64 first_length = -1;  // a Content-Length sent before the true one
    std::optional<QByteArray> raw;  // the reply byte for byte
    Ending ending = Ending::Close;
  };
  // The path's response, new.
  Response& route(const QString& path);
  void answer(QTcpSocket* socket);

  QTcpServer server_;
  QHash<QString, Response> routes_;
  QHash<QString, int> hits_;
  QHash<QString, QByteArray> requests_;
  QList<QPointer<QTcpSocket>> held_;
};

}  // namespace sv::test
