#include "mainwin/help_text.h"

#include "platform/rtf_text.h"
#include "shared/program_folder.h"

#include <QFile>

namespace sv {

QString help_html(const ProgramFolder& folder) {
  QFile file(folder.path(kHelpFile));
  if (!file.open(QIODevice::ReadOnly))
    return QStringLiteral("<p>The help file <b>%1</b> is missing from the program folder %2. Installing the latest "
                          "update puts it back.</p>")
        .arg(QLatin1String(kHelpFile), folder.dir().toHtmlEscaped());
  return rtf_to_html(file.readAll());
}

}  // namespace sv
