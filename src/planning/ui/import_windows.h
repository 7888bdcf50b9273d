#pragma once
// The import windows: the chooser "Import" and the two import windows
// "Import Navigational Beacons" (ImportNav) and "Import Airports" (ImportApt).
// All modeless; none closes itself.
#include "planning/navaid_import.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace sv {

struct Context;

class ImportFileWindow : public QWidget {
  Q_OBJECT
 public:
  ImportFileWindow(Context& ctx, ImportKind kind, QWidget* parent = nullptr);

  QLineEdit* ImpFile() const { return imp_file_; }
  QPushButton* import_button() const { return command2_; }  // Command2 "Import"
  // "Select File": the chosen file goes into ImpFile.
  void Command1_Click();
  // Runs the import of the file in ImpFile and shows the counts.
  void Command2_Click();

 private:
  Context& ctx_;
  ImportKind kind_;
  QLineEdit* imp_file_ = nullptr;
  QPushButton* command2_ = nullptr;
};

class ImportChooser : public QWidget {
  Q_OBJECT
 public:
  explicit ImportChooser(Context& ctx, QWidget* parent = nullptr);

 private:
  void show_import(ImportKind kind);
  Context& ctx_;
};

}  // namespace sv
