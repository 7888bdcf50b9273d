#include "tls_server.h"

#include <QFile>

namespace sv::test {

TlsServer::TlsServer(const QByteArray& body) {
  QFile body_file(dir_.filePath(QStringLiteral("body")));
  if (!body_file.open(QIODevice::WriteOnly) || body_file.write(body) != body.size()) {
    error_ = QStringLiteral("the body could not be written");
    return;
  }
  body_file.close();
  // The system's python3, for which Debian installs python3-h2.
  process_.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(SV_TLS_SERVER), dir_.path(), body_file.fileName()});
  // Its first line names the ports, once the certificate is made and both listen.
  while (!process_.canReadLine() && process_.waitForReadyRead(20000)) {
  }
  const QList<QByteArray> ports = process_.readLine().simplified().split(' ');
  h2_port_ = ports.value(0).toUShort();
  http10_port_ = ports.value(1).toUShort();
  if (h2_port_ == 0 || http10_port_ == 0)
    error_ = QStringLiteral("the TLS servers did not start: %1 %2")
                 .arg(process_.errorString(), QString::fromLocal8Bit(process_.readAllStandardError()));
}

TlsServer::~TlsServer() {
  // The servers end when their input closes.
  process_.closeWriteChannel();
  if (!process_.waitForFinished(5000)) process_.kill();
  process_.waitForFinished(5000);
}

QString TlsServer::url(quint16 port, const QString& path) {
  return QStringLiteral("https://127.0.0.1:%1%2").arg(port).arg(path);
}

}  // namespace sv::test
