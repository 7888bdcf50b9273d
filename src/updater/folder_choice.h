#pragma once
// The choice of the program folder: the one the registry names, or one the
// user browses to. "Proceed" opens once a folder with a settings file is known,
// or one where an interrupted update's journal waits to be put right.
#include <QString>

namespace sv {

class Registry;

inline constexpr auto kNotLocated = "Skyvane 98 not located.";

class FolderChoice {
 public:
  // Fills the folder line from the registry.
  void load(const Registry& registry);
  // A folder of the folder list became current: taken when it holds a
  // settings file or an interrupted update (true: the window beeps), else
  // nothing changes.
  bool choose(const QString& dir);

  const QString& ProgDir() const { return prog_dir_; }
  const QString& folder_line() const { return label3_; }  // Label3
  bool located() const { return located_; }              // Label2 shown, Proceed enabled
  // Why no folder is taken: the file that could not be read (the registry,
  // or the settings file of the folder it names or of the last one chosen)
  // and why, or that the registry names no folder. Empty once one is taken.
  const QString& not_located_reason() const { return reason_; }

 private:
  QString prog_dir_;
  QString label3_;
  QString reason_;
  bool located_ = false;
};

}  // namespace sv
