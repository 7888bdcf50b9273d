#pragma once
// Puts a route into a test context the way a loaded plan would.
#include "mainwin/route_commands.h"
#include "shared/num.h"
#include "test_context.h"

#include <initializer_list>

namespace sv::test {

struct Pt {
  const char* name;
  double lat, lon;
  double alt = 0, spd = 0;
};

inline void put_route(TestContext& t, std::initializer_list<Pt> points) {
  QList<PlanPoint> list;
  for (const Pt& p : points)
    list.append({QLatin1String(p.name), p.lat, p.lon, num::str(p.alt), num::str(p.spd), p.alt, p.spd});
  sv::put_route(t.ctx, list);
}

}  // namespace sv::test
