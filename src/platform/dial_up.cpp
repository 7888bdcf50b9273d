/*
 * Maps the remote-access state numbers declared beside it to display texts; any other number, such
 * as an error code, gives an empty text.
 */
#include "platform/dial_up.h"

namespace sv::ras {

QString state_text(int state) {
  switch (state) {
    case kConnectDevice:
      return QStringLiteral("Connect Device");
    case kAuthenticate:
      return QStringLiteral("Authenticate");
    case kConnected:
      return QStringLiteral("Connected");
    case kDisconnected:
      return QStringLiteral("Disconnected");
    default:
      return {};
  }
}

}  // namespace sv::ras
