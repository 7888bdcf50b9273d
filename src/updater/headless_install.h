#pragma once
// The installer's three windows run without windows, on simulated time:
// Agree, the program folder (the registry's, or one named as if chosen in the
// folder list), "Install Update", and No to the offer of the notes. Every
// step and message box is printed. svpatch --headless and svdrive both use it.
#include <QString>

class QTextStream;

namespace sv {

struct HeadlessInstallOptions {
  QString from;      // the update's folder
  QString to;        // a folder chosen in the folder list, or empty
  QString registry;  // another registry file, or empty
};

// 0 when the update is in; 1 after a failure or without a program folder.
int run_headless_install(const HeadlessInstallOptions& options, QTextStream& out);

}  // namespace sv
