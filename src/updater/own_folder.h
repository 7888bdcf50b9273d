#pragma once
// The installer's own folder inside the program folder. Only a real folder of
// its name is the installer's: a link there (to a folder or anywhere), a file
// or a pipe is someone else's, and is never followed, emptied or removed.
// Inside its folder nothing is followed either: a link is removed as a link,
// never what it points to.
#include <QString>
#include <QStringList>

namespace sv {

// Empty when `path` is a real folder or nothing at all; else why it is not a
// folder ("PATH is a link, not a folder", ...), judged without following a link.
QString not_a_real_folder(const QString& path);

// Removes everything inside the real folder `path` but its entries named in
// `keep`, subfolders with what they hold, following no link. False when
// `path` is not a real folder or anything could not be removed.
bool empty_real_folder(const QString& path, const QStringList& keep = {});

}  // namespace sv
