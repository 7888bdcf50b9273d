/*
 * Implements the row changes of PlanRows. The three text lists and the four fixed arrays shift
 * together by the same count, so row i of each describes one point, and count_ alone says how many
 * rows are in use. The arrays keep altitudes and speeds only as whole numbers through plan_whole,
 * while the lists keep their texts.
 */
#include "planning/plan_rows.h"

#include "shared/num.h"

#include <algorithm>

namespace sv {

QString full_plan_message() {
  return QStringLiteral("The flight plan is full: it holds at most %1 points.").arg(PlanRows::kRows);
}

int32_t plan_whole(double value) { return num::cint(value); }

PlanPoint PlanRows::point(int i) const {
  return {names_[i], lat_[i], lon_[i], alts_[i], spds_[i], double(alt_[i]), double(spd_[i])};
}

QList<PlanPoint> PlanRows::points() const {
  QList<PlanPoint> out;
  out.reserve(count_);
  for (int i = 0; i < count_; ++i) out.append(point(i));
  return out;
}

void PlanRows::put(int i, const PlanPoint& p) {
  lat_[i] = p.lat;
  lon_[i] = p.lon;
  alt_[i] = plan_whole(p.alt_value);
  // A Mach speed of 0.8 is kept here as 1, while its SpdLst text stays "0.8".
  spd_[i] = plan_whole(p.spd_value);
}

void PlanRows::insert(int at, const QList<PlanPoint>& points) {
  const int n = static_cast<int>(points.size());
  // move_backward shifts rows `at` to count_ - 1 down by n, working from the end so overlapping
  // ranges are not overwritten. The arrays must have room for count_ + n rows.
  for (auto* a : {&lat_, &lon_}) std::move_backward(a->begin() + at, a->begin() + count_, a->begin() + count_ + n);
  for (auto* a : {&alt_, &spd_}) std::move_backward(a->begin() + at, a->begin() + count_, a->begin() + count_ + n);
  QStringList names, alts, spds;
  for (int k = 0; k < n; ++k) {
    const PlanPoint& p = points[k];
    put(at + k, p);
    names.append(p.name);
    alts.append(p.alt);
    spds.append(p.spd);
  }
  // The lists are spliced rather than shifted, since QStringList grows as needed.
  names_ = names_.mid(0, at) + names + names_.mid(at);
  alts_ = alts_.mid(0, at) + alts + alts_.mid(at);
  spds_ = spds_.mid(0, at) + spds + spds_.mid(at);
  count_ += n;
}

void PlanRows::replace(int at, const PlanPoint& point) {
  names_[at] = point.name;
  alts_[at] = point.alt;
  spds_[at] = point.spd;
  put(at, point);
}

void PlanRows::remove(int at) {
  names_.removeAt(at);
  alts_.removeAt(at);
  spds_.removeAt(at);
  // Rows after `at` move up by one. The old last slot keeps its values, but it lies past count_.
  for (auto* a : {&lat_, &lon_}) std::move(a->begin() + at + 1, a->begin() + count_, a->begin() + at);
  for (auto* a : {&alt_, &spd_}) std::move(a->begin() + at + 1, a->begin() + count_, a->begin() + at);
  --count_;
}

// The arrays are not zeroed; only count_ marks which rows hold points.
void PlanRows::clear() {
  names_.clear();
  alts_.clear();
  spds_.clear();
  count_ = 0;
}

void PlanRows::set_alt(int at, const QString& text, int32_t value) {
  alts_[at] = text;
  alt_[at] = value;
}

void PlanRows::set_spd(int at, const QString& text, int32_t value) {
  spds_[at] = text;
  spd_[at] = value;
}

}  // namespace sv
