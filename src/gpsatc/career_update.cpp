#include "gpsatc/career_update.h"

#include "gpsatc/career_lock.h"

namespace sv {

namespace {

// The read, the decision and the write under one hold of the lock. Without
// the lock nothing is decided: the write refuses with the lock's reason.
CareerUpdate locked_change(const ProgramFolder& folder, CareerWriter writer, bool backup,
                           const std::function<CareerChange(const CareerRead&)>& decide) {
  CareerUpdate update;
  const CareerLock lock(folder);
  update.read = DecodeCareerFile(folder);
  if (lock.held()) {
    CareerChange change = decide(update.read);
    if (!change.refused.isEmpty()) {
      update.refused = change.refused;
      return update;
    }
    update.after = change.after;
  }
  update.write = EncodeCareerFile(lock, update.after, writer, backup);
  return update;
}

}  // namespace

CareerUpdate update_career(const ProgramFolder& folder, CareerWriter writer,
                           const std::function<CareerChange(const CareerRecord&)>& change) {
  return locked_change(folder, writer, true, [&change](const CareerRead& now) {
    if (now.status != CareerRead::Ok) return CareerChange{{}, career_read_message(now)};
    return change(now.record);
  });
}

CareerUpdate start_career(const ProgramFolder& folder, const QString& pilot_name) {
  return locked_change(folder, CareerWriter::StartCareer, false, [&pilot_name](const CareerRead& now) {
    // Only where no career file is at all: one that cannot be read now (a
    // failing disk, a link to a disk not plugged in) is still the pilot's career.
    if (now.status == CareerRead::Unreadable)
      return CareerChange{{}, QStringLiteral("The career file %1 cannot be read, so no new career was started over "
                                             "it: %2.")
                                  .arg(QLatin1String(kCareerFile), now.reason)};
    if (now.status == CareerRead::Ok)
      return CareerChange{{}, QStringLiteral("Meanwhile another program started the career of %1 in %2; a new "
                                             "career would replace it, so none was started.")
                                  .arg(now.record.PilotName, QLatin1String(kCareerFile))};
    if (now.status == CareerRead::Damaged)
      return CareerChange{{}, QStringLiteral("Meanwhile another program made the career file %1; a new career "
                                             "would replace it, so none was started.")
                                  .arg(QLatin1String(kCareerFile))};
    return CareerChange{new_career_record(pilot_name), {}};
  });
}

QString career_update_message(const CareerUpdate& update, const QString& consequence) {
  if (!update.refused.isEmpty()) return update.refused;
  return career_write_message(update.write, consequence);
}

}  // namespace sv
