#pragma once
// SVG pictures rasterised once: the first load of an SVG stores its pixels in a cache folder (the
// player uses the data folder), later loads read them back instead of rasterising again, which
// is most of the start-up time otherwise. An entry is named by hashes of the SVG's path and
// contents and holds those contents, the rasteriser's version, the size and a checksum of the
// pixels, so an edited SVG or a new rasteriser never shows a stale picture, and the entry of an
// edited file replaces the old one; a damaged entry is ignored and written again; a folder that
// cannot be written only costs the time. Main thread.
#include <string>

#include "engine/platform/result.h"

struct SDL_Surface;

namespace engine {

// The folder of the cache entries; "" (the default) rasterises at every load.
void setSvgCacheFolder(const std::string& folder);
const std::string& svgCacheFolder();

// An SVG picture at the size it declares: its pixels (ARGB8888, the caller owns them) when it
// had to be rasterised, null when the cache holds them and they can be read later.
struct SvgPicture {
  int width = 0;
  int height = 0;
  SDL_Surface* pixels = nullptr;
};
// A load of an SVG file: from the cache entry's header when there is one, so that a picture
// nothing draws costs no memory. The error names the file and the reason.
Result<SvgPicture> openSvg(const std::string& file);
// The pixels of an SVG file, from the cache or rasterised (ARGB8888, the caller owns them).
// The error names the file and the reason.
Result<SDL_Surface*> loadSvgSurface(const std::string& file);

// How SVG loads were answered since the process started (or since the counts were reset).
struct SvgCacheCounts {
  int rasterised = 0;
  int fromCache = 0;
};
SvgCacheCounts svgCacheCounts();
// Back to a fresh process: no folder, counts at zero (tests).
void resetSvgCache();

}  // namespace engine
