#pragma once
// The copy of the database's write-ahead log into the file, on a thread of its
// own: after a large import the copy and its flush to disk take longer than
// the program may stop between two yields, and nothing needs to wait for it
// (readers see the same rows either way).
#include <QString>

namespace sv {

// Starts the copy for the database file at `path`, after the one under way.
void checkpoint_in_background(const QString& path);
// Waits for the copy under way; the program's end waits for it too.
void wait_for_background_checkpoint();
// How long the last copy ran, from its start on its thread to its end, in
// milliseconds; read once it has been waited for.
double last_background_checkpoint_ms();

}  // namespace sv
