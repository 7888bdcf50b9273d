#pragma once
// Starts another program (the outside planner's ATC, an installer) without
// waiting for it: a program path and an argument list, handed to the
// operating system as they are, never through a shell, so no argument can
// become a command of its own. Tests and the headless driver record the
// starts instead.
#include "platform/recorded_call.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace sv {

class ProcessStarter {
 public:
  virtual ~ProcessStarter() = default;
  // False and a reason when the program could not be started.
  virtual bool start(const QString& program, const QStringList& arguments, QString* error = nullptr) = 0;
};

// The real one: a detached process in a normal window.
class DetachedProcessStarter final : public ProcessStarter {
 public:
  bool start(const QString& program, const QStringList& arguments, QString* error = nullptr) override;
};

// Records every start; fails each one while `fail` holds a reason.
class RecordingProcessStarter final : public ProcessStarter {
 public:
  struct Started {
    QString program;
    QStringList arguments;
  };
  bool start(const QString& program, const QStringList& arguments, QString* error = nullptr) override {
    return record_call(started, Started{program, arguments}, fail, error);
  }
  QList<Started> started;
  QString fail;
};

}  // namespace sv
