#pragma once
// The end that every weather import shares: the new rows replace the Weather
// table and the station list is read back, in one transaction that is
// committed only when the rows give stations, so an import that fails or
// finds no weather keeps the previous weather and station list.
#include "weather/metar_import.h"
#include "weather/station_list_fill.h"
#include "weather/weather_row.h"
#include "weather/weather_table.h"

#include <QList>
#include <functional>

namespace sv {

struct Context;
class Database;

// The start every weather import shares: the weather tables on the open
// database, then the generator reseeded from the clock. An import that will
// write needs a program folder that can be written. False after the
// database box when the database refuses or cannot be written.
bool begin_import(Context& ctx, Database& db, bool writes = true);

// Stores the rows and fills the station list; the boxes come after the transaction has ended.
ImportOutcome store_import(Context& ctx, Database& db, const QList<WeatherRow>& rows,
                           DoneNotice notice = DoneNotice::StatusLine);
// The same for `count` rows made one at a time. `read_error`, when given,
// says after the last row why the rows' file broke off: then nothing is
// stored, and the file's error box follows.
ImportOutcome store_import(Context& ctx, Database& db, const RowSource& next, int count,
                           DoneNotice notice = DoneNotice::StatusLine,
                           const std::function<QString()>& read_error = {});

// The "no weather" box (MsgAnswer 7, NoWeather 1), with `more` after it when given.
ImportOutcome no_weather(Context& ctx, const QString& more = {});
// The box for a database that refused; the previous weather is kept (MsgAnswer 7).
ImportOutcome database_error(Context& ctx, const QString& why);
// The status line after an import that loaded nothing new: which weather is in use.
void import_failed_status(Context& ctx);

}  // namespace sv
