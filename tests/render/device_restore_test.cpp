// A device that dropped its textures gets every kept picture back, and the dropped textures
// are let go rather than kept beside the new ones.

#include <gtest/gtest.h>

#include "game/render/renderer.h"
#include "game/render/textures.h"
#include "platform/headless/recording_render_device.h"
#include "shared/records/records_file.h"

namespace dusk {
namespace {

TEST(DeviceRestore, ResetReuploadsEveryPictureWithoutKeepingTheOldTextures) {
  RecordingRenderDevice device;
  Renderer renderer;
  renderer.device = &device;
  renderer.backBufferWidth = 1024;
  renderer.backBufferHeight = 768;
  ASSERT_TRUE(CreateDevice(renderer, DefaultRecords()));
  InstallTexture(renderer, renderer.named[kTextureLargeFont],
                 Image{4, 4, std::vector<std::uint32_t>(16, 0xFF102030u)});
  InstallTexture(renderer, renderer.screen[0], Image{8, 2, std::vector<std::uint32_t>(16, 0xFFFFFFFFu)});
  ASSERT_EQ(device.liveTextures(), 2);

  for (int reset = 0; reset < 3; ++reset) {
    device.pendingReset = true;
    ASSERT_TRUE(RestoreDevice(renderer));
    EXPECT_EQ(device.liveTextures(), 2) << "after reset " << reset;
    EXPECT_EQ(device.TextureSize(renderer.named[kTextureLargeFont].handle).width, 4);
    EXPECT_EQ(device.TextureSize(renderer.screen[0].handle).width, 8);
  }
  // Without a reset nothing is made again.
  const TextureHandle font = renderer.named[kTextureLargeFont].handle;
  ASSERT_TRUE(RestoreDevice(renderer));
  EXPECT_EQ(renderer.named[kTextureLargeFont].handle, font);
}

}  // namespace
}  // namespace dusk
