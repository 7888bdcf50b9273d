#include "test_context.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace sv::test {

void TestContext::put(const QString& name, const QByteArray& bytes) const {
  const QString path = folder.path(name);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QString fixture(const QString& relative) { return qEnvironmentVariable("SV_TEST_DATA") + u'/' + relative; }

}  // namespace sv::test
