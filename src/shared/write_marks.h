#pragma once
// The platform's marks on what may be written: a file marked read-only, or a
// folder that takes no new files, is left alone.
#include <QString>

namespace sv::text {

// Whether a file at `path` may be written, as the platform marks files: an
// existing file must not be read-only (no owner write permission) and its
// folder must take new files. The marks hold even for a user whom the system
// would let write anyway. False with the reason in `why`.
bool may_write(const QString& path, QString* why = nullptr);
// Whether the folder takes new files, by the same marks.
bool folder_writable(const QString& dir);

}  // namespace sv::text
