#include "updater/ui/folder_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>

#include "platform/ui/whole_frame.h"
#include "shared/twips.h"

namespace sv {

namespace {
constexpr int kFolderRole = Qt::UserRole;
}  // namespace

FolderWindow::FolderWindow(const Registry& registry, const QString& start_dir) : UpdateWindow(7050, 3510) {
  Label3 = add_label({}, {150, 75, 6795, 300}, true, true);
  // The line is as wide as the window: it takes a smaller size rather than lose its end.
  QLabel* hint = add_label({}, {180, 405, 7050 - 180 - 60, 330});
  hint->setWordWrap(false);
  fit_line(hint, QStringLiteral("Please browse to and *double click* your Skyvane 98 folder if it does not appear above."));
  Drive1 = new QComboBox(this);
  Drive1->setGeometry(px_rect(180, 660, 2730, 315));
  Dir1 = new QListWidget(this);
  Dir1->setGeometry(px_rect(180, 1020, 2730, 2340));
  Label2 = add_label(QStringLiteral("Skyvane 98 Located. Press proceed to continue."), {3405, 1350, 3945, 495}, true);
  // Where Label2 stands once a folder is located: why the registry's was not.
  NotLocated = add_label({}, {3405, 660, 3495, 1650});
  Command1 = add_button(QStringLiteral("Proceed"), {3945, 2415, 1215, 795}, true);
  Command2 = add_button(QStringLiteral("Cancel"), {5595, 2715, 1215, 495});

  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && volume.isReady()) Drive1->addItem(volume.rootPath());
  Drive1->setCurrentText(QStorageInfo(start_dir).rootPath());

  choice_.load(registry);
  Label3->setWordWrap(false);
  fit_line(Label3, choice_.folder_line());
  Label2->setVisible(choice_.located());
  NotLocated->setText(choice_.not_located_reason());
  NotLocated->setVisible(!choice_.located());
  Command1->setEnabled(choice_.located());

  dir1_path_ = QDir::cleanPath(start_dir);
  fill_Dir1();
  connect(Drive1, &QComboBox::activated, this, [this](int i) {
    const QString root = Drive1->itemText(i);
    if (QDir(root).isReadable()) set_Dir1_path(root);  // an unreadable drive leaves the list as it was
  });
  connect(Dir1, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { set_Dir1_path(item->data(kFolderRole).toString()); });
  keep_frames_whole(this);
}

void FolderWindow::set_Dir1_path(const QString& dir) {
  const QString path = QDir::cleanPath(dir);
  if (path == dir1_path_ || !QDir(path).exists()) return;
  dir1_path_ = path;
  fill_Dir1();
  if (choice_.choose(path)) {
    show_located();
    QApplication::beep();
  }
}

void FolderWindow::show_located() {
  Command1->setEnabled(true);
  NotLocated->setVisible(false);
  Label2->setVisible(true);
}

// The chain of folders down to the current one, then its subfolders, each
// indented by its depth, as a folder list shows them.
void FolderWindow::fill_Dir1() {
  Dir1->clear();
  QStringList chain;
  for (QDir d(dir1_path_);; ) {
    chain.prepend(d.absolutePath());
    if (d.isRoot() || !d.cdUp()) break;
  }
  auto add = [this](const QString& path, int depth, bool current) {
    const QString name = QDir(path).isRoot() ? path : QDir(path).dirName();
    auto* item = new QListWidgetItem(QString(depth, u' ') + name, Dir1);
    item->setData(kFolderRole, path);
    if (current) Dir1->setCurrentItem(item);
  };
  for (int i = 0; i < chain.size(); ++i) add(chain[i], i * 2, i == chain.size() - 1);
  const QDir current(dir1_path_);
  for (const QString& sub : current.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    add(current.filePath(sub), chain.size() * 2, false);
}

}  // namespace sv
