#include "engine/render/svg_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

struct CacheState {
  std::string folder;
  SvgCacheCounts counts;
};

CacheState& state() {
  static CacheState s;
  return s;
}

// An entry is this header, the SVG's bytes, then width * height ARGB8888 pixels (the format
// textures hold, so a load reads them straight into place), rows top to bottom without padding.
// Native byte order: the cache never leaves the machine.
struct EntryHeader {
  char magic[8];
  std::uint32_t rasteriser;  // SDL_image's version: another rasteriser may draw other pixels
  std::uint32_t width;
  std::uint32_t height;
  std::uint32_t reserved;
  std::uint64_t svgSize;
  std::uint64_t pixelHash;
};
// The last character is the layout's version: an entry of an older layout is stale, not damaged.
constexpr char kMagic[8] = {'S', 'V', 'G', 'R', 'A', 'S', 'T', '2'};
// Larger than any picture the game draws; a header claiming more is damaged, not a picture.
constexpr std::uint32_t kMaxSide = 16384;

// FNV-1a over 64-bit words in four interleaved lanes, so that the multiplications overlap:
// megabytes of pixels hash in well under a millisecond, and a change of any one word always
// changes the result, which is what finding a damaged entry needs.
std::uint64_t hashBytes(const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  constexpr std::uint64_t prime = 0x100000001b3ull;
  std::uint64_t lanes[4] = {0xcbf29ce484222325ull ^ size, 0x84222325cbf29ce4ull, 0x9e3779b97f4a7c15ull, 0xc2b2ae3d27d4eb4full};
  for (; size >= 32; p += 32, size -= 32) {
    for (int i = 0; i < 4; ++i) {
      std::uint64_t word;
      std::memcpy(&word, p + 8 * i, 8);
      lanes[i] = (lanes[i] ^ word) * prime;
    }
  }
  std::uint64_t h = lanes[0];
  for (int i = 1; i < 4; ++i) h = (h ^ lanes[i]) * prime;
  for (; size > 0; ++p, --size) h = (h ^ *p) * prime;
  // Spread every bit over the whole value, so that entry names of similar files differ.
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return h;
}

std::uint32_t rasteriserVersion() {
  const SDL_version* v = IMG_Linked_Version();
  return static_cast<std::uint32_t>(SDL_VERSIONNUM(v->major, v->minor, v->patch));
}

std::string hex(std::uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, v);
  return text;
}

// "<hash of the file's path>-<hash of its contents>.raster": the contents pick the entry, the
// path lets a new version of a file replace the entries of its old ones.
struct EntryName {
  std::string pathPrefix;  // "<hash of the path>-"
  std::string fileName;
  std::string path;  // in the cache folder
};

EntryName entryName(const std::string& file, const std::string& svg) {
  std::error_code ec;
  std::string where = std::filesystem::absolute(file, ec).lexically_normal().string();
  EntryName n;
  n.pathPrefix = hex(hashBytes(where.data(), where.size())) + "-";
  n.fileName = n.pathPrefix + hex(hashBytes(svg.data(), svg.size())) + ".raster";
  n.path = (std::filesystem::path(state().folder) / n.fileName).string();
  return n;
}

// Removes the entries of the file's earlier contents, so that editing an SVG again and again
// does not fill the folder.
void removeOlderVersions(const EntryName& name) {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(state().folder, ec)) {
    std::string entry = e.path().filename().string();
    if (entry.starts_with(name.pathPrefix) && entry != name.fileName) std::filesystem::remove(e.path(), ec);
  }
}

