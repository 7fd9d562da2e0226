/* stb_vorbis, decoder of the browser's music stream: its header holds the implementation. */
#include <stb_vorbis.h>
