/*
 * Builds the MET-Edit window on its MetEdit form and passes the controls' actions to it. Each edit
 * in the text box sends the whole text to RichTextBox1_Change, and Save and Exit call the form,
 * while Copy and Paste work on the clipboard here. Closing asks the form first, unless the form
 * emitted closed itself, in which case closing_ lets closeEvent accept without asking again.
 */
#include "wxfetch/ui/metedit_window.h"

#include "platform/ui/whole_frame.h"
#include "shared/twips.h"
#include "wxfetch/ui/form_controls.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

namespace sv {

MeteditWindow::MeteditWindow(GetMetarServices& services, QWidget* parent)
    : FormWindow(services, parent, "Metedit", QStringLiteral("MET-Edit"), 6495, 6585, Qt::WindowMinimizeButtonHint) {
  connect(form_button(this, "Command1", QStringLiteral("Copy"), 120, 120, 735, 375), &QPushButton::clicked, this,
          &MeteditWindow::Command1_Click);
  connect(form_button(this, "Command2", QStringLiteral("Paste"), 960, 120, 735, 375), &QPushButton::clicked, this,
          &MeteditWindow::Command2_Click);
  connect(form_button(this, "Command3", QStringLiteral("Save"), 2400, 120, 735, 375), &QPushButton::clicked, this,
          [this] { form_.Command3_Click(); });
  connect(form_button(this, "Command4", QStringLiteral("Exit"), 5640, 6120, 735, 375), &QPushButton::clicked, this,
          [this] {
            // Exit closes only when Command4_Click returns true, and the close still goes through
            // closeEvent's call to form_.close().
            if (form_.Command4_Click()) close();
          });
  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("RichTextBox1"));
  text_->setGeometry(px_rect(120, 600, 6255, 5415));
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The text is set before textChanged is connected, so loading it reports no change to the form.
  text_->setPlainText(form_.text());
  connect(text_, &QPlainTextEdit::textChanged, this, [this] { form_.RichTextBox1_Change(text_->toPlainText()); });
  // The Get METAR window closing closes the editor once its question let it go.
  connect(&form_, &MetEdit::closed, this, [this] {
    // closing_ makes closeEvent accept without calling form_.close() a second time.
    closing_ = true;
    close();
  });
  keep_frames_whole(this);
}

void MeteditWindow::Command1_Click() {
  QString selected = text_->textCursor().selectedText();
  // selectedText gives line breaks as U+2029; they become newlines so the clipboard holds plain
  // lines.
  QGuiApplication::clipboard()->setText(selected.replace(QChar::ParagraphSeparator, u'\n'));
}

// The clipboard's text replaces the selection, even when it is empty.
void MeteditWindow::Command2_Click() {
  QTextCursor caret = text_->textCursor();
  caret.insertText(QGuiApplication::clipboard()->text());
  text_->setTextCursor(caret);
}

void MeteditWindow::closeEvent(QCloseEvent* event) {
  // form_.close() decides here: false keeps the window open.
  if (closing_ || form_.close())
    event->accept();
  else
    event->ignore();
}

}  // namespace sv
