#pragma once
// The URL list "metlist.txt" in the program folder: one address a line, lines
// ended by CR LF, Windows-1252. Every line is an entry of the Get METAR list
// (an empty line an empty entry); the ending of the last line adds none. The
// list editor reads and writes the file as one text.
#include <QString>
#include <QStringList>
#include <optional>

namespace sv {

class ProgramFolder;

inline constexpr auto kMetList = "metlist.txt";

// The entries; nothing when the file cannot be read, and then, unless it is
// missing, `error` says why.
std::optional<QStringList> read_metlist(const ProgramFolder& folder, QString* error = nullptr);
// The whole file as editor text, lines joined by "\n"; nothing when it cannot be read (as above).
std::optional<QString> read_metlist_text(const ProgramFolder& folder, QString* error = nullptr);
// The box for a list that is there but cannot be read.
QString metlist_error_text(const QString& error);
// Replaces the file with the editor text, each "\n" written as CR LF; false
// with the reason when that fails (the old file then stays whole).
bool write_metlist_text(const ProgramFolder& folder, const QString& text, QString* error = nullptr);

}  // namespace sv
