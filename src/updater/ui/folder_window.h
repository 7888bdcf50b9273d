#pragma once
// The installer's second window: the program folder the registry names, or
// one the user double-clicks in the folder list.
#include "updater/folder_choice.h"
#include "updater/ui/update_window.h"

class QComboBox;
class QListWidget;

namespace sv {

class Registry;

class FolderWindow final : public UpdateWindow {
 public:
  FolderWindow(const Registry& registry, const QString& start_dir);

  const FolderChoice& choice() const { return choice_; }
  // The folder list's path; a change takes the folder when it is an installation.
  void set_Dir1_path(const QString& dir);
  const QString& Dir1_path() const { return dir1_path_; }

  QLabel* Label3 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* NotLocated = nullptr;  // the file that could not be read, and why
  QComboBox* Drive1 = nullptr;
  QListWidget* Dir1 = nullptr;
  QPushButton* Command1 = nullptr;  // "Proceed"
  QPushButton* Command2 = nullptr;  // "Cancel"

 private:
  void fill_Dir1();
  void show_located();

  FolderChoice choice_;
  QString dir1_path_;
};

}  // namespace sv
