#pragma once
// A change of the career record by one writer at a time (career_lock.h).
#include "gpsatc/career_file.h"

#include <QString>
#include <functional>

namespace sv {

struct CareerUpdate {
  CareerRead read;     // the record as read; the change ran only when it was read
  CareerRecord after;  // the changed record
  CareerWrite write;   // whether it was saved
  bool ok() const { return read.status == CareerRead::Ok && write.ok; }
};

// Reads the career, changes it and saves it with its backup, all under the
// career's lock: a change made meanwhile by another program is read, never
// overwritten. When the lock stays held elsewhere, nothing is saved.
CareerUpdate update_career(const ProgramFolder& folder, CareerWriter writer,
                           const std::function<CareerRecord(const CareerRecord&)>& change);

// Why an update failed, for its message box: the read's message, or the
// save's followed by `consequence`.
QString career_update_message(const CareerUpdate& update, const QString& consequence);

}  // namespace sv
