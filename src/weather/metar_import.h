#pragma once
// The METAR import: a report file becomes one Weather row per station,
// completed by the derivation pass, and the station list is rebuilt from the
// rows. The new rows replace the old ones in one transaction, so an import
// that fails or finds no weather keeps the previous weather and station list.
//
// Modes, by the shared import flags: interactive (the chosen file, after a
// question), automatic (AutoWx -1: WxFile, no question) and last weather
// (UseLastWx 1: no file; the station list is rebuilt from the rows there).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace sv {

struct Context;

inline constexpr auto kNoWeatherMessage =
    "No weather has been loaded. You must select a METAR text file downloaded from the internet and choose "
    "Update Weather or load a flight plan that contains custom weather. Also confirm that your text file "
    "contains weather reports.";

// The file slot is held by another import or file operation.
inline constexpr auto kImportBusy = "Another Skyvane operation is in process. Please try again in a few moments.";

enum class ImportEnd {
  Declined,       // the user answered No (MsgAnswer 7)
  FileError,      // the report file could not be read (MsgAnswer 0)
  NoWeather,      // no usable report, or no known station (MsgAnswer 7, NoWeather 1)
  DatabaseError,  // the database refused (MsgAnswer 7)
  Loaded,
};

struct ImportOutcome {
  ImportEnd end = ImportEnd::Declined;
  int rows = 0;  // the rows the derivation pass went through
  // Whether this run leaves nothing loaded, so the waypoint store is not rebuilt.
  bool nothing_loaded() const { return end != ImportEnd::Loaded && end != ImportEnd::FileError; }
};

ImportOutcome import_metar(Context& ctx);

// The box for a report file that cannot be read: "Weather File <path>  -- ERROR"
// (the file of this import, or the one named); MsgAnswer becomes 0.
void report_file_error(Context& ctx, const QString& description);
void report_file_error(Context& ctx, const QString& description, const QString& file);

// The bytes, or the lines, of a report file (a bare name lies in the program
// folder); nothing, after the error box, when it cannot be read.
std::optional<QByteArray> read_report_file(Context& ctx, const QString& file);
std::optional<QStringList> read_report_lines(Context& ctx, const QString& file);

}  // namespace sv
