#pragma once
// Web servers over TLS on 127.0.0.1 for tests: a python3 process of the
// test's own (tls_server.py, on Debian's python3-h2) with a certificate it
// makes for 127.0.0.1 at start. Its replies carry the body given, without a
// length. The HTTP/2 server ends the stream after it at "/whole", resets the
// stream half-way at "/cut" and sends "/redirect?to=ADDRESS" on to ADDRESS;
// the HTTP/1.0 server sends it whole and closes the connection without TLS's
// closing alert.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace sv::test {

class TlsServer {
 public:
  explicit TlsServer(const QByteArray& body);
  ~TlsServer();

  // Empty once the servers listen; else why they do not.
  QString error() const { return error_; }
  // The PEM file of the servers' certificate, for a client to trust.
  QString certificate() const { return dir_.filePath(QStringLiteral("cert.pem")); }
  QString h2_url(const QString& path) const { return url(h2_port_, path); }
  QString http10_url(const QString& path) const { return url(http10_port_, path); }

 private:
  static QString url(quint16 port, const QString& path);

  QTemporaryDir dir_;
  QProcess process_;
  quint16 h2_port_ = 0, http10_port_ = 0;
  QString error_;
};

}  // namespace sv::test
