/*
 * Builds the "Select Map" dialog's three equal buttons from a table and routes them to MapSelect.
 * Regular Map closes the dialog only when its command reports success, Map Planner closes it first
 * and then runs its command, and Cancel rejects. Every showing beeps before the dialog appears.
 */
#include "maps/ui/map_select_window.h"

#include "platform/fonts/shipped_fonts.h"
#include "shared/twips.h"

#include <QApplication>
#include <QPushButton>

namespace sv {

namespace {
struct ButtonPlace {
  const char* name;
  const char* caption;
  int left;  // twips; all at the top 420, 1215 x 495
};
constexpr ButtonPlace kButtons[] = {
    {"Command1", "Regular Map", 300}, {"Command2", "Map Planner", 1515}, {"Command3", "Cancel", 2730}};
}  // namespace

MapSelectWindow::MapSelectWindow(Context& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      select_(ctx) {
  setObjectName(QStringLiteral("MapSelect"));
  setWindowTitle(QStringLiteral("Select Map"));
  setFixedSize(px(4230), px(1455));
  setFont(window_font());
  // Three slots, one per kButtons entry, indexed the same way.
  std::array<QPushButton*, 3> buttons{};
  for (size_t i = 0; i < buttons.size(); ++i) {
    const ButtonPlace& b = kButtons[i];
    buttons[i] = new QPushButton(QLatin1String(b.caption), this);
    buttons[i]->setObjectName(QLatin1String(b.name));
    buttons[i]->setGeometry(px_rect(b.left, 420, 1215, 495));
    buttons[i]->setAutoDefault(false);
  }
  connect(buttons[0], &QPushButton::clicked, this, [this] {
    // When Command1_Click returns false the chooser stays open.
    if (select_.Command1_Click()) accept();
  });
  connect(buttons[1], &QPushButton::clicked, this, [this] {
    accept();  // the chooser goes before the planner shows
    select_.Command2_Click();
  });
  connect(buttons[2], &QPushButton::clicked, this, &QDialog::reject);
}

void MapSelectWindow::showEvent(QShowEvent* event) {
  QApplication::beep();
  QDialog::showEvent(event);
}

}  // namespace sv
