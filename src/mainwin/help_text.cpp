/*
 * Turns the help file of the program folder into HTML for the help window, or into a short HTML
 * note when the file is missing or cannot be read.
 */
#include "mainwin/help_text.h"

#include "platform/rtf_text.h"
#include "shared/program_folder.h"

#include "shared/text_file.h"

namespace sv {

QString help_html(const ProgramFolder& folder) {
  const QString path = folder.path(kHelpFile);
  if (text::missing(path))
    return QStringLiteral("<p>The help file <b>%1</b> is missing from the program folder %2. Installing the latest "
                          "update puts it back.</p>")
        .arg(QLatin1String(kHelpFile), folder.dir().toHtmlEscaped());
  QString error;
  const std::optional<QByteArray> bytes = text::read_file(path, &error);
  // The read error is HTML-escaped because it is placed inside the markup of the note.
  if (!bytes)
    return QStringLiteral("<p>The help file cannot be shown: %1. Installing the latest update puts it back.</p>")
        .arg(error.toHtmlEscaped());
  return rtf_to_html(*bytes);
}

}  // namespace sv
