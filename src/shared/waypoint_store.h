#pragma once
// The in-memory waypoint store that the displays, the planner and the radio
// tuning scan: entries 1 to WaypCount, entry 0 never used. Filled by the
// waypoint load, appended to by the navaid and airport imports.
#include <QString>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace sv {

// A store column of a fixed number of entries whose memory is taken zeroed
// from the system (calloc) and left as it is: every column type starts as all
// zero bytes, so the pages of entries no load reaches are never touched and a
// store of 20,000 entries does not hold the memory of 50,000. The column never
// grows or shrinks, so no entry is ever left holding an earlier one's bytes.
template <typename T>
class ZeroedColumn {
 public:
  explicit ZeroedColumn(std::size_t entries) : entries_(entries) {}
  T& operator[](std::size_t i) { return entries_[i]; }
  const T& operator[](std::size_t i) const { return entries_[i]; }
  std::size_t size() const { return entries_.size(); }

 private:
  struct Zeroed {
    using value_type = T;
    template <typename U>
    struct rebind {  // the column only ever holds T
      static_assert(std::is_same_v<U, T>);
      using other = Zeroed;
    };
    T* allocate(std::size_t n) {
      if (void* p = std::calloc(n, sizeof(T))) return static_cast<T*>(p);
      throw std::bad_alloc();
    }
    void deallocate(T* p, std::size_t) noexcept { std::free(p); }
    void construct(T*) noexcept {}  // already zero
    template <typename... Args>
    void construct(T* p, Args&&... args) {
      ::new (static_cast<void*>(p)) T(std::forward<Args>(args)...);
    }
    bool operator==(const Zeroed&) const noexcept { return true; }
  };
  std::vector<T, Zeroed> entries_;
};

constexpr int kWaypCapacity = 50000;

// Weather marks of a reporting station ("C" entry); 0 is an empty column
// (no cover colour is black, and pictures are numbered from 1).
struct WaypMarks {
  int32_t cover = 0;    // cloud-cover colour, red + 256 x green + 65536 x blue
  int32_t precip = 0;   // precipitation colour; 0 no precipitation
  int32_t picture = 0;  // precipitation picture 1 to 45, set only with a precipitation colour
};

struct WaypointStore {
  WaypointStore() : WaypText(kWaypCapacity + 1), WaypPos(kWaypCapacity + 1), WaypWx(kWaypCapacity + 1) {}

  // Columns: 0 type letter (V, N, W, A, or C for a reporting station), 1 name,
  // 2 frequency text (V and N) or station identifier (C).
  ZeroedColumn<std::array<QString, 3>> WaypText;
  ZeroedColumn<std::array<double, 2>> WaypPos;  // latitude, longitude: signed degrees
  ZeroedColumn<WaypMarks> WaypWx;
  int32_t WaypCount = 0;
  int16_t WaypReady = -1;  // -1 the store may be used; 0 while a load runs or after a failed one

  bool full() const { return WaypCount >= kWaypCapacity; }

  // Appends a cleared entry and returns its index, or 0 when the store is full.
  int append(const QString& type, const QString& name, const QString& text2, double lat, double lon) {
    if (full()) return 0;
    const int i = WaypCount + 1;
    WaypText[i] = {type, name, text2};
    WaypPos[i] = {lat, lon};
    WaypWx[i] = {};
    WaypCount = i;
    return i;
  }
};

}  // namespace sv
