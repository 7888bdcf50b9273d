#pragma once
// The career file "pilot.dat": the pilot's 11-line career record, scrambled
// byte by byte so that it does not read as plain text. The scrambling is an
// obfuscation, not a protection: anyone with the program can undo it.
//
// The record is unscrambled and scrambled in memory; no plain copy is left on
// disk. Every write goes through a temporary file and a rename, so a crash, a
// full disk or a locked file leaves the old record whole; a writer holds the
// career's lock (career_lock.h) from its read to the rename.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace sv {

class CareerLock;
class ProgramFolder;

inline constexpr auto kCareerFile = "pilot.dat";
inline constexpr auto kCareerBackup = "pilot.bak";

// The five ratings in the order of the record's lines 2 to 6 and of the Pilot
// window's rows.
enum RatingRow { kAltitudeRow, kHeadingRow, kSpeedRow, kMiscRow, kTotalRow, kRatingRows };

struct CareerRecord {
  QString PilotName;                      // line 1
  std::array<int32_t, kRatingRows> Avg{};  // lines 2 to 6: running averages of the period, 0 to 100
  int32_t SegmentsLeft = 0;               // line 7: below 1 once the review is due
  QString Salary;                         // line 8, as read: written back unchanged unless a review sets it
  QString RatingText;                     // line 9: the rank sentence
  int32_t LifetimeSegments = 0;           // line 10
  int32_t PeriodFlights = 0;              // line 11: flights folded into the averages

  friend bool operator==(const CareerRecord&, const CareerRecord&) = default;
};

inline constexpr auto kFirstRatingText =
    "No rating has been given to you yet. You will be evaluated after your first 100 flight segments.";

// The record of a new career for the pilot.
CareerRecord new_career_record(const QString& pilot_name);

// Why a name cannot be a pilot's name, or nothing. The name is one line of
// the record, so a line break in it would write lines of its own: it holds no
// control character, and only characters the record's code page holds.
QString pilot_name_problem(const QString& name);

// Who writes the record decides the form of its numbers: a new career writes
// plain digits; a flight update writes the averages as number fields (a blank
// in place of a plus sign); a review writes the averages, the segments and the
// period flights as number fields.
enum class CareerWriter { StartCareer, FlightUpdate, Review };

QStringList career_lines(const CareerRecord& record, CareerWriter writer);

// The record from its text lines: the first 11 count, later ones are ignored.
// Numbers are read by their leading number, blanks ignored. Nothing when
// fewer than 11 lines are there, a number line does not begin with a number
// or the period flights are negative.
std::optional<CareerRecord> parse_career_lines(const QStringList& lines);

// Scrambles or unscrambles (the step is its own inverse): byte i of the
// result is byte i of `bytes` combined with the file constant; the bytes of
// `old` beyond the length of `bytes` follow unchanged, since the file is
// written over and never shortened.
QByteArray scramble(const QByteArray& bytes, const QByteArray& old = {});

// True when the career file can be opened for reading: the test of the
// Settings window and the plan editor before they offer the Pilot Log-in.
bool career_file_readable(const ProgramFolder& folder);

struct CareerRead {
  enum Status { Ok, Missing, Unreadable, Damaged };
  Status status = Missing;
  CareerRecord record;
  QString reason;  // why an existing file could not be read (with its path), or how a damaged one is cut
};

// Reads and unscrambles the career file. A missing file stays missing; a
// link whose file is not there is no missing file, but one that cannot be read.
CareerRead DecodeCareerFile(const ProgramFolder& folder);

struct CareerWrite {
  bool ok = false;
  QString file;    // the file that could not be written: "pilot.dat" or "pilot.bak"
  QString reason;  // with the file's path
};

// Scrambles the record into the career file of the lock's folder over its old
// content; nothing is written unless the lock is held. With a backup, the
// current career file is copied to "pilot.bak" first. Both new files are
// written out in full before either replaces its old one; when one cannot be
// written, both stay as they were.
CareerWrite EncodeCareerFile(const CareerLock& lock, const CareerRecord& record, CareerWriter writer, bool backup);

// The messages the career windows and the driver show.
QString career_read_message(const CareerRead& read);
QString career_write_message(const CareerWrite& write, const QString& consequence);

}  // namespace sv
