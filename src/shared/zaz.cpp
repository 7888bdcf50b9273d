#include "shared/zaz.h"

namespace sv {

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
  emit listsChanged();
}

}  // namespace sv
