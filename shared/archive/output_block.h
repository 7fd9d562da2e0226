#pragma once
// The decoders' output block: bytes gather in it and go out in blocks of kWriteBlockSize.
// Private to the decoders.

#include <cstring>

#include "shared/archive/decoders.h"

namespace dusk {

class OutputBlock {
 public:
  OutputBlock(DecoderBuffers& buffers, UnpackedOutput& out) : buffers_(buffers), out_(out) {
    buffers_.outputFill = 0;
  }

  void PutByte(uint8_t byte) {
    buffers_.output[buffers_.outputFill++] = byte;
    if (buffers_.outputFill == kWriteBlockSize) Flush();
  }

  // count copies of byte.
  void PutRun(uint8_t byte, int count) {
    while (count > 0) {
      int room = kWriteBlockSize - buffers_.outputFill;
      int step = count < room ? count : room;
      std::memset(buffers_.output + buffers_.outputFill, byte, static_cast<size_t>(step));
      buffers_.outputFill += step;
      count -= step;
      if (buffers_.outputFill == kWriteBlockSize) Flush();
    }
  }

  // Writes what is waiting; false if any write so far failed.
  bool Finish() {
    Flush();
    return ok_;
  }

 private:
  void Flush() {
    if (buffers_.outputFill > 0 && ok_) {
      ok_ = out_.Write(buffers_.output, static_cast<size_t>(buffers_.outputFill));
    }
    buffers_.outputFill = 0;
  }

  DecoderBuffers& buffers_;
  UnpackedOutput& out_;
  bool ok_ = true;
};

}  // namespace dusk
