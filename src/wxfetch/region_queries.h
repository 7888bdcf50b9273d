#pragma once
// The saved queries of the Weather Report window over the stations that have
// weather: UniqueCountries (each country once, by name), UniqueStates (each
// country and state code once) and UniqueStations (each station with its
// name and identifier, by name). They are views of the database, made when
// missing, over an index of Stations by country and state; the country and
// state asked for are bound values. No rows is a normal answer.
#include <QString>
#include <QStringList>
#include <optional>

namespace sv {

class Database;

// Creates the three views and their index when missing; false with a reason when the database refuses.
bool ensure_region_queries(Database& db, QString* error = nullptr);

// Each answer is nothing (with the reason) when the database cannot be read.
std::optional<QStringList> unique_countries(Database& db, QString* error = nullptr);
std::optional<QStringList> unique_states(Database& db, const QString& country, QString* error = nullptr);
// The station entries "Name-ID" of a country and state code.
std::optional<QStringList> unique_stations(Database& db, const QString& country, const QString& state,
                                           QString* error = nullptr);

// The identifier of a station box's text: the text after its last "-", the
// whole text when it has none ("Seattle-KSEA" gives "KSEA", a typed "0001" stays).
QString station_box_id(const QString& text);

}  // namespace sv
