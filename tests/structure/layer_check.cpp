/*
 * Checks a source tree's quoted includes against two sets of rules: which layer may use which, and
 * which dependencies each library declares. scanIncludes turns the tree into a list of Include
 * records, and checkIncludes and checkLibraries both judge that list. parseLibraryTable supplies
 * the libraries that checkLibraries compares with the includes, grouped first by usesOf. Both
 * checks return their findings as text, so an empty list means nothing was found.
 */
#include "layer_check.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace structure {

namespace fs = std::filesystem;

namespace {

// An .inl file counts as a header, so what it includes must be a public dependency of its library.
bool isHeader(const std::string& path) {
  auto ext = fs::path(path).extension();
  return ext == ".h" || ext == ".hpp" || ext == ".inl";
}

bool isCode(const fs::path& path) {
  auto ext = path.extension();
  return isHeader(path.string()) || ext == ".cpp" || ext == ".cc";
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

bool contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

std::vector<Include> scanIncludes(const fs::path& src) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(src))
    if (entry.is_regular_file() && isCode(entry.path())) files.push_back(entry.path());
  // Directory iteration has no fixed order; sorting keeps the reports, and the include that usesOf
  // quotes as the first, the same from run to run.
  std::sort(files.begin(), files.end());

  // Matches the quoted form only, so angle-bracket includes are left out. Lines are matched
  // without preprocessing, so an include in any #if branch counts.
  static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<Include> includes;
  for (const auto& path : files) {
    std::ifstream in(path);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch m;
      if (!std::regex_search(line, m, includeLine)) continue;
      Include inc{fs::relative(path, src).generic_string(), number, m[1].str(), ""};
      // The includer's own folder goes before the root, so a neighbour wins over a file of the
      // same relative path under src. If neither exists, target stays empty and checkIncludes
      // reports it.
      for (const fs::path& candidate : {path.parent_path() / inc.written, src / inc.written})
        if (fs::is_regular_file(candidate)) {
          // Reduced to one spelling relative to src, since layers and libraries are looked up by
          // path: "../core/b.h" written in data/a.h becomes "core/b.h".
          inc.target = fs::relative(candidate, src).lexically_normal().generic_string();
          break;
        }
      includes.push_back(std::move(inc));
    }
  }
  return includes;
}

std::vector<std::string> checkIncludes(const LayerMatrix& matrix, const std::vector<Include>& includes) {
  std::vector<std::string> problems;
  std::set<std::string> filesInNoLayer;
  for (const auto& inc : includes) {
    std::string from = matrix.layerOf(inc.file);
    if (from.empty()) {
      // insert().second is true only the first time, so a file with five includes is reported
      // once.
      if (filesInNoLayer.insert(inc.file).second)
        problems.push_back("src/" + inc.file + ": is in no layer of cmake/layers.txt");
      continue;
    }
    std::string where = "src/" + inc.file + ":" + std::to_string(inc.line) + ": includes " + quoted(inc.written) + ": ";
    if (inc.target.empty()) {
      problems.push_back(where + "no such file next to it or under src/");
      continue;
    }
    // A target in no layer is reported as a file of its own.
    std::string to = matrix.layerOf(inc.target);
    if (!to.empty() && !matrix.allows(from, to)) problems.push_back(where + matrix.rule(from));
  }
  return problems;
}

std::vector<Library> parseLibraryTable(const std::string& text) {
  std::vector<Library> libraries;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line.substr(0, line.find('#')));
    Library lib;
    // Skips blank lines, comment lines and lines with fewer than two words.
    if (!(words >> lib.name >> lib.folder)) continue;
    // Points at the list being filled, public until a keyword switches it: "a dirA b private c"
    // gives b as public and c as private.
    std::vector<std::string>* deps = &lib.publicDeps;
    for (std::string word; words >> word;) {
      if (word == "public") deps = &lib.publicDeps;
      else if (word == "private") deps = &lib.privateDeps;
      else deps->push_back(word);
    }
    libraries.push_back(std::move(lib));
  }
  return libraries;
}

