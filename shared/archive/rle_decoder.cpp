#include "shared/archive/decoders.h"
#include "shared/archive/output_block.h"

namespace dusk {

// A byte differing from the pending one puts the pending one out; two equal bytes are followed
// by a count n standing for n + 1 copies; the byte after a count becomes the new pending byte
// without being compared. When the input ends, the pending byte goes out once more.
bool DecodeRleStream(PackedInput& in, UnpackedOutput& out, DecoderBuffers& buffers) {
  OutputBlock block(buffers, out);
  uint8_t pending = 0;
  if (in.ReadAt(0, &pending, 1) != 1) return false;  // an empty file holds no byte at all

  enum class Expect { kCompare, kCount, kNewPending };
  Expect expect = Expect::kCompare;
  uint64_t position = 1;
  for (;;) {
    size_t got = in.ReadAt(position, buffers.input, kReadBlockSize);
    if (got == 0) break;
    position += got;
    const uint8_t* bytes = buffers.input;
    size_t i = 0;
    while (i < got) {
      if (expect == Expect::kCompare) {
        // The common case: runs of differing bytes.
        while (i < got && bytes[i] != pending) {
          block.PutByte(pending);
          pending = bytes[i++];
        }
        if (i == got) break;
        ++i;  // the second of two equal bytes
        expect = Expect::kCount;
      } else if (expect == Expect::kCount) {
        block.PutRun(pending, bytes[i++] + 1);
        expect = Expect::kNewPending;
      } else {
        pending = bytes[i++];
        expect = Expect::kCompare;
      }
    }
  }
  block.PutByte(pending);
  return block.Finish();
}

}  // namespace dusk
