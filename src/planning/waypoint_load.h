#pragma once
// Load_Waypoints: rebuilds the waypoint store from the WPS rows that the
// region settings admit, followed by the reporting stations that have
// weather. It does nothing while the main window's Text8 reads "1"; a caller
// that wants a rebuild writes "0" first. A request that arrives while a load
// yields to the message loop runs once that load has ended.
namespace sv {

struct Context;

class WaypointLoad {
 public:
  explicit WaypointLoad(Context& ctx) : ctx_(ctx) {}
  void run();
  bool running() const { return running_; }

 private:
  bool load_once();
  Context& ctx_;
  bool running_ = false;
  bool requested_again_ = false;
};

}  // namespace sv
