/*
 * Drives libvorbis and libogg from interleaved samples to a finished file. Samples pass in chunks
 * through analysis into blocks, packets and then pages, which WritePage stores. The ok flag links
 * the stages: a failed write ends the loops, yet control still reaches the shared cleanup.
 */
#include "tools/content/audio/music/ogg_vorbis_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>

#include "tools/content/audio/pcm_wav.h"

namespace dusk {
namespace {

// A short write of either part counts as failure.
bool WritePage(std::FILE* file, const ogg_page& page) {
  return std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), file) ==
             static_cast<size_t>(page.header_len) &&
         std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), file) ==
             static_cast<size_t>(page.body_len);
}

}  // namespace

bool WriteOggVorbis(const std::string& path, const StereoAudio& audio, float quality, int serial,
                    const std::vector<std::pair<std::string, std::string>>& tags,
                    std::string& error) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 2, kAudioSampleRate, quality) != 0) {
    // Nothing else is initialised yet, so this early return has only info to release.
    vorbis_info_clear(&info);
    error = "the Vorbis encoder refused its settings";
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  for (const auto& [name, value] : tags) vorbis_comment_add_tag(&comment, name.c_str(), value.c_str());

  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, serial);

  std::FILE* file = std::fopen(path.c_str(), "wb");
  // A failed open doesn't return here, because the encoder state set up above must still be
  // cleared below.
  bool ok = file != nullptr;
  if (!ok) error = "cannot write " + path;

  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  // Vorbis requires this header order: identification, comments, codebooks.
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  ogg_page page;
  // The headers get pages of their own, so audio starts on a fresh page.
  while (ok && ogg_stream_flush(&stream, &page) != 0) ok = WritePage(file, page);

  const int64_t frames = audio.Frames();
  constexpr int64_t kChunk = 4096;
  int64_t fed = 0;
  bool ended = false;
  while (ok && !ended) {
    // 10,000 frames go in as 4096, 4096 and 1808; the next pass gets 0 and signals the end.
    const int64_t n = std::min(kChunk, frames - fed);
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      for (int64_t i = 0; i < n; ++i) {
        buffer[0][i] = audio.samples[static_cast<size_t>((fed + i) * 2)];
        buffer[1][i] = audio.samples[static_cast<size_t>((fed + i) * 2 + 1)];
      }
      vorbis_analysis_wrote(&dsp, static_cast<int>(n));
      fed += n;
    } else {
      vorbis_analysis_wrote(&dsp, 0);  // end of stream
    }
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        // pageout yields a page only once enough data has gathered, so packets may wait in the
        // stream across chunks.
        while (ok && ogg_stream_pageout(&stream, &page) != 0) {
          ok = WritePage(file, page);
          if (ogg_page_eos(&page)) ended = true;
        }
      }
    }
    // After the end signal, this writes whatever pageout held back and ends the loop, which would
    // otherwise signal the end again.
    if (n <= 0 && !ended) {
      while (ok && ogg_stream_flush(&stream, &page) != 0) ok = WritePage(file, page);
      ended = true;
    }
  }
  // Closing flushes buffered data, so a write error can first appear here.
  if (file && std::fclose(file) != 0) ok = false;
  if (!ok && error.empty()) error = "cannot write " + path;

  // info is cleared last because the encoder state refers to it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return ok;
}

}  // namespace dusk
