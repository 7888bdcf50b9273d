#pragma once
// A change of the career record by one writer at a time (career_lock.h): the
// record is read, the change decided on it and the result saved under one
// hold of the lock, so a decision is never taken on a record another program
// has changed meanwhile.
#include "gpsatc/career_file.h"

#include <QString>
#include <functional>

namespace sv {

// What a change makes of the record it finds: the new record, or why the
// change no longer fits that record (then nothing is written).
struct CareerChange {
  CareerRecord after;
  QString refused;  // the message that says why
};

struct CareerUpdate {
  CareerRead read;     // the record as found under the lock
  CareerRecord after;  // the changed record
  QString refused;     // why nothing was changed: the read's message or the change's refusal
  CareerWrite write;   // whether it was saved
  bool ok() const { return refused.isEmpty() && write.ok; }
};

// Reads the career, changes it and saves it with its backup, all under the
// career's lock: a change made meanwhile by another program is read, never
// overwritten. A career that cannot be read is not changed. When the lock
// stays held elsewhere, nothing is saved.
CareerUpdate update_career(const ProgramFolder& folder, CareerWriter writer,
                           const std::function<CareerChange(const CareerRecord&)>& change);

// "Start Career": the record of a new career for the pilot, scrambled into
// the career file, only where no career file is found under the lock: one
// found there was started by another program since the pilot was asked, or
// cannot be read (a failing disk, a link to a disk not plugged in), and a
// new one would replace it.
CareerUpdate start_career(const ProgramFolder& folder, const QString& pilot_name);

// Why an update failed, for its message box: the refusal, or the save's
// failure followed by `consequence`.
QString career_update_message(const CareerUpdate& update, const QString& consequence);

}  // namespace sv
