#pragma once
// Undo and redo over the edited bytes (the map image and the comment block). An editing step
// is bracketed by Begin and Commit; the step keeps only the byte runs that changed, so a
// stroke over a few cells costs a few bytes, whatever made the change.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace dusk {

class EditHistory {
 public:
  static constexpr std::size_t kMaxSteps = 256;  // the oldest steps are forgotten beyond this
  using Regions = std::array<std::span<std::byte>, 2>;

  // `regions` must stay valid for the history's lifetime.
  explicit EditHistory(Regions regions);

  // Remembers the bytes as they are now; an open step is committed first.
  void Begin();
  // Records what changed since Begin as one step (nothing when nothing changed, or no step is
  // open). Returns true when a step was recorded.
  bool Commit();
  bool StepOpen() const { return open_; }

  bool CanUndo() const { return position_ > 0; }
  bool CanRedo() const { return position_ < steps_.size(); }
  // Both commit an open step first. False when there is nothing to undo or redo.
  bool Undo();
  bool Redo();

  // Forgets every step; the bytes as they are now count as saved.
  void Clear();
  // The bytes as they are now count as saved.
  void MarkClean();
  // True when the bytes equal the last saved (or loaded) state as far as the steps tell.
  bool IsClean() const;

 private:
  struct Run {
    std::size_t region;
    std::size_t offset;
    std::vector<std::byte> before;
    std::vector<std::byte> after;
  };
  using Step = std::vector<Run>;

  Step Difference() const;
  void Apply(const Step& step, bool forward);

  Regions regions_;
  std::array<std::vector<std::byte>, 2> snapshot_;
  bool open_ = false;
  std::vector<Step> steps_;
  std::size_t position_ = 0;                 // steps_[0..position_) are done
  std::optional<std::size_t> cleanPosition_ = 0;  // nullopt: the saved state is out of reach
};

}  // namespace dusk
