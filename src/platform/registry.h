#pragma once
// The per-user settings store of other programs (the outside flight planner's
// options, the update installer's entries): one INI file, sections named like
// "ProFlight98\ATC Options". It lives at $XDG_CONFIG_HOME/skyvane98/registry.ini
// (~/.config when the variable is unset); SKYVANE_REGISTRY names another file,
// so tests never touch the user's own. A missing file, section or key reads as
// empty text; a write keeps every other line as it was.
#include <QString>

namespace sv {

inline constexpr auto kRegistryVariable = "SKYVANE_REGISTRY";

// The file the registry reads and writes now (the variable is read at every call).
QString registry_path();

// A fault point for tests: the `nth` read of the registry from now on (1 the
// next) fails once, as a failing disk fails; 0 clears it.
void set_registry_read_fault(int nth);

class Registry {
 public:
  explicit Registry(QString path = registry_path());

  const QString& path() const { return path_; }

  // The value with blanks around it dropped; empty when anything is missing,
  // and when the file cannot be read (`error` then says why).
  QString value(const QString& section, const QString& key, QString* error = nullptr) const;
  // Sets one key, making the folder and the file when missing; the file is
  // replaced through a temporary file. False and a reason when that fails,
  // and when the file there cannot be read: its other keys are never lost.
  bool set_value(const QString& section, const QString& key, const QString& value, QString* error = nullptr);

 private:
  QString path_;
};

}  // namespace sv
