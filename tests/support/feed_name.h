#pragma once
// A shared-memory area name of the test's own: SKYVANE_FEED points at it while
// the object lives (for this process and the programs it starts), and the area
// is removed afterwards, so parallel tests never share one.
#include <QByteArray>
#include <QtGlobal>

#include <sys/mman.h>
#include <unistd.h>

namespace sv::test {

class FeedName {
 public:
  FeedName() : name_(QByteArray("/sv-test-") + QByteArray::number(getpid()) + '-' + QByteArray::number(++count())) {
    qputenv("SKYVANE_FEED", name_);
    shm_unlink(name_.constData());
  }
  ~FeedName() {
    shm_unlink(name_.constData());
    qunsetenv("SKYVANE_FEED");
  }
  FeedName(const FeedName&) = delete;
  FeedName& operator=(const FeedName&) = delete;
  const QByteArray& name() const { return name_; }

 private:
  static int& count() {
    static int n = 0;
    return n;
  }
  QByteArray name_;
};

}  // namespace sv::test
