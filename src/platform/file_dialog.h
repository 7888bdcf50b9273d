#pragma once
// The file dialog, as the logic asks for it: a file to open or a name to save
// under, in a starting folder, with the system's filter text
// ("Flight Plan (*.fpl)|*.fpl|SID File (*.sid)|*.sid"). The windows show a
// real dialog; tests and the headless driver answer from a queue.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace sv {

class FileDialog {
 public:
  virtual ~FileDialog() = default;
  // The chosen path; nothing when the user cancels.
  virtual std::optional<QString> open_file(const QString& folder, const QString& filter) = 0;
  virtual std::optional<QString> save_file(const QString& folder, const QString& filter) = 0;
};

// Records every request and answers from a queue (Cancel once it is empty).
class ScriptedFileDialog final : public FileDialog {
 public:
  struct Asked {
    bool save;
    QString folder, filter;
  };
  std::optional<QString> open_file(const QString& folder, const QString& filter) override {
    return answer(false, folder, filter);
  }
  std::optional<QString> save_file(const QString& folder, const QString& filter) override {
    return answer(true, folder, filter);
  }
  QStringList answers;  // an empty text answers Cancel
  QList<Asked> asked;

 private:
  std::optional<QString> answer(bool save, const QString& folder, const QString& filter) {
    asked.append({save, folder, filter});
    if (answers.isEmpty()) return std::nullopt;
    const QString a = answers.takeFirst();
    if (a.isEmpty()) return std::nullopt;
    return a;
  }
};

}  // namespace sv