bool readExactly(int fd, void* into, std::size_t size) {
  auto* p = static_cast<char*>(into);
  while (size > 0) {
    ssize_t n = ::read(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// An open cache entry, read up to its pixels.
struct OpenEntry {
  int fd = -1;
  EntryHeader header{};
  OpenEntry() = default;
  OpenEntry(const OpenEntry&) = delete;
  OpenEntry& operator=(const OpenEntry&) = delete;
  ~OpenEntry() {
    if (fd >= 0) ::close(fd);
  }
};

// True when the entry was made from exactly `svg` by this rasteriser and has the size its header
// gives; otherwise false, with the reason when there is an entry that does not fit.
bool openEntry(const std::string& path, const std::string& svg, OpenEntry& e, std::string& damage) {
  e.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (e.fd < 0) return false;  // not cached yet
  struct stat st {};
  EntryHeader& h = e.header;
  if (::fstat(e.fd, &st) != 0 || !readExactly(e.fd, &h, sizeof h) || std::memcmp(h.magic, kMagic, sizeof kMagic - 1) != 0) {
    damage = "not a cache entry";
    return false;
  }
  if (h.magic[7] != kMagic[7] || h.rasteriser != rasteriserVersion()) return false;  // stale: redo
  if (h.width == 0 || h.height == 0 || h.width > kMaxSide || h.height > kMaxSide || h.svgSize != svg.size() ||
      static_cast<std::uint64_t>(st.st_size) != sizeof h + h.svgSize + std::uint64_t{h.width} * h.height * 4) {
    damage = "its size does not match its header";
    return false;
  }
  // Hash names can collide; the stored contents cannot.
  std::string stored(svg.size(), '\0');
  if (!readExactly(e.fd, stored.data(), stored.size())) {
    damage = "it cannot be read";
    return false;
  }
  return stored == svg;
}

// The pixels of an open entry, read into the surface that is returned; null when they are not
// whole, with the reason.
SDL_Surface* readPixels(const OpenEntry& e, std::string& damage) {
  const EntryHeader& h = e.header;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(h.width), static_cast<int>(h.height), 32,
                                                  Texture::kPixelFormat);
  if (!s) return nullptr;
  std::size_t bytes = std::size_t{h.width} * h.height * 4;  // 32-bit rows are never padded
  if (!readExactly(e.fd, s->pixels, bytes) || hashBytes(s->pixels, bytes) != h.pixelHash) {
    damage = "its pixels do not match their checksum";
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

// The cache is only a speed-up: it never takes the room the progress needs on a nearly full disk.
constexpr std::uintmax_t kRoomLeftForSaves = 4u << 20;

bool roomFor(const std::string& path, std::size_t bytes) {
  struct statvfs fs{};
  if (::statvfs(std::filesystem::path(path).parent_path().c_str(), &fs) != 0) return true;  // the write will say why
  std::uintmax_t available = std::uintmax_t{fs.f_bavail} * fs.f_frsize;
  return available >= bytes + kRoomLeftForSaves;
}

void writeEntry(const std::string& path, const std::string& svg, const SDL_Surface* s) {
  std::size_t rowBytes = static_cast<std::size_t>(s->w) * 4;
  EntryHeader h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.rasteriser = rasteriserVersion();
  h.width = static_cast<std::uint32_t>(s->w);
  h.height = static_cast<std::uint32_t>(s->h);
  h.svgSize = svg.size();
  std::string entry(sizeof h, '\0');
  entry.reserve(sizeof h + svg.size() + rowBytes * static_cast<std::size_t>(s->h));
  entry += svg;
  for (int y = 0; y < s->h; ++y)
    entry.append(static_cast<const char*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch, rowBytes);
  h.pixelHash = hashBytes(entry.data() + sizeof h + svg.size(), rowBytes * static_cast<std::size_t>(s->h));
  std::memcpy(entry.data(), &h, sizeof h);
  if (!roomFor(path, entry.size())) {
    log::warningOnce("svg-cache-room", "SVG cache: " + path + ": the disk is nearly full; pictures are rasterised "
                                       "at every start, and the room is left for the progress");
    return;
  }
  if (auto st = writeFileAtomic(path, entry); !st)
    log::warningOnce("svg-cache-write", "SVG cache: " + st.error() + "; pictures are rasterised at every start");
}

Result<SDL_Surface*> rasterise(const std::string& file, const std::string& svg) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* s = rw ? IMG_LoadTyped_RW(rw, 1, "SVG") : nullptr;
  if (!s) return Error{file + ": cannot read the image: " + IMG_GetError()};
  if (s->format->format != Texture::kPixelFormat) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, Texture::kPixelFormat, 0);
    SDL_FreeSurface(s);
    if (!converted) return Error{file + ": cannot convert the image to ARGB: " + SDL_GetError()};
    s = converted;
  }
  ++state().counts.rasterised;
  return s;
}

}  // namespace

void setSvgCacheFolder(const std::string& folder) { state().folder = folder; }
const std::string& svgCacheFolder() { return state().folder; }

namespace {

enum class Want { SizeOnly, Pixels };

// The picture from the cache when it holds a whole entry, otherwise rasterised (and stored).
// `SizeOnly` answers from the entry's header and leaves the pixels in the file.
Result<SvgPicture> loadSvg(const std::string& file, Want want) {
  auto svg = readTextFile(file);
  if (!svg) return Error{svg.error()};
  std::optional<EntryName> name;
  if (!state().folder.empty()) {
    name = entryName(file, *svg);
    std::string damage;
    OpenEntry entry;
    if (openEntry(name->path, *svg, entry, damage)) {
      SvgPicture picture{static_cast<int>(entry.header.width), static_cast<int>(entry.header.height), nullptr};
      if (want == Want::SizeOnly) {
        ++state().counts.fromCache;
        return picture;
      }
      if ((picture.pixels = readPixels(entry, damage))) return picture;
    }
    if (!damage.empty()) log::warning("SVG cache: " + name->path + " (" + file + "): " + damage + "; rasterising again");
  }
  auto s = rasterise(file, *svg);
  if (!s) return Error{s.error()};
  if (name) {
    removeOlderVersions(*name);
    writeEntry(name->path, *svg, *s);
  }
  return SvgPicture{(*s)->w, (*s)->h, *s};
}

}  // namespace

Result<SvgPicture> openSvg(const std::string& file) { return loadSvg(file, Want::SizeOnly); }

Result<SDL_Surface*> loadSvgSurface(const std::string& file) {
  auto picture = loadSvg(file, Want::Pixels);
  if (!picture) return Error{picture.error()};
  return picture->pixels;
}

SvgCacheCounts svgCacheCounts() { return state().counts; }

void resetSvgCache() { state() = CacheState{}; }

}  // namespace engine
