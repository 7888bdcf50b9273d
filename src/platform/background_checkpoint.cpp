#include "platform/background_checkpoint.h"

#include <QElapsedTimer>
#include <QFile>
#include <sqlite3.h>
#include <thread>

namespace sv {

namespace {

// One copy at a time; waited for when the program ends.
struct CheckpointThread {
  std::thread thread;
  double ran_ms = 0;  // written by the thread, read after it is joined
  ~CheckpointThread() { wait(); }
  void wait() {
    if (thread.joinable()) thread.join();
  }
};

CheckpointThread& running() {
  static CheckpointThread thread;
  return thread;
}

}  // namespace

void wait_for_background_checkpoint() { running().wait(); }

double last_background_checkpoint_ms() { return running().ran_ms; }

void checkpoint_in_background(const QString& path) {
  CheckpointThread& copy = running();
  copy.wait();
  // The engine's own connection: a Qt one belongs to the thread that made it.
  copy.thread = std::thread([file = QFile::encodeName(path), &ran_ms = copy.ran_ms] {
    QElapsedTimer ran;
    ran.start();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
      sqlite3_busy_timeout(db, 2000);
      // A new connection learns that the file keeps a write-ahead log at its
      // first read; until then a checkpoint finds no log and copies nothing.
      sqlite3_exec(db, "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr);
      sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    sqlite3_close(db);
    ran_ms = ran.nsecsElapsed() / 1e6;
  });
}

}  // namespace sv
