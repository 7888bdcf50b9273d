#include "shared/zaz.h"

#include <QTest>
#include <cstddef>
#include <cstring>
#include <new>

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

  // A watch whose state went first is told of no other state's writes, even
  // one made where the old stood, and ends without reaching into the state:
  // its place holds garbage by then.
  void may_outlive_the_state() {
    alignas(Zaz) std::byte place[sizeof(Zaz)];
    int told = 0;
    {
      ZazWatch watch(*new (place) Zaz, [&](Zaz::Field) { ++told; });
      std::launder(reinterpret_cast<Zaz*>(place))->~Zaz();
      Zaz* next = new (place) Zaz;
      next->set_text(Zaz::Text3, QStringLiteral("KATL"));
      next->~Zaz();
      std::memset(place, 0xA5, sizeof place);
    }
    QCOMPARE(told, 0);
  }
};

QTEST_APPLESS_MAIN(TestZazWatch)
#include "tst_zaz_watch.moc"
