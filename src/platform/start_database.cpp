#include "platform/start_database.h"

#include "platform/database.h"
#include "shared/program_folder.h"
#include "shared/text_file.h"

#include <QFileInfo>
#include <QResource>

namespace sv {

bool place_start_database(const ProgramFolder& folder) {
  const QString target = folder.path(QLatin1String(kDatabaseFile));
  if (QFileInfo::exists(target) || !folder.writable()) return false;
  const QResource built{QString::fromLatin1(kStartDatabaseResource)};
  if (!built.isValid()) return false;
  // Flushed before it takes its name: a crash must not leave half a database.
  text::StagedFile staged(target, built.uncompressedData());
  return staged.commit_new();
}

}  // namespace sv
