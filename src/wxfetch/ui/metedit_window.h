#pragma once
// The URL list editor "MET-Edit": a plain text editor of "metlist.txt" with
// Copy, Paste, Save and Exit, bound to MetEdit.
#include "wxfetch/met_edit.h"

#include <QWidget>

class QPlainTextEdit;

namespace sv {

class MeteditWindow : public QWidget {
  Q_OBJECT
 public:
  MeteditWindow(GetMetarServices& services, QWidget* parent = nullptr);

  MetEdit& editor() { return editor_; }
  QPlainTextEdit* RichTextBox1() const { return text_; }

  void Command1_Click();  // "Copy"
  void Command2_Click();  // "Paste"

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  MetEdit editor_;
  QPlainTextEdit* text_ = nullptr;
  bool closing_ = false;
};

}  // namespace sv
