// The plan file writer: the plan lines, then each section that has entries.
#include "planning/plan_file.h"

#include "shared/num.h"
#include "shared/text_file.h"

namespace sv {

namespace {

// Numbers use the print form that the reader's num::parse accepts, and text values are written
// unchanged.
QString print_value(const PlanWxValue& v) {
  if (const double* d = std::get_if<double>(&v)) return num::print_form(*d);
  return std::get<QString>(v);
}

// Either CR or LF counts as a break, since either one would split a value over two lines.
bool has_break(const QString& s) { return s.contains(u'\r') || s.contains(u'\n'); }

// An ATC text in double quotes, the form its reader takes back whole.
QString quoted(const QString& s) { return u'"' + s + u'"'; }

}  // namespace

// The lines follow the section order that the reader expects. The reserve only hints at the size:
// one line per plan point, kPlanWxColumns lines per weather entry, one per ATC record, plus four
// marker and count lines.
QStringList plan_file_lines(const PlanFile& plan) {
  QStringList lines;
  lines.reserve(plan.points.size() + plan.weather.size() * kPlanWxColumns + plan.atc.size() + 4);
  for (const PlanPoint& p : plan.points)
    lines.append(p.name + u'|' + num::str(p.lat) + u'|' + num::str(p.lon) + u'|' + p.alt + u'|' + p.spd);
  if (!plan.weather.isEmpty()) {
    lines.append(QStringLiteral("Weather"));
    // The count line holds H, the highest index, so three entries write 2.
    lines.append(num::print_form(double(plan.weather.size() - 1)));
    for (const PlanWxEntry& e : plan.weather) {
      lines.append(e.key);
      for (const PlanWxValue& v : e.values) lines.append(print_value(v));
    }
  }
  if (!plan.atc.isEmpty()) {
    lines.append(QStringLiteral("ATC"));
    lines.append(num::print_form(double(plan.atc.size() - 1)));
    for (const PlanAtcRecord& r : plan.atc)
      lines.append(quoted(r.name) + u',' + QString::number(r.distance) + u',' + quoted(r.message));
  }
  // A present but empty alternates list still writes its marker, matching what the reader returns.
  if (plan.alternates) {
    lines.append(QStringLiteral("Alternate Section"));
    for (const LatLon& p : *plan.alternates) lines.append(num::str(p.lat) + u'|' + num::str(p.lon));
  }
  return lines;
}

// Only the first condition that would stop the file reading back the same is returned.
QString plan_file_fault(const PlanFile& plan) {
  for (const PlanPoint& p : plan.points) {
    if (p.name.contains(u'|') || has_break(p.name))
      return QStringLiteral("the point name \"%1\" holds a \"|\" or a line break").arg(p.name);
    if (p.alt.contains(u'|') || has_break(p.alt) || has_break(p.spd))
      return QStringLiteral("the holds of point \"%1\" hold a \"|\" or a line break").arg(p.name);
  }
  // More entries than this would give a count line that the reader refuses.
  if (plan.weather.size() > kPlanWxEntries)
    return QStringLiteral("a plan holds at most %1 weather entries").arg(kPlanWxEntries);
  for (const PlanWxEntry& e : plan.weather) {
    bool broken = has_break(e.key);
    for (const PlanWxValue& v : e.values)
      if (const QString* s = std::get_if<QString>(&v)) broken = broken || has_break(*s);
    if (broken) return QStringLiteral("the weather entry \"%1\" holds a line break").arg(e.key);
  }
  // A double quote would end the quoted field early when InputFields reads it back.
  for (const PlanAtcRecord& r : plan.atc)
    if (has_break(r.name) || has_break(r.message) || r.name.contains(u'"') || r.message.contains(u'"'))
      return QStringLiteral("the ATC message at \"%1\" holds a double quote or a line break").arg(r.name);
  return {};
}

bool write_plan_file(const QString& path, const PlanFile& plan, QString* error) {
  if (const QString fault = plan_file_fault(plan); !fault.isEmpty()) {
    if (error) *error = fault;
    return false;
  }
  // Faults are checked before any file is written, so a refused plan leaves the old file as it
  // was.
  return text::write_lines(path, plan_file_lines(plan), error);
}

}  // namespace sv
