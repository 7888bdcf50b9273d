#include "shared/ident_name.h"

namespace sv {

namespace {

// Where the identifier begins: the last "(" closed by a ")" with at most a
// type after it and nothing before it but the name; -1 when there is none.
qsizetype ident_start(const QString& name) {
  const qsizetype open = name.lastIndexOf(u'(');
  if (open <= 0) return -1;
  const qsizetype close = name.indexOf(u')', open);
  if (close < 0 || name.indexOf(u' ', close) >= 0) return -1;
  return open;
}

QString without_trailing_blanks(QString text) {
  while (text.endsWith(u' ')) text.chop(1);
  return text;
}

}  // namespace

QString fit_keeping_ident(const QString& name, const std::function<bool(const QString&)>& fits) {
  if (fits(name)) return name;
  const qsizetype open = ident_start(name);
  if (open < 0) return name;
  const QString ident = name.mid(open);
  for (qsizetype kept = open; kept >= 1; --kept) {
    const QString beginning = without_trailing_blanks(name.left(kept));
    if (beginning.isEmpty()) break;
    QString shown = beginning + u' ' + ident;
    if (fits(shown)) return shown;
  }
  return name;
}

}  // namespace sv
