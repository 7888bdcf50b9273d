/*
 * Drives the pane's loads. navigate, follow, back and forward all go through load, which records
 * the pending address and the kind of move and then starts the fetcher. If the fetch finishes, the
 * fetcher's body fills the document and the pane arrives at the fetcher's URL. If the start or the
 * fetch fails, an error page is written and the pane arrives at the pending address. arrive then
 * moves entries between the back and forward lists according to the recorded move, so move_ must
 * be set before each fetch starts.
 */
#include "wxfetch/browser_pane.h"

#include "platform/url_opener.h"

namespace sv {

BrowserPane::BrowserPane(QObject* parent) : QObject(parent) {
  connect(&fetcher_, &HttpFetcher::finished, this, [this](const QByteArray& body) {
    fill_page(document_, body, fetcher_.content_type());
    page_ok_ = true;
    // The address recorded is the fetcher's URL, not pending_.
    arrive(fetcher_.url().toString());
  });
  connect(&fetcher_, &HttpFetcher::failed, this, [this](const QString& reason) { show_error(pending_, reason); });
}

void BrowserPane::navigate(const QString& address) { load(address, Move::Open); }

void BrowserPane::follow(const QUrl& link) {
  // A relative link resolves against the current location. Links of any other scheme are dropped
  // without a message.
  const QUrl target = QUrl(location_).resolved(link);
  if (target.scheme() == u"http" || target.scheme() == u"https") navigate(target.toString());
}

void BrowserPane::back() {
  // The target stays in back_ until arrive removes it, so a second Back before the load ends
  // requests the same address again.
  if (!back_.isEmpty()) load(back_.last(), Move::Back);
}

void BrowserPane::forward() {
  if (!forward_.isEmpty()) load(forward_.last(), Move::Forward);
}

void BrowserPane::stop() {
  if (!fetcher_.busy()) return;
  fetcher_.cancel();
  // DownloadComplete is emitted without arrive, so the location and the history stay as they were.
  emit DownloadComplete();
}

void BrowserPane::reset() {
  fetcher_.cancel();
  document_.clear();
  location_.clear();
  page_ok_ = false;
  back_.clear();
  forward_.clear();
}

QString BrowserPane::text() const { return page_ok_ ? document_.toPlainText() : QString(); }

QList<QUrl> BrowserPane::links() const { return page_ok_ ? page_links(document_, QUrl(location_)) : QList<QUrl>(); }

void BrowserPane::load(const QString& address, Move move) {
  pending_ = address;
  move_ = move;
  emit DownloadBegin();
  QString error;
  if (!fetcher_.start(address, &error)) show_error(address, error);
}

void BrowserPane::show_error(const QString& address, const QString& reason) {
  document_.setPlainText(QStringLiteral("The page could not be loaded.\n\n%1\n%2").arg(address, reason));
  page_ok_ = false;
  arrive(address);
}

// The load has ended at `address`: it becomes the current place in the history.
void BrowserPane::arrive(const QString& address) {
  const QString before = location_;
  switch (move_) {
    case Move::Open:
      // An empty location (the first load) or the same address again adds no back entry. For
      // example, back [] at A, then open B, gives back [A] and clears forward.
      if (!before.isEmpty() && before != address) back_.append(before);
      forward_.clear();
      break;
    case Move::Back:
      // The back list's last entry is the page now arrived at, and the page left goes onto
      // forward. This case runs only after back() found back_ non-empty.
      back_.removeLast();
      forward_.append(before);
      break;
    case Move::Forward:
      forward_.removeLast();
      back_.append(before);
      break;
  }
  location_ = address;
  emit DownloadComplete();
}

}  // namespace sv
