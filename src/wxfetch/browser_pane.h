#pragma once
// The browser pane of the Get METAR window: it loads an address through the
// web fetcher, shows the page, follows its links and keeps its own back and
// forward history. A page that cannot be loaded shows why, has no text of its
// own and still counts as a place in the history, as a browser's error page
// does.
#include "wxfetch/http_fetcher.h"
#include "wxfetch/page_text.h"

#include <QStringList>

namespace sv {

class BrowserPane : public QObject {
  Q_OBJECT
 public:
  explicit BrowserPane(QObject* parent = nullptr);

  void set_limits(int timeout_ms, qint64 size_cap) { fetcher_.set_limits(timeout_ms, size_cap); }

  void navigate(const QString& address);
  // A link of the page (relative to it or not): loaded when it leads to an
  // http or https address.
  void follow(const QUrl& link);
  // Back and forward do nothing where there is no page to go to.
  void back();
  void forward();
  void stop();
  // An empty pane without history.
  void reset();

  // The address of the page shown (LocationURL).
  QString location() const { return location_; }
  // The page's own text; empty for an error page.
  QString text() const;
  QTextDocument& document() { return document_; }
  QList<QUrl> links() const;
  bool loading() const { return fetcher_.busy(); }
  bool can_go_back() const { return !back_.isEmpty(); }
  bool can_go_forward() const { return !forward_.isEmpty(); }

 signals:
  void DownloadBegin();
  void DownloadComplete();

 private:
  enum class Move { Open, Back, Forward };
  void load(const QString& address, Move move);
  void arrive(const QString& address);
  void show_error(const QString& address, const QString& reason);

  HttpFetcher fetcher_;
  PageDocument document_;
  QString location_;
  QString pending_;
  Move move_ = Move::Open;
  bool page_ok_ = false;
  QStringList back_, forward_;
};

}  // namespace sv
