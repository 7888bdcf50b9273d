#pragma once
// A small update folder and an installed program folder in a temporary
// place, for the installer's tests.
#include "shared/program_folder.h"
#include "test_context.h"
#include "updater/update_copy.h"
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

  // The folder's checklist as the folder was given it: the update replaces it.
  void give_checklist() const {
    write_file(in_prog(kGivenChecklistFile), checklist_digest(read_file(in_prog(kChecklistFile))));
  }

  // Every file of the program folder with its bytes.
  QMap<QString, QByteArray> prog_files() const {
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(prog).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot))
      files.insert(name, read_file(in_prog(name)));
    return files;
  }
};

// The program folder of the test tree once the update is in.
inline QMap<QString, QByteArray> installed_files(bool checklist_given = false) {
  UpdateTree tree;
  if (checklist_given) tree.give_checklist();
  copy_update_files(tree.from, tree.prog, kUpdateFiles);
  return tree.prog_files();
}

// How many steps (renames and kept names) an uninterrupted install of the test tree takes.
inline int steps_of_an_install(bool checklist_given = false) {
  UpdateTree tree;
  if (checklist_given) tree.give_checklist();
  int count = 0;
  const auto counted = [&count](FileStep step, const QString& from, const QString& to) {
    ++count;
    return take_step(step, from, to);
  };
  copy_update_files(tree.from, tree.prog, kUpdateFiles, counted);
  return count;
}

}  // namespace sv::test
