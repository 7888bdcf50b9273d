#pragma once
// A small update folder and an installed program folder in a temporary
// place, for the installer's tests.
#include "test_context.h"
#include "updater/update_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace sv::test {

struct UpdateTree {
  QTemporaryDir root;
  QString from = root.filePath("update");
  QString prog = root.filePath("prog");
  QString sim = root.filePath("sim");

  UpdateTree() {
    for (const QString& name : kUpdateFiles) write_file(QDir(from).filePath(name), "new " + name.toUtf8() + "\n");
    write_file(from + "/sv98.par", "UOM=U\r\nSwitchDist=5\r\nSmartSw=0\r\n");
    QFile::setPermissions(from + "/sv98", QFile::permissions(from + "/sv98") | QFile::ExeOwner);
    write_file(prog + "/sv98.par", "UOM=M\r\nSwitchDist=9\r\n");
    write_file(prog + "/check.txt", "My own checklist.\r\n");
    write_file(prog + "/sv98", "old program\n");
    write_file(sim + "/FLTSIM98.CFG", "[Main]\r\n");
    QDir().mkpath(sim + "/Gauges");
  }

  QString in_prog(const QString& name) const { return QDir(prog).filePath(name); }

  // Every file of the program folder with its bytes.
  QMap<QString, QByteArray> prog_files() const {
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(prog).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot))
      files.insert(name, read_file(in_prog(name)));
    return files;
  }
};

}  // namespace sv::test
