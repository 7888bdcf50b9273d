#include "shared/zaz.h"

#include <QTest>
#include <memory>

using namespace sv;

class TestZazWatch : public QObject {
  Q_OBJECT
 private slots:
  void tells_of_writes_only_while_it_lives() {
    Zaz zaz;
    QList<Zaz::Field> told;
    {
      ZazWatch watch(zaz, [&](Zaz::Field f) { told << f; });
      zaz.set_text(Zaz::Text3, QStringLiteral("KATL"));
      zaz.set_text(Zaz::Text3, QStringLiteral("KATL"));  // the same text is still a write
    }
    zaz.set_text(Zaz::Text3, QStringLiteral("KORD"));
    QCOMPARE(told, (QList<Zaz::Field>{Zaz::Text3, Zaz::Text3}));
  }

  void may_outlive_the_state() {
    auto zaz = std::make_unique<Zaz>();
    int calls = 0;
    ZazWatch watch(*zaz, [&](Zaz::Field) { ++calls; });
    zaz.reset();
    QCOMPARE(calls, 0);
  }
};

QTEST_APPLESS_MAIN(TestZazWatch)
#include "tst_zaz_watch.moc"
