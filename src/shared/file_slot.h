#pragma once
// The one file slot that the main program's text-file work goes through. An
// operation that keeps a file open while it yields to the message loop holds the
// slot; another operation that wants a file meanwhile finds it busy and reports
// "another Skyvane operation is in process" instead of interleaving.
#include <memory>

namespace sv {

class FileSlot {
 public:
  class Hold {
   public:
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { slot_->busy_ = false; }

   private:
    friend class FileSlot;
    explicit Hold(FileSlot* slot) : slot_(slot) {}
    FileSlot* slot_;
  };

  bool busy() const { return busy_; }

  // Takes the slot until the hold is dropped; null when another operation holds it.
  [[nodiscard]] std::unique_ptr<Hold> try_take() {
    if (busy_) return nullptr;
    busy_ = true;
    return std::unique_ptr<Hold>(new Hold(this));
  }

 private:
  bool busy_ = false;
};

}  // namespace sv
