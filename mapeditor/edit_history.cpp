/*
 * Keeps undo and redo as byte differences between a copy of both regions and their current
 * contents. Begin takes the copy, Commit compares it with the live bytes and stores the changed
 * runs, and Undo and Redo write one side of those runs back. The regions are edited in place by
 * the callers, so a change made while no step is open goes unrecorded.
 */
#include "mapeditor/edit_history.h"

#include <algorithm>
#include <cstring>

namespace dusk {
namespace {

constexpr std::size_t kWord = 4;
// Changed words closer than this are kept in one run: fewer, slightly longer runs.
constexpr std::size_t kJoinGap = 16;

bool WordDiffers(const std::byte* a, const std::byte* b, std::size_t offset, std::size_t size) {
  std::size_t length = std::min(kWord, size - offset);
  return std::memcmp(a + offset, b + offset, length) != 0;
}

}  // namespace

EditHistory::EditHistory(Regions regions) : regions_(regions) {}

void EditHistory::Begin() {
  if (open_) Commit();
  for (std::size_t r = 0; r < regions_.size(); ++r) {
    snapshot_[r].assign(regions_[r].begin(), regions_[r].end());
  }
  open_ = true;
}

EditHistory::Step EditHistory::Difference() const {
  Step step;
  for (std::size_t r = 0; r < regions_.size(); ++r) {
    const std::byte* before = snapshot_[r].data();
    const std::byte* after = regions_[r].data();
    std::size_t size = regions_[r].size();
    std::size_t offset = 0;
    while (offset < size) {
      if (!WordDiffers(before, after, offset, size)) {
        offset += kWord;
        continue;
      }
      std::size_t start = offset;
      std::size_t end = std::min(offset + kWord, size);  // one past the last changed byte
      // Looks up to 16 bytes past the last change and extends the run when another changed word
      // turns up. With changes in bytes 0-3 and 16-19, the words at 4, 8, 12 and 16 are checked
      // and one run 0-19 results; a change at 20 instead starts its own run.
      for (offset = end; offset < size && offset < end + kJoinGap; offset += kWord) {
        if (WordDiffers(before, after, offset, size)) end = std::min(offset + kWord, size);
      }
      offset = end;
      step.push_back({r, start, std::vector<std::byte>(before + start, before + end),
                      std::vector<std::byte>(after + start, after + end)});
    }
  }
  return step;
}

bool EditHistory::Commit() {
  if (!open_) return false;
  open_ = false;
  Step step = Difference();
  for (auto& copy : snapshot_) std::vector<std::byte>().swap(copy);
  if (step.empty()) return false;
  steps_.resize(position_);
  // A state saved at position 5, undone to 3 and followed by a new step, lay among the redo steps
  // just dropped.
  if (cleanPosition_ && *cleanPosition_ > position_) cleanPosition_.reset();
  steps_.push_back(std::move(step));
  ++position_;
  if (steps_.size() > kMaxSteps) {
    steps_.erase(steps_.begin());
    --position_;
    if (cleanPosition_) {
      // The erased step shifts positions down by one; a saved state before it is lost.
      if (*cleanPosition_ == 0) cleanPosition_.reset();
      else --*cleanPosition_;
    }
  }
  return true;
}

void EditHistory::Apply(const Step& step, bool forward) {
  for (const Run& run : step) {
    const std::vector<std::byte>& bytes = forward ? run.after : run.before;
    std::memcpy(regions_[run.region].data() + run.offset, bytes.data(), bytes.size());
  }
}

bool EditHistory::Undo() {
  if (open_) Commit();
  if (!CanUndo()) return false;
  --position_;
  Apply(steps_[position_], false);
  return true;
}

bool EditHistory::Redo() {
  // If this records a step, the redo steps are dropped and Redo returns false.
  if (open_) Commit();
  if (!CanRedo()) return false;
  Apply(steps_[position_], true);
  ++position_;
  return true;
}

void EditHistory::Clear() {
  open_ = false;
  steps_.clear();
  position_ = 0;
  cleanPosition_ = 0;
}

void EditHistory::MarkClean() {
  if (open_) Commit();
  cleanPosition_ = position_;
}

bool EditHistory::IsClean() const {
  return !open_ && cleanPosition_ && *cleanPosition_ == position_;
}

}  // namespace dusk
