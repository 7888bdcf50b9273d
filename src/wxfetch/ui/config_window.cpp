/*
 * Builds the configuration window's controls at twip positions and wires each control's edits to
 * ConfigForm. The window copies the form's state back whenever the form signals changed. The
 * changed connection is made before Form_Load so the load's changes reach the controls. mirror
 * then runs once more for a load that signals nothing.
 */
#include "wxfetch/ui/config_window.h"

#include "platform/fonts/shipped_fonts.h"
#include "platform/ui/whole_frame.h"
#include "shared/twips.h"
#include "wxfetch/ui/form_controls.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace sv {

namespace {

// A one-letter box on the hint row, centred and bold on a grey background, for the Select-All and
// Copy letters.
QLineEdit* letter_box(QWidget* parent, const char* name, int left) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QLatin1String(name));
  box->setMaxLength(1);
  box->setAlignment(Qt::AlignCenter);
  box->setFont(window_font(13, true));
  box->setGeometry(px_rect(left, 3765, 285, 315));
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, QColor(224, 224, 224));
  box->setPalette(palette);
  return box;
}

}  // namespace

ConfigWindow::ConfigWindow(GetMetarServices& services, QWidget* parent)
    : FormWindow(services, parent, "Config", QLatin1String(kConfigCaption), 5595, 4215) {
  entries_ = new QListWidget(this);
  entries_->setObjectName(QStringLiteral("lstEntries"));
  entries_->setGeometry(px_rect(240, 120, 3855, 1620));
  connect(entries_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { form_.lstEntries_Click(entries_->row(item)); });
  QLabel* label1 = form_label(this, "Label1", {}, 240, 1920, 4935, 855, true);
  label1->setWordWrap(true);
  set_fitted_text(label1, QStringLiteral("Select a valid Windows Dial-Up connection. Get METAR will use this "
                                         "connection to retrieve the METAR data from the Internet."));
  check_ = new QCheckBox(this);
  check_->setObjectName(QStringLiteral("Check1"));
  check_->setGeometry(px_rect(240, 2685, 4935, 495));
  set_fitted_text(check_, QStringLiteral("Check this box if you prefer to dial your own Internet connection."));
  // The filter passes focus-in to Check1_GotFocus, which the check box has no signal for.
  check_->installEventFilter(this);
  connect(check_, &QCheckBox::toggled, this, [this](bool on) { form_.set_Check1(on); });
  QLabel* label2 = form_label(this, "Label2", {}, 180, 3225, 5295, 405);
  label2->setWordWrap(true);
  set_fitted_text(label2, QStringLiteral("Get METAR's browser pane saves the page's text itself; these letters for "
                                         "Select All and Copy are only kept in the configuration."));
  QLabel* label3 =
      form_label(this, "Label3", QStringLiteral("Ctlr +      to \"Select All\""), 315, 3795, 2400, 495, true);
  QLabel* label4 = form_label(this, "Label4", QStringLiteral("Ctlr +      to \"Copy\""), 3270, 3795, 1905, 495, true);
  // Their twips run past the client area (the window's count its border): they end at its bottom.
  for (QLabel* hint : {label3, label4}) hint->setGeometry(hint->geometry().intersected(rect()));
  text2_ = letter_box(this, "Text2", 855);
  text3_ = letter_box(this, "Text3", 3810);
  // textEdited fires only for typing, not for mirror's setText, so copying the form back never
  // writes to it again.
  connect(text2_, &QLineEdit::textEdited, this, [this](const QString& t) { form_.set_Text2(t); });
  connect(text3_, &QLineEdit::textEdited, this, [this](const QString& t) { form_.set_Text3(t); });
  connect(form_button(this, "Command1", QStringLiteral("Save"), 4215, 630, 1215, 495, true), &QPushButton::clicked,
          this, [this] {
            // The window closes only when Command1_Click reports success.
            if (form_.Command1_Click()) close();
          });
  connect(form_button(this, "Command2", QStringLiteral("Exit"), 4215, 1230, 1215, 495, true), &QPushButton::clicked,
          this, &QWidget::close);

  connect(&form_, &ConfigForm::changed, this, &ConfigWindow::mirror);
  form_.Form_Load();
  mirror();
  keep_frames_whole(this);
}

bool ConfigWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == check_ && event->type() == QEvent::FocusIn) form_.Check1_GotFocus();
  // The event is not consumed, so the check box still takes focus.
  return QWidget::eventFilter(watched, event);
}

void ConfigWindow::mirror() {
  QStringList shown;
  for (int i = 0; i < entries_->count(); ++i) shown.append(entries_->item(i)->text());
  // The list is rebuilt only when its texts differ from the form's, so an unchanged list keeps its
  // items.
  if (shown != form_.lstEntries()) {
    entries_->clear();
    entries_->addItems(form_.lstEntries());
  }
  entries_->setCurrentRow(form_.ListIndex());
  // setCurrentRow with a negative index may leave a selection, so it is cleared explicitly.
  if (form_.ListIndex() < 0) entries_->clearSelection();
  // Without the blocker, setChecked would emit toggled and call set_Check1 with the value just
  // read from the form.
  const QSignalBlocker quiet(check_);
  check_->setChecked(form_.Check1());
  // Texts are compared first because setText moves the cursor, which would disturb typing.
  if (text2_->text() != form_.Text2()) text2_->setText(form_.Text2());
  if (text3_->text() != form_.Text3()) text3_->setText(form_.Text3());
}

}  // namespace sv
