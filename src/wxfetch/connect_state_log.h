#pragma once
// The dial-up progress log ("lstConnectState"): one line per connection state
// reported while dialling (the state number, a blank, the state text), the
// last line added being the selected one. Every dial start empties it; the
// Get METAR window reads its selected line. It belongs to neither window, so
// reading or emptying it opens none.
#include <QObject>
#include <QStringList>

namespace sv {

class DialUp;

class ConnectStateLog : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // Logs every progress event of `dial`.
  void listen_to(DialUp& dial);

  const QStringList& lines() const { return lines_; }
  // The selected line: the last one added; empty when the log is empty.
  QString selected() const { return lines_.isEmpty() ? QString() : lines_.last(); }
  void add(const QString& line);
  void clear();

 signals:
  void changed();

 private:
  QStringList lines_;
};

}  // namespace sv
