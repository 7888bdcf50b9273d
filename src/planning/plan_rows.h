#pragma once
// The plan editor's rows: the three row-aligned lists of its window (point
// names FltPlnLst, altitude texts AltLst, speed texts SpdLst) and the arrays
// PlanLat, PlanLon, PlanAlt, PlanSpd with PlanCount. Every change of a row
// goes through here, so row i of every list and array is the same point; the
// callers check the room before they change anything.
#include "planning/plan_file.h"

#include <QStringList>
#include <array>
#include <cstdint>

namespace sv {

// What a plan or route that cannot take more points says.
QString full_plan_message();

class PlanRows {
 public:
  static constexpr int kRows = kRouteRows;  // rows 0 to 2000

  const QStringList& FltPlnLst() const { return names_; }
  const QStringList& AltLst() const { return alts_; }
  const QStringList& SpdLst() const { return spds_; }
  int PlanCount() const { return count_; }
  double PlanLat(int i) const { return lat_[i]; }
  double PlanLon(int i) const { return lon_[i]; }
  int32_t PlanAlt(int i) const { return alt_[i]; }
  int32_t PlanSpd(int i) const { return spd_[i]; }

  int room() const { return kRows - count_; }
  bool full() const { return count_ >= kRows; }

  // Row i as a plan file point (its list texts, position and whole numbers).
  PlanPoint point(int i) const;
  QList<PlanPoint> points() const;

  // The points go in at `at` in their order; the rows from `at` on move down.
  void insert(int at, const QList<PlanPoint>& points);
  void insert(int at, const PlanPoint& point) { insert(at, QList<PlanPoint>{point}); }
  void replace(int at, const PlanPoint& point);
  void remove(int at);
  void clear();
  void set_alt(int at, const QString& text, int32_t value);
  void set_spd(int at, const QString& text, int32_t value);

 private:
  void put(int i, const PlanPoint& p);

  QStringList names_, alts_, spds_;
  std::array<double, kRows> lat_{}, lon_{};
  std::array<int32_t, kRows> alt_{}, spd_{};
  int count_ = 0;
};

// The whole number a row keeps of an altitude or speed: rounded to the
// nearest, halves to the even one.
int32_t plan_whole(double value);

}  // namespace sv
