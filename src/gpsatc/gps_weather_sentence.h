#pragma once
// The closest station's weather as one sentence: the GPS window's weather
// line (pieces separated by fifteen dots) and the ATC weather report (pieces
// separated by full stops). Heights are above the station, in the unit the
// settings choose; the temperature in whole degrees Celsius outside U.S. units.
#include <QString>

namespace sv {

class Database;
class ProgramFolder;
struct WeatherRow;

enum class SentenceForm { Gps, Atc };

// The ATC weather report of a station without weather, after the call sign.
inline constexpr auto kWeatherNotAvailable = "............. Weather report not available.";

// The sentence of one row; `elevation` is the station's, whole feet.
QString weather_sentence(const WeatherRow& row, int elevation, const QString& uom, double unlimited_vis,
                         SentenceForm form);

// The sentence of a station read from the database: the first four
// characters of `station` name it. Empty when the station has no Weather row
// (or the database cannot be read): a sentence never describes another station.
QString station_sentence(const ProgramFolder& folder, const QString& station, const QString& uom,
                         double unlimited_vis, SentenceForm form);
QString station_sentence(Database& db, const QString& station, const QString& uom, double unlimited_vis,
                         SentenceForm form);

}  // namespace sv
