#pragma once
// The logic of the URL list editor "MET-Edit": the text of "metlist.txt", the
// unsaved-changes flag (the hidden Label1, "0" clean, "1" changed), Save,
// which rewrites the file and refills the Get METAR list, and the question
// "Save?" whenever the editor is left with unsaved changes.
#include <QObject>
#include <QString>

namespace sv {

class GetMetarServices;

inline constexpr auto kListNotSavedQuestion = "METAR list data not saved. Do you want to save now?";

class MetEdit : public QObject {
  Q_OBJECT
 public:
  // Loads "metlist.txt" (empty when it cannot be read), clean; the open editor
  // of `services` from now on.
  explicit MetEdit(GetMetarServices& services, QObject* parent = nullptr);

  const QString& text() const { return text_; }
  const QString& Label1() const { return flag_; }
  bool changed() const { return flag_ == u"1"; }

  // Any change of the text: typing, Paste.
  void RichTextBox1_Change(const QString& text);
  // Save: false (flag and list untouched, after a message) when the file cannot be written.
  bool Command3_Click();
  // Exit; true when the editor is to close.
  bool Command4_Click();
  // The close check of every closing; true when the window may close.
  bool Form_Unload();
  // Closing, however it comes (the close box, Exit, the Get METAR window
  // closing): the close check, then closed(); false when the editor stays.
  bool close();

 signals:
  void closed();

 private:
  bool save_file();
  // The question; true when the editor may close (after a save for Yes).
  bool ask_to_save();

  GetMetarServices& services_;
  QString text_;
  QString flag_ = QStringLiteral("0");
};

}  // namespace sv
