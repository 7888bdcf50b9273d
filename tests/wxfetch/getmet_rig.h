#pragma once
// A Get METAR window's logic on a temporary program folder, with the scripted
// dial-up connection, a recording browser opener and the test's own web server.
#include "loopback_http.h"
#include "platform/url_opener.h"
#include "scripted_dial_up.h"
#include "test_context.h"
#include "wxfetch/getmet_services.h"

#include <QSignalSpy>

namespace sv::test {

struct GetmetRig {
  TestContext t;
  ScriptedDialUp dial{t.clock};
  RecordingUrlOpener opener;
  GetMetarServices services{t.ctx, dial, opener};
  LoopbackHttp server;
  int reloads = 0;
  int autowx_at_reload = 0;

  GetmetRig() {
    services.transfer_timeout_ms = 2000;
    t.hooks.Load_Waypoints = [this] {
      ++reloads;
      autowx_at_reload = t.state.wx.AutoWx;
      t.zaz.set_text(Zaz::Text8, QStringLiteral("1"));
    };
  }

  // "int.cfg" with the five lines as given.
  void configure(const QString& url, const QString& entry, const QString& mode = QStringLiteral("yes")) {
    t.put(QStringLiteral("int.cfg"), (url + "\r\n" + entry + "\r\n" + mode + "\r\nA\r\nC\r\n").toLatin1());
  }

  GetMetar& open() { return services.open_getmet(); }

  // Runs the event loop until the transfer ends; false when it does not.
  static bool wait_for_end(GetMetar& g, int ms = 5000) {
    QSignalSpy ended(&g, &GetMetar::transferEnded);
    return ended.wait(ms);
  }

  QByteArray zaz() const { return read_file(t.folder.path(QStringLiteral("zaz.txt"))); }
};

}  // namespace sv::test
