#pragma once
// An advisory lock between programs: a lock file, held by a kernel lock on it,
// so a program that dies lets go of it at once. The file is made when taken
// and removed when let go; it holds nothing, so a full disk does not stop it.
#include <QString>

namespace sv {

class LockFile {
 public:
  enum Failure { None, Busy, CannotMake };

  // Takes the lock, waiting up to `wait_ms` while another program holds it.
  LockFile(const QString& path, int wait_ms);
  ~LockFile();
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;

  bool held() const { return fd_ >= 0; }
  Failure failure() const { return failure_; }
  const QString& error() const { return error_; }  // the system's reason for CannotMake

 private:
  // Taken; Failed (failure() says why); or Gone: the file taken was removed
  // from the path meanwhile, by a holder that let go.
  enum class Take { Taken, Failed, Gone };
  Take try_take();

  QString path_;
  int fd_ = -1;
  Failure failure_ = None;
  QString error_;
};

}  // namespace sv
