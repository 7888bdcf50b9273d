#pragma once
// The career as the driver prints it, and the end of a career flight on the
// driver: the flight update, printed in place of the Pilot window.
#include <QTextStream>

namespace sv {

struct CareerFlight;
struct CareerRecord;
struct Driven;

// The 11 fields of the record by name, one a line.
void print_career_record(QTextStream& out, const CareerRecord& record);

// The Pilot window's load in flight mode: the ratings as shown, the new
// averages, the record and the backup; without a career, or when the record
// could not be read or saved, the reason.
enum class FlightUpdate { Saved, NoCareer, Failed };
FlightUpdate print_flight_update(Driven& d, const CareerFlight& flight);

}  // namespace sv
