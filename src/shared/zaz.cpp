/*
 * Holds the main window's texts, check values and three parallel route lists, and signals every
 * write. The lists are always edited together, so a row index names the same point in all three.
 * The selected index is shifted along with row removals so that it stays on its item.
 */
#include "shared/zaz.h"

namespace sv {

// Fields not set here start as empty strings, and checks other than upd_zaz start at 0.
Zaz::Zaz(QObject* parent) : QObject(parent) {
  // Design state of the window's controls.
  texts_[AltHld] = QStringLiteral("0");
  texts_[Speed] = QStringLiteral("0");
  texts_[Label16] = QStringLiteral("No");
  texts_[Label17] = QStringLiteral("No");
  texts_[Text5] = QStringLiteral("Yes");
  texts_[Text6] = QStringLiteral("No");
  texts_[Text8] = QStringLiteral("0");
  texts_[Label23] = QStringLiteral("Todays Weather...");
  checks_[upd_zaz] = 1;
}

void Zaz::set_text(Field f, const QString& value) {
  texts_[f] = value;
  emit textChanged(f);
}

void Zaz::set_check(Check c, int value) {
  checks_[c] = value;
  emit checkChanged(c);
}

void Zaz::set_lists(QStringList wayp, QStringList alt, QStringList spd) {
  wayp_ = std::move(wayp);
  alt_ = std::move(alt);
  spd_ = std::move(spd);
  selected_ = -1;
  emit listsChanged();
}

void Zaz::insert_row(int row, const QString& name, const QString& alt, const QString& spd) {
  wayp_.insert(row, name);
  alt_.insert(row, alt);
  spd_.insert(row, spd);
  emit listsChanged();
}

void Zaz::insert_rows(int row, const QStringList& names, const QStringList& alts, const QStringList& spds) {
  // For a row past the end, the first part is the whole list and the second is empty, so the new
  // rows are appended.
  wayp_ = wayp_.mid(0, row) + names + wayp_.mid(row);
  alt_ = alt_.mid(0, row) + alts + alt_.mid(row);
  spd_ = spd_.mid(0, row) + spds + spd_.mid(row);
  emit listsChanged();
}

void Zaz::replace_row(int row, const QString& name, const QString& alt, const QString& spd) {
  wayp_[row] = name;
  alt_[row] = alt;
  spd_[row] = spd;
  emit listsChanged();
}

void Zaz::remove_row(int row) {
  wayp_.removeAt(row);
  alt_.removeAt(row);
  spd_.removeAt(row);
  // With row 3 selected, removing row 1 moves the selection to 2, which is the same item.
  if (selected_ == row) selected_ = -1;
  else if (selected_ > row) --selected_;
  emit listsChanged();
}

void Zaz::set_alt_item(int row, const QString& alt) {
  alt_[row] = alt;
  emit listsChanged();
}

void Zaz::set_spd_item(int row, const QString& spd) {
  spd_[row] = spd;
  emit listsChanged();
}

void Zaz::select_row(int row) {
  // Any row out of range clears the selection, and so does every row when the lists are empty.
  // FoundWayp is written first, so its textChanged comes before selectionChanged.
  selected_ = row >= 0 && row < RouteRows() ? row : -1;
  if (selected_ >= 0) set_text(FoundWayp, wayp_[selected_]);
  emit selectionChanged();
}

ZazWatch::ZazWatch(Zaz& zaz, std::function<void(Zaz::Field)> changed)
    : connection_(QObject::connect(&zaz, &Zaz::textChanged, &zaz, std::move(changed))) {}

ZazWatch::~ZazWatch() { QObject::disconnect(connection_); }

}  // namespace sv
