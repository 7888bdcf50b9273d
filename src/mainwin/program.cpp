#include "mainwin/program.h"

namespace sv {

Program::Program(const QString& home, std::unique_ptr<Clock> clock, std::unique_ptr<MessageBox> box,
                 std::function<void()> yield)
    : folder_(home),
      clock_(std::move(clock)),
      random_(static_cast<uint64_t>(clock_->now().toMSecsSinceEpoch())),
      aircraft_(*clock_),
      box_(std::move(box)),
      ctx_{state_, zaz_, folder_, slot_, *clock_, random_, aircraft_, *box_, hooks_, std::move(yield)} {
  // The simulated aircraft starts in the air over Atlanta, heading north-east.
  aircraft_.place(33.6367, -84.4281, 45.0, 10000.0, 250.0);
}

Program::~Program() = default;

}  // namespace sv
