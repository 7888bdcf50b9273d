/*
 * Serves canned HTTP replies on a loopback port chosen by the system, so tests can fetch from a
 * server they control. Setup calls such as serve, redirect, stall, reset and raw each store one
 * Response per path in routes_. answer gathers a connection's bytes until the header ends, counts
 * the hit, keeps the request head, and writes either the stored raw bytes or a built reply.
 * Unknown paths get a 404. Stalled connections stay open in held_ after part of the body.
 */
#include "loopback_http.h"

#include <QTimer>

#include <sys/socket.h>

namespace sv::test {

namespace {

// Once what was written has gone out, the connection goes with a reset: a
// close that discards anything unsent.
void reset_once_sent(QTcpSocket* socket) {
  // The flush and the short delay let the written bytes leave before the abort.
  socket->flush();
  QTimer::singleShot(50, socket, [socket] {
    // Lingering on with a zero timeout makes the close send a reset instead of an orderly
    // shutdown.
    const linger at_once{1, 0};
    ::setsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &at_once, sizeof at_once);
    socket->abort();
  });
}

}  // namespace

LoopbackHttp::LoopbackHttp() {
  // Port 0 lets the system pick a free port, which url reads back.
  server_.listen(QHostAddress::LocalHost, 0);
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      // Parenting each socket to the server keeps it from outliving it; sockets that disconnect
      // delete themselves first.
      socket->setParent(this);
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
}

QString LoopbackHttp::url(const QString& path) const {
  return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

// Assigning a fresh Response drops anything set earlier for the path, so the last setup call wins.
LoopbackHttp::Response& LoopbackHttp::route(const QString& path) { return routes_[path] = Response(); }

void LoopbackHttp::serve(const QString& path, const QByteArray& body, const QByteArray& type, int status) {
  Response& r = route(path);
  r.status = status;
  r.body = body;
  r.content_type = type;
}

void LoopbackHttp::redirect(const QString& path, const QString& target) {
  Response& r = route(path);
  r.status = 302;
  r.location = target.toLatin1();
}

void LoopbackHttp::stall(const QString& path, const QByteArray& body, qint64 after) {
  Response& r = route(path);
  r.body = body;
  r.stall_after = after;
}

void LoopbackHttp::serve_encoded(const QString& path, const QByteArray& body, const QByteArray& encoding) {
  Response& r = route(path);
  r.body = body;
  r.encoding = encoding;
}

void LoopbackHttp::reset(const QString& path, const QByteArray& body, qint64 after) {
  // No Content-Length is sent, only the first `after` bytes of the body, and then the connection
  // is reset.
  raw(path, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n" + body.left(after),
      Ending::Reset);
}

void LoopbackHttp::two_lengths(const QString& path, const QByteArray& body, qint64 shorter) {
  Response& r = route(path);
  r.body = body;
  // The reply then carries two Content-Length headers, the shorter first.
  r.first_length = shorter;
}

void LoopbackHttp::raw(const QString& path, const QByteArray& reply, Ending ending) {
  Response& r = route(path);
  r.raw = reply;
  r.ending = ending;
}

// E.g. 10 bytes with size 4 give chunks of 4, 4 and 2, each size in hex, ending with a zero-length
// chunk.
QByteArray LoopbackHttp::chunks(const QByteArray& body, qsizetype size) {
  QByteArray out;
  for (qsizetype at = 0; at < body.size(); at += size) {
    const QByteArray piece = body.mid(at, size);
    out += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
  }
  return out + "0\r\n\r\n";
}

QByteArray LoopbackHttp::half_gzip(const QByteArray& text) {
  // qCompress puts a 4-byte length before the zlib stream, and that length is dropped first.
  const QByteArray zlib = qCompress(text).mid(4);  // a 2-byte header, deflate data, a 4-byte sum
  const QByteArray deflate = zlib.mid(2, zlib.size() - 6);
  // A fixed gzip header followed by only half the deflate data gives a stream that ends too early.
  return QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10) + deflate.left(deflate.size() / 2);
}

// The port was free when the probe closed, so a connection to it is expected to be refused.
quint16 LoopbackHttp::closed_port() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return port;
}

void LoopbackHttp::answer(QTcpSocket* socket) {
  // Bytes may come in several reads; they pile up in a socket property until the blank line ending
  // the header arrives.
  QByteArray request = socket->property("request").toByteArray() + socket->readAll();
  socket->setProperty("request", request);
  if (!request.contains("\r\n\r\n")) return;
  // The path is the second space-separated word of the request line.
  const QString path = QString::fromLatin1(request.split(' ').value(1));
  hits_[path] += 1;
  requests_[path] = request.left(request.indexOf("\r\n\r\n"));
  Response missing;
  missing.status = 404;
  missing.body = "not here";
  const Response r = routes_.value(path, missing);
  if (r.raw) {
    socket->write(*r.raw);
    if (r.ending == Ending::Reset)
      reset_once_sent(socket);
    else
      socket->disconnectFromHost();
    return;
  }
  // The reason phrase depends only on the code: below 400 reads OK, anything else Failed.
  QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + (r.status < 400 ? " OK" : " Failed") + "\r\n";
  head += "Content-Type: " + r.content_type + "\r\n";
  if (r.first_length >= 0) head += "Content-Length: " + QByteArray::number(r.first_length) + "\r\n";
  head += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
  if (!r.location.isEmpty()) head += "Location: " + r.location + "\r\n";
  if (!r.encoding.isEmpty()) head += "Content-Encoding: " + r.encoding + "\r\n";
  head += "Connection: close\r\n\r\n";
  socket->write(head);
  // A stalled reply sends the head and part of the body, then holds the socket open with no
  // disconnect.
  if (r.stall_after >= 0) {
    socket->write(r.body.left(r.stall_after));
    held_.append(socket);
    return;
  }
  socket->write(r.body);
  socket->disconnectFromHost();
}

}  // namespace sv::test
