#pragma once
// A plan editor on a small navigation table, and its rows as text.
#include "navdb_fixture.h"
#include "planning/plan_editor.h"
#include "shared/num.h"
#include "test_context.h"

namespace sv::test {

struct EditorFixture {
  TestContext t;
  std::unique_ptr<PlanEditor> editor;

  // Points A to E (and "X") along 33 north, one degree apart from 84 west.
  EditorFixture() {
    QList<WpsRow> rows;
    int i = 0;
    for (const char* name : {"A", "B", "C", "D", "E", "X", "Y", "S1", "S2", "T1"})
      rows.append(wps(QLatin1String(name), QStringLiteral("W"), 33.0, -84.0 + i++));
    put_wps(t.folder, rows);
    editor = std::make_unique<PlanEditor>(t.ctx);
  }
  PlanEditor& e() { return *editor; }

  // Finds the point by name, stepping past names that merely contain it.
  void find(const QString& name) {
    e().set_text(PlanEditor::FWP, name);
    e().find();
    while (t.state.wps.current && t.state.wps.current->Name != name) e().find_next();
  }
  void add(const QString& name, const QString& alt = QStringLiteral("5000"),
           const QString& spd = QStringLiteral("250")) {
    find(name);
    e().set_text(PlanEditor::AltHld, alt);
    e().set_text(PlanEditor::Speed, spd);
    e().add();
  }
  void plan(const QStringList& names) {
    for (const QString& n : names) add(n);
  }

  // The names, or a fault when lists and arrays are out of step.
  QStringList names() const {
    const PlanRows& r = editor->rows();
    if (r.FltPlnLst().size() != r.PlanCount() || r.AltLst().size() != r.PlanCount() ||
        r.SpdLst().size() != r.PlanCount())
      return {QStringLiteral("lists and PlanCount out of step")};
    return r.FltPlnLst();
  }
  // Each row as "name alt spd | lat lon PlanAlt PlanSpd".
  QStringList dump() const {
    const PlanRows& r = editor->rows();
    QStringList out;
    for (int i = 0; i < r.PlanCount() && i < r.FltPlnLst().size(); ++i)
      out.append(QStringLiteral("%1 %2 %3 | %4 %5 %6 %7")
                     .arg(r.FltPlnLst()[i], r.AltLst()[i], r.SpdLst()[i], num::str(r.PlanLat(i)),
                          num::str(r.PlanLon(i)))
                     .arg(r.PlanAlt(i))
                     .arg(r.PlanSpd(i)));
    return out;
  }
};

}  // namespace sv::test
