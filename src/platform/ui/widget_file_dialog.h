#pragma once
// File dialogs shown as real modal windows.
#include "platform/file_dialog.h"

class QWidget;

namespace sv {

class WidgetFileDialog final : public FileDialog {
 public:
  // The window the dialogs are shown over when no window is in use.
  void set_parent(QWidget* parent) { parent_ = parent; }
  std::optional<QString> open_file(const QString& folder, const QString& filter) override;
  std::optional<QString> save_file(const QString& folder, const QString& filter) override;

 private:
  std::optional<QString> ask(bool save, const QString& folder, const QString& filter);
  QWidget* parent_ = nullptr;
};

}  // namespace sv
