/*
 * Builds the five read-out strings from the main window's Zaz texts, giving nothing while the
 * active point text is empty.
 */
#include "efis/efis_readouts.h"

#include "shared/zaz.h"

namespace sv {

namespace {
constexpr int kNameLength = 11;
// Pads with leading zeros to two characters: "7" gives "07", "" gives "00"; longer texts stay as
// they are.
QString two_digits(const QString& text) { return text.rightJustified(2, u'0'); }
}  // namespace

std::optional<EfisReadouts> efis_readouts(const Zaz& zaz) {
  const QString& active = zaz.text(Zaz::FWAYP);
  if (active.isEmpty()) return std::nullopt;
  EfisReadouts r;
  r.WName = active.left(kNameLength);
  r.DIR = QStringLiteral("H:") + zaz.text(Zaz::Hdg);
  r.DSt = QStringLiteral("NM:") + zaz.text(Zaz::Dist);
  r.gs = QStringLiteral("GS:") + zaz.text(Zaz::TAS);
  // Only an empty hours text gives N/A; minutes are padded even when empty.
  r.ete = zaz.text(Zaz::HRS).isEmpty()
              ? QStringLiteral("ETA: N/A")
              : QStringLiteral("ETA: %1:%2").arg(two_digits(zaz.text(Zaz::HRS)), two_digits(zaz.text(Zaz::MIN)));
  return r;
}

}  // namespace sv
