#pragma once
// File names in the simulator's folders and other programs' folders, found
// without regard to letter case: the platform the simulator runs on ignores
// case, so a folder kept from it may spell a name in any case ("Gauges",
// "TEXTURE") and a setting may name it in another. A name is looked up in its
// folder and the entry found is used as it is stored on disk; where none
// matches, the name itself is used (a file about to be made, or one that is
// missing).
#include <QString>
#include <QStringList>

namespace sv {

// `dir`/`name`, with the name as stored when an entry matches it ignoring case
// (an entry of exactly that case first).
QString entry_ignoring_case(const QString& dir, const QString& name);

// `base` followed by each of `names` in turn, each looked up as above.
QString path_ignoring_case(const QString& base, const QStringList& names);

}  // namespace sv
