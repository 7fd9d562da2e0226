/*
 * Passes whole-file reads and writes on to the shared file routines and words their failures in
 * the chosen language, with the reason in brackets.
 */
#include "tools/pack/file_bytes.h"

#include <limits>

#include "platform/ui_language.h"
#include "shared/files/file_block.h"
#include "shared/files/regular_file.h"

namespace dusk {

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, int* error) {
  // The limit is the largest size_t, so in effect no file is refused for its size.
  return ReadRegularFile(path, std::numeric_limits<std::size_t>::max(), bytes, error);
}

std::string CannotRead(const std::string& path, int error) {
  const std::string reason = " (" + FileErrorText(error) + ")";
  return ChosenText(path + " を読み込めません" + reason, "cannot read " + path + reason);
}

bool WriteFileBytes(const std::string& path, std::span<const uint8_t> bytes, int* error) {
  return WriteFileReplacing(path, bytes.data(), bytes.size(), error);
}

std::string CannotWrite(const std::string& path, int error) {
  const std::string reason = " (" + FileErrorText(error) + ")";
  return ChosenText(path + " に書き込めません" + reason, "cannot write " + path + reason);
}

}  // namespace dusk
