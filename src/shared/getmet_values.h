#pragma once
// The Get METAR values that outlive its window: whether a dial or download is
// pending, which road a dial serves, the last dial-up progress line read, and
// the five values of "int.cfg". The window's load sets the first three of
// those to their defaults before it reads the file.
#include <QString>
#include <cstdint>

namespace sv {

struct GetMetarValues {
  int16_t DlIdle = -1;     // -1 idle; 0 a dial or download has been started
  int16_t BrowseMode = 0;  // 1: the pending dial serves the browser pane (no download after connecting)
  QString RasState;        // the last progress line read: state number, a blank, the state text
  QString CfgURL = QStringLiteral("temp");
  QString DialEntry = QStringLiteral("none");
  QString DialMode = QStringLiteral("yes");  // "no": the user makes the connection
  QString SelectAllKey;
  QString CopyKey;
};

}  // namespace sv
