#include "gpsatc/career_update.h"

#include "gpsatc/career_lock.h"

namespace sv {

CareerUpdate update_career(const ProgramFolder& folder, CareerWriter writer,
                           const std::function<CareerRecord(const CareerRecord&)>& change) {
  CareerUpdate update;
  const CareerLock lock(folder);
  update.read = DecodeCareerFile(folder);
  if (update.read.status != CareerRead::Ok) return update;
  update.after = change(update.read.record);
  update.write = EncodeCareerFile(lock, update.after, writer, true);
  return update;
}

QString career_update_message(const CareerUpdate& update, const QString& consequence) {
  if (update.read.status != CareerRead::Ok) return career_read_message(update.read);
  return career_write_message(update.write, consequence);
}

}  // namespace sv
