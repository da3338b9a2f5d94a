#pragma once
// Checks of the code and of the build against the layer matrix: every #include "..." under src/,
// and each library's declared dependencies (the table the configure step writes).
#include <filesystem>
#include <string>
#include <vector>

#include "layer_matrix.h"

namespace structure {

// One #include "..." line. Paths are relative to src/; `target` is the included file (looked up
// next to the including file first, then under src/, as the compiler does), "" when neither has it.
struct Include {
  std::string file;
  int line = 0;
  std::string written;
  std::string target;
};

// Every #include "..." of the sources and headers under `src`, in path order.
std::vector<Include> scanIncludes(const std::filesystem::path& src);

// One message per include that breaks the matrix, per file that is in no layer and per include
// that names no file: "src/engine/object/x.h:7: includes \"engine/scene/y.h\": <rule>".
std::vector<std::string> checkIncludes(const LayerMatrix& matrix, const std::vector<Include>& includes);

// A library as the build declares it: `public` deps are its DEPS, `private` its PRIVATE_DEPS.
struct Library {
  std::string name;
  std::string folder;  // relative to src/; the library holds every file under it (less the
                       // folders of other libraries)
  std::vector<std::string> publicDeps;
  std::vector<std::string> privateDeps;
};

// Lines "name folder public <deps> private <deps>" ('#' starts a comment).
std::vector<Library> parseLibraryTable(const std::string& text);

// One message per declared dependency the matrix forbids and per difference between what a
// library declares and what its files include: a used library not declared, a declared one not
// used, one its headers include that is not public, a public one only its sources include.
// Dependencies that are not libraries of the table (SDL2, Threads) are not judged.
std::vector<std::string> checkLibraries(const LayerMatrix& matrix, const std::vector<Library>& libraries,
                                        const std::vector<Include>& includes);

}  // namespace structure
