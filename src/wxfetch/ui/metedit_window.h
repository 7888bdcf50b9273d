#pragma once
// The URL list editor "MET-Edit": a plain text editor of "metlist.txt" with
// Copy, Paste, Save and Exit, bound to MetEdit.
#include "wxfetch/met_edit.h"
#include "wxfetch/ui/form_window.h"

class QPlainTextEdit;

namespace sv {

class MeteditWindow : public FormWindow<MetEdit> {
  Q_OBJECT
 public:
  MeteditWindow(GetMetarServices& services, QWidget* parent = nullptr);

  MetEdit& editor() { return form_; }
  QPlainTextEdit* RichTextBox1() const { return text_; }

  void Command1_Click();  // "Copy"
  void Command2_Click();  // "Paste"

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QPlainTextEdit* text_ = nullptr;
  bool closing_ = false;
};

}  // namespace sv
