/*
 * Sets up TestContext and the file helpers that tests share: the registry path goes into the
 * process environment, and files are written and read through QFile, with their folders made on
 * demand.
 */
#include "test_context.h"

#include "platform/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace sv::test {

QString use_test_registry(const QString& dir) {
  const QString path = dir + QStringLiteral("/registry.ini");
  // Set for the whole process, so each new context overwrites it.
  qputenv(kRegistryVariable, QFile::encodeName(path));
  return path;
}

TestContext::TestContext() {
  // A new folder's start: no settings file yet, so saves write one.
  state.parms_writable = true;
  hooks.tune_radio = [this](double frequency, int radio, double course) { tuner.tune(frequency, radio, course); };
}

void TestContext::put(const QString& name, const QByteArray& bytes) const { write_file(folder.path(name), bytes); }

QString write_file(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  // An open failure is silent; the path is returned either way, and the test finds out when it
  // reads the file.
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
  return path;
}

QByteArray read_file(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

AtcDialogue established_atc(int16_t state, int16_t vector_ticks) {
  AtcDialogue atc;
  atc.AtcState = state;
  atc.AtcEstablished = 1;
  atc.AtcWasEstablished = 1;
  atc.AtcVectorTicks = vector_ticks;
  return atc;
}

QString fixture(const QString& relative) { return qEnvironmentVariable("SV_TEST_DATA") + u'/' + relative; }

}  // namespace sv::test
