// otlevel pack-atlas ATLAS: so that no author places rectangles by hand.
#include "pack_atlas.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <regex>

#include "authoring_commands.h"
#include "engine/platform/json.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSheetWidth = 512;  // wider icons widen the sheet
constexpr int kGap = 4;           // around every sprite, so that filtering never bleeds

// One sprite on its way to the new sheet. Its size comes from the icon, or from the old rect when
// the picture is taken from the existing sheet.
struct Piece {
  std::string name;
  engine::Json entry;  // the sprite's record, rect rewritten
  std::string body;    // the SVG content, drawn from the sprite's top left
  int w = 0, h = 0;
};

// The content of a single icon and its size in pixels (its width and height attributes; a
// viewBox must be the same box, as the sheet places content without scaling).
engine::Status readIcon(const fs::path& file, Piece& piece) {
  auto text = engine::readTextFile(file.string());
  if (!text) return engine::Error{text.error()};
  // Sizes must be whole numbers, bare or with px: "64" and "64px" match, while "100%" or "6.4"
  // count as missing.
  static const std::regex kOpen(R"re(<svg\b([^>]*)>)re"), kWidth(R"re(\bwidth\s*=\s*"(\d+)(px)?")re"),
      kHeight(R"re(\bheight\s*=\s*"(\d+)(px)?")re"), kViewBox(R"re(\bviewBox\s*=\s*"([^"]*)")re");
  std::smatch open, m;
  const std::string& svg = text.value();
  if (!std::regex_search(svg, open, kOpen))
    return engine::Error{file.string() + ": no <svg> element"};
  std::string attrs = open[1];
  if (!std::regex_search(attrs, m, kWidth)) return engine::Error{file.string() + ": the <svg> needs width=\"PIXELS\""};
  piece.w = std::stoi(m[1]);
  if (!std::regex_search(attrs, m, kHeight)) return engine::Error{file.string() + ": the <svg> needs height=\"PIXELS\""};
  piece.h = std::stoi(m[1]);
  if (std::regex_search(attrs, m, kViewBox)) {
    std::string want = "0 0 " + std::to_string(piece.w) + " " + std::to_string(piece.h);
    // Runs of blanks and commas become one space before comparing, so "0,0, 64 64" equals "0 0 64
    // 64".
    if (std::regex_replace(std::string(m[1]), std::regex(R"([\s,]+)"), " ") != want)
      return engine::Error{file.string() + ": viewBox \"" + std::string(m[1]) + "\" differs from its size; use viewBox=\"" +
                           want + "\""};
  }
  // Only what lies between the tags is kept, so attributes on the <svg> itself do not reach the
  // sheet. Searching the end tag from the back keeps nested <svg> elements whole.
  auto begin = static_cast<std::size_t>(open.position(0) + open.length(0));
  auto end = svg.rfind("</svg>");
  if (end == std::string::npos || end < begin) return engine::Error{file.string() + ": no closing </svg>"};
  piece.body = svg.substr(begin, end - begin);
  return engine::Status::success();
}

// The picture a sprite has in the existing sheet: the group after its "<!-- NAME -->" comment.
std::string bodyInSheet(const std::string& sheet, const std::string& name) {
  // Must match the comment that packAtlas writes, line break included. An empty result means not
  // found, and the caller turns it into an error.
  std::string marker = "<!-- " + name + " -->\n";
  auto at = sheet.find(marker);
  if (at == std::string::npos) return {};
  // If the group is missing, the inner find gives npos, the outer one then finds nothing either,
  // and the next line returns empty.
  auto open = sheet.find('>', sheet.find("<g transform=\"translate(", at));
  if (open == std::string::npos) return {};
  // The group ends at the "</g>" that closes it: count nested groups.
  int depth = 1;
  std::size_t pos = open + 1;
  // For a body holding one nested group the depth runs 1, 2, 1, 0. A sheet that ends before the
  // count reaches 0 gives an empty result.
  while (depth > 0) {
    auto nextOpen = sheet.find("<g", pos), nextClose = sheet.find("</g>", pos);
    if (nextClose == std::string::npos) return {};
    if (nextOpen != std::string::npos && nextOpen < nextClose) {
      ++depth;
      pos = nextOpen + 2;
    } else {
      --depth;
      pos = nextClose + 4;
    }
  }
  // pos stands just behind the closing "</g>", so taking off its 4 characters ends the body before
  // that tag.
  return sheet.substr(open + 1, pos - 4 - (open + 1));
}

// Packing puts a line break on both sides of each body. Without this, a picture taken from the old
// sheet would gain blank lines on every run.
std::string trimmed(const std::string& s) {
  auto b = s.find_first_not_of("\n"), e = s.find_last_not_of("\n");
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

}  // namespace

engine::Result<PackedAtlas> packAtlas(const std::string& assets, const std::string& atlas) {
  fs::path folder = fs::path(assets) / "Resources" / "SpriteAtlas";
  fs::path icons = folder / atlas, listFile = folder / (atlas + ".json"), sheetFile = folder / (atlas + "Sheet.svg");
  std::error_code ec;
  if (!fs::is_directory(icons, ec))
    return engine::Error{icons.string() + ": no such folder; put the atlas's icons there, one NAME.svg each"};

  // The start for an atlas without a list file. An existing list replaces it whole, so its texture
  // and other fields survive.
  engine::Json list = {{"texture", "SpriteAtlas/" + atlas + "Sheet"}, {"sprites", engine::Json::array()}};
  std::string oldSheet;
  if (fs::exists(listFile, ec)) {
    auto loaded = engine::loadJsonFile(listFile.string());
    if (!loaded) return engine::Error{loaded.error()};
    list = std::move(loaded).value();
    if (!list.is_object() || !list.contains("sprites") || !list["sprites"].is_array())
      return engine::Error{listFile.string() + ": expected {\"texture\": ..., \"sprites\": [...]}"};
    // A sheet that cannot be read is no error yet; it matters only if a listed sprite has no icon.
    if (auto text = engine::readTextFile(sheetFile.string())) oldSheet = text.value();
  }

  std::vector<std::string> iconNames;
  for (auto& e : fs::directory_iterator(icons, ec))
    if (e.path().extension() == ".svg") iconNames.push_back(e.path().stem().string());
  // Directory order is unspecified. Sorting makes the result repeatable, and the binary_search
  // below depends on it.
  std::sort(iconNames.begin(), iconNames.end());

  std::vector<Piece> pieces;
  PackedAtlas packed;
  for (std::size_t i = 0; i < list["sprites"].size(); ++i) {
    const engine::Json& entry = list["sprites"][i];
    std::string where = listFile.string() + ": sprites/" + std::to_string(i);
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
      return engine::Error{where + ": a sprite needs a \"name\""};
    Piece p{entry["name"].get<std::string>(), entry, {}, 0, 0};
    // An icon in the folder wins over the picture in the old sheet, which is how a redrawn icon
    // gets in.
    if (std::binary_search(iconNames.begin(), iconNames.end(), p.name)) {
      if (auto st = readIcon(icons / (p.name + ".svg"), p); !st) return engine::Error{st.error()};
    } else {
      const engine::Json& r = entry.value("rect", engine::Json::array());
      p.body = bodyInSheet(oldSheet, p.name);
      if (!r.is_array() || r.size() != 4 || p.body.empty())
        return engine::Error{where + ": sprite \"" + p.name + "\" has neither an icon " + (icons / (p.name + ".svg")).string() +
                             " nor its picture in " + sheetFile.string()};
      // Only width and height of the old rect are used; its position is worked out anew below.
      p.w = r[2].get<int>();
      p.h = r[3].get<int>();
    }
    pieces.push_back(std::move(p));
  }
  for (auto& name : iconNames) {
    if (std::any_of(pieces.begin(), pieces.end(), [&](const Piece& p) { return p.name == name; })) continue;
    // The zero rect is a placeholder that the layout overwrites; a new sprite has its pivot in the
    // middle.
    Piece p{name, {{"name", name}, {"rect", {0, 0, 0, 0}}, {"pivot", {0.5, 0.5}}}, {}, 0, 0};
    if (auto st = readIcon(icons / (name + ".svg"), p); !st) return engine::Error{st.error()};
    pieces.push_back(std::move(p));
    ++packed.added;
  }

  // Rows in list order: a sprite that does not fit the row's rest starts the next row.
  int width = kSheetWidth;
  // A 600 pixel icon gives a 608 pixel sheet. So every sprite fits at the start of a row, and the
  // wrap below never has to split or skip one.
  for (auto& p : pieces) width = std::max(width, p.w + 2 * kGap);
  int x = kGap, y = kGap, rowHeight = 0;
  std::string body;
  engine::Json sprites = engine::Json::array();
  for (auto& p : pieces) {
    // Three 200 x 100 sprites on a 512 sheet: the first two stand at x 4 and 208; the third would
    // need 412 + 200 + 4 = 616, so it goes to x 4, y 108.
    if (x + p.w + kGap > width) {
      x = kGap;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    p.entry["rect"] = {x, y, p.w, p.h};
    sprites.push_back(p.entry);
    // bodyInSheet reads this form back on a later run, so the comment, the line break and the
    // translate group must change together with it.
    body += "<!-- " + p.name + " -->\n<g transform=\"translate(" + std::to_string(x) + "," + std::to_string(y) + ")\">\n" +
            trimmed(p.body) + "\n</g>\n";
    x += p.w + kGap;
    rowHeight = std::max(rowHeight, p.h);
  }
  // The last row is not closed by the loop, so its height is added here. In the example above this
  // gives 108 + 100 + 4 = 212; without sprites it is 8.
  int height = y + rowHeight + kGap;
  list["sprites"] = sprites;
  std::string w = std::to_string(width), h = std::to_string(height);
  std::string sheet = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w +
                      " " + h + "\">\n<!-- written by otlevel pack-atlas " + atlas + " from SpriteAtlas/" + atlas +
                      "/*.svg; see " + atlas + ".json -->\n" + body + "</svg>\n";
  // The sheet goes first: if it cannot be written, the list still has the rects that fit the old
  // sheet.
  if (auto st = engine::writeFileAtomic(sheetFile.string(), sheet); !st) return engine::Error{st.error()};
  if (auto st = engine::writeFileAtomic(listFile.string(), list.dump(2) + "\n"); !st) return engine::Error{st.error()};
  packed.width = width;
  packed.height = height;
  packed.sprites = static_cast<int>(pieces.size());
  return packed;
}

// The same packing as new-level runs after adding a tile, here for one named atlas. A packing
// error goes to stderr with exit status 1.
int packAtlasCommand(const Args& args) {
  ToolOptions o;
  if (auto done = parseToolOptions("pack-atlas", args, o, 1, 1)) return *done;
  auto packed = packAtlas(o.assets, o.names[0]);
  if (!packed) {
    std::cerr << "otlevel pack-atlas: " << packed.error() << "\n";
    return 1;
  }
  std::cout << o.names[0] << ": " << packed.value().sprites << " sprites (" << packed.value().added << " new) on a "
            << packed.value().width << " x " << packed.value().height << " sheet\n";
  return 0;
}