namespace {

// Where a library first includes another: from a header (which makes the dependency public) and
// from a source.
struct Use {
  std::string fromHeader;
  std::string fromSource;
};

const Library* libraryOf(const std::vector<Library>& libraries, const std::string& path) {
  const Library* best = nullptr;
  for (const auto& lib : libraries) {
    // The longest folder wins, so with libraries at engine and engine/scene, a file in
    // engine/scene belongs to the second.
    if (isInside(path, lib.folder) && (!best || lib.folder.size() > best->folder.size())) best = &lib;
  }
  return best;
}

std::map<std::string, std::map<std::string, Use>> usesOf(const std::vector<Library>& libraries,
                                                         const std::vector<Include>& includes) {
  // Keyed by the including library, then by the included one.
  std::map<std::string, std::map<std::string, Use>> uses;
  for (const auto& inc : includes) {
    const Library* user = libraryOf(libraries, inc.file);
    const Library* used = inc.target.empty() ? nullptr : libraryOf(libraries, inc.target);
    if (!user || !used || user == used) continue;
    Use& use = uses[user->name][used->name];
    std::string& first = isHeader(inc.file) ? use.fromHeader : use.fromSource;
    if (first.empty()) first = "src/" + inc.file + ":" + std::to_string(inc.line) + " includes " + quoted(inc.written);
  }
  return uses;
}

}  // namespace

std::vector<std::string> checkLibraries(const LayerMatrix& matrix, const std::vector<Library>& libraries,
                                        const std::vector<Include>& includes) {
  std::map<std::string, const Library*> byName;
  for (const auto& lib : libraries) byName[lib.name] = &lib;
  auto uses = usesOf(libraries, includes);

  std::vector<std::string> problems;
  for (const auto& lib : libraries) {
    std::string layer = matrix.layerOf(lib.folder);
    // A copy, because declared names are added to it below.
    std::map<std::string, Use> deps = uses[lib.name];
    for (const auto* declared : {&lib.publicDeps, &lib.privateDeps})
      for (const auto& dep : *declared) {
        auto it = byName.find(dep);
        // Names without a row in the table must not enter deps: byName[dep] below would yield a
        // null pointer for them.
        if (it == byName.end()) continue;
        deps[dep];  // declared and maybe unused
        std::string depLayer = matrix.layerOf(it->second->folder);
        if (!matrix.allows(layer, depLayer))
          problems.push_back("library " + lib.name + " (src/" + lib.folder + ") depends on " + dep + " (src/" +
                             it->second->folder + "): " + matrix.rule(layer));
      }
    for (const auto& [dep, use] : deps) {
      bool isPublic = contains(lib.publicDeps, dep);
      bool isPrivate = contains(lib.privateDeps, dep);
      std::string prefix = "library " + lib.name + ": ";
      bool allowed = matrix.allows(layer, matrix.layerOf(byName[dep]->folder));
      // A forbidden dependency that is declared was already reported in the loop above.
      if (!allowed && !isPublic && !isPrivate) {
        // Declaring it would not help: the include itself is wrong.
        problems.push_back(prefix + (use.fromHeader.empty() ? use.fromSource : use.fromHeader) + ": " +
                           matrix.rule(layer));
      } else if (!use.fromHeader.empty()) {
        // One header include is enough to require a public dependency, whatever the sources
        // include.
        if (!isPublic)
          problems.push_back(prefix + use.fromHeader + (isPrivate ? ", so " + dep + " belongs in DEPS, not PRIVATE_DEPS"
                                                                   : " but " + dep + " is not declared (add it to DEPS)"));
      } else if (!use.fromSource.empty()) {
        if (isPublic)
          problems.push_back(prefix + dep + " is in DEPS but only its sources include it (" + use.fromSource +
                             "): move it to PRIVATE_DEPS");
        else if (!isPrivate)
          problems.push_back(prefix + use.fromSource + " but " + dep + " is not declared (add it to PRIVATE_DEPS)");
      } else {
        // Both texts are empty only for an entry that came from the declared lists.
        problems.push_back(prefix + "declares " + dep + " but includes none of its headers");
      }
    }
  }
  return problems;
}

}  // namespace structure
