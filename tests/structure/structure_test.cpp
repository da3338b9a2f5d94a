/*
 * Holds the project to its layer matrix and then tests the checkers themselves. The first group of
 * tests parses the real matrix, scans the real sources and passes both to the include and library
 * checks; the matrix and the scan are each made once and shared. The second group runs the same
 * functions on a small matrix written in the code, with made-up includes and library tables, and
 * compares the messages word for word. A change to a message's wording therefore has to be made
 * here too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "layer_check.h"
#include "layer_matrix.h"

using namespace structure;
namespace fs = std::filesystem;

namespace {

const fs::path kRoot = OT_SOURCE_DIR;

std::string readText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Ends each message with a newline and gives "" for none, so comparing with one expected message
// plus "\n" also fails on a second, unexpected message.
std::string lines(const std::vector<std::string>& messages) {
  std::string text;
  for (const auto& m : messages) text += m + "\n";
  return text;
}

// Parse errors are reported once, in whichever test calls this first. Later callers get the same
// matrix, less the parts that could not be used.
const LayerMatrix& projectMatrix() {
  static const LayerMatrix matrix = [] {
    std::vector<std::string> errors;
    auto m = LayerMatrix::parse(readText(kRoot / "cmake/layers.txt"), "cmake/layers.txt", errors);
    EXPECT_TRUE(errors.empty()) << lines(errors);
    return m;
  }();
  return matrix;
}

const std::vector<Include>& projectIncludes() {
  static const std::vector<Include> includes = scanIncludes(kRoot / "src");
  return includes;
}

// The project itself.

TEST(Layers, EveryLayerIsAFolderOfSrc) {
  // Without this the loop below would pass on a matrix with no layers.
  ASSERT_FALSE(projectMatrix().layers().empty());
  for (const auto& layer : projectMatrix().layers())
    EXPECT_TRUE(fs::is_directory(kRoot / "src" / layer.name)) << "cmake/layers.txt names " << layer.name
                                                               << " but there is no folder src/" << layer.name;
}

TEST(Layers, EveryIncludeKeepsToTheLayers) {
  // A scan of a wrong or empty folder would find no problems and pass, hence the lower bound.
  ASSERT_GT(projectIncludes().size(), 100u) << "the scan of src/ found almost nothing";
  auto problems = checkIncludes(projectMatrix(), projectIncludes());
  EXPECT_TRUE(problems.empty()) << lines(problems);
}

TEST(Layers, LibrariesDeclareExactlyWhatTheyIncludeAndTheLayersAllow) {
  auto libraries = parseLibraryTable(readText(OT_LIBRARY_TABLE));
  ASSERT_FALSE(libraries.empty()) << "no libraries in " << OT_LIBRARY_TABLE << " (written when CMake configures)";
  auto problems = checkLibraries(projectMatrix(), libraries, projectIncludes());
  EXPECT_TRUE(problems.empty()) << lines(problems);
}

TEST(Layers, PictureIsDrawnFromTheCurrentMatrix) {
  // Compares the whole text, so merely reordering lines of the matrix makes the stored picture
  // stale.
  EXPECT_EQ(readText(kRoot / "docs/layers.dot"), projectMatrix().toDot())
      << "docs/layers.dot is stale: cmake --build --preset dev --target layers_dot";
}

// The checks, on a small matrix.

const char* kSmall = R"(
base:
mid: base   # a comment
mid/deep: mid
top: mid/deep
eng/a:
eng/b: eng/a
sys: eng/b
)";

LayerMatrix smallMatrix() {
  std::vector<std::string> errors;
  auto m = LayerMatrix::parse(kSmall, "small.txt", errors);
  EXPECT_TRUE(errors.empty()) << lines(errors);
  return m;
}

// Each case yields exactly one error. In "a: b" then "b: a", layer a is still kept without its
// unknown base, so the second line is accepted. A layer is stored only after its bases are read,
// which is why "b: b" does not find itself.
TEST(LayerRules, MatrixLinesThatCannotBeUsedAreErrorsNamingTheLine) {
  struct Case {
    const char* text;
    std::string expected;
  } cases[] = {
      {"a:\nb: c\n", "m.txt:2: b stands on \"c\", which is not a layer written above it"},
      {"a: b\nb: a\n", "m.txt:1: a stands on \"b\", which is not a layer written above it"},
      {"a:\nb: b\n", "m.txt:2: b stands on \"b\", which is not a layer written above it"},
      {"a:\n\n# note\na: \n", "m.txt:4: layer a is written twice"},
      {"a b\n", "m.txt:1: expected \"layer: the layers it stands on\""},
      {"a b: c\n", "m.txt:1: expected \"layer: the layers it stands on\""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> errors;
    LayerMatrix::parse(c.text, "m.txt", errors);
    EXPECT_EQ(lines(errors), c.expected + "\n") << "matrix:\n" << c.text;
  }
}

TEST(LayerRules, RulesListWhatALayerMayInclude) {
  auto m = smallMatrix();
  EXPECT_EQ(m.rule("base"), "base may include no other layer");
  EXPECT_EQ(m.rule("top"), "top may include only base, mid, mid/deep");
  EXPECT_EQ(m.rule("eng/b"), "eng/b may include only eng/a");
  EXPECT_EQ(m.rule("sys"), "sys may include only eng/*");
}

// The resolved target is judged, not the written text: "y.h" from top/sub counts as top/sub/y.h.
// "middle/x.h" is outside mid because a folder must be followed by '/'.
TEST(LayerRules, IncludesAreJudgedByTheDeepestLayerOfEachSide) {
  struct Case {
    Include include;
    std::string expected;  // "" when allowed
  } cases[] = {
      {{"mid/x.cpp", 3, "base/y.h", "base/y.h"}, ""},
      {{"top/x.cpp", 3, "base/y.h", "base/y.h"}, ""},
      {{"mid/deep/x.h", 3, "mid/y.h", "mid/y.h"}, ""},
      {{"top/sub/x.cpp", 3, "y.h", "top/sub/y.h"}, ""},
      {{"base/x.h", 7, "mid/y.h", "mid/y.h"}, "src/base/x.h:7: includes \"mid/y.h\": base may include no other layer"},
      {{"mid/x.h", 3, "mid/deep/y.h", "mid/deep/y.h"},
       "src/mid/x.h:3: includes \"mid/deep/y.h\": mid may include only base"},
      {{"eng/a/x.h", 3, "sys/y.h", "sys/y.h"}, "src/eng/a/x.h:3: includes \"sys/y.h\": eng/a may include no other layer"},
      {{"middle/x.h", 3, "base/y.h", "base/y.h"}, "src/middle/x.h: is in no layer of cmake/layers.txt"},
      {{"mid/x.cpp", 4, "gone.h", ""}, "src/mid/x.cpp:4: includes \"gone.h\": no such file next to it or under src/"},
  };
  auto m = smallMatrix();
  for (const auto& c : cases) {
    auto problems = checkIncludes(m, {c.include});
    EXPECT_EQ(lines(problems), c.expected.empty() ? "" : c.expected + "\n")
        << c.include.file << " includes " << c.include.written;
  }
}

TEST(LayerRules, LibrariesMustDeclareWhatTheyIncludePublicWhereTheirHeadersDo) {
  // The same dependency used from a header and from a source: the first calls for DEPS, the second
  // for PRIVATE_DEPS. Their line numbers, 3 and 5, show which include a message quotes.
  const Include headerUse{"mid/x.h", 3, "base/y.h", "base/y.h"};
  const Include sourceUse{"mid/x.cpp", 5, "base/y.h", "base/y.h"};
  struct Case {
    const char* table;
    std::vector<Include> includes;
    std::string expected;
  } cases[] = {
      {"base base\nmid mid public base", {headerUse, sourceUse}, ""},
      {"base base\nmid mid public private base", {sourceUse}, ""},
      {"base base\nmid mid public PkgConfig::SDL2 private base", {sourceUse}, ""},
      {"base base\nmid mid", {sourceUse},
       "library mid: src/mid/x.cpp:5 includes \"base/y.h\" but base is not declared (add it to PRIVATE_DEPS)"},
      {"base base\nmid mid", {headerUse},
       "library mid: src/mid/x.h:3 includes \"base/y.h\" but base is not declared (add it to DEPS)"},
      {"base base\nmid mid private base", {headerUse, sourceUse},
       "library mid: src/mid/x.h:3 includes \"base/y.h\", so base belongs in DEPS, not PRIVATE_DEPS"},
      {"base base\nmid mid public base", {sourceUse},
       "library mid: base is in DEPS but only its sources include it (src/mid/x.cpp:5 includes \"base/y.h\"): "
       "move it to PRIVATE_DEPS"},
      {"base base\nmid mid public base", {}, "library mid: declares base but includes none of its headers"},
      {"base base private mid\nmid mid", {{"base/x.cpp", 2, "mid/y.h", "mid/y.h"}},
       "library base (src/base) depends on mid (src/mid): base may include no other layer"},
      {"base base\nmid mid", {{"base/x.cpp", 2, "mid/y.h", "mid/y.h"}},
       "library base: src/base/x.cpp:2 includes \"mid/y.h\": base may include no other layer"},
      // A library inside another library's folder owns its own files.
      {"mid mid\ndeep mid/deep public mid", {{"mid/deep/x.h", 1, "mid/y.h", "mid/y.h"}}, ""},
  };
  auto m = smallMatrix();
  for (const auto& c : cases) {
    auto problems = checkLibraries(m, parseLibraryTable(c.table), c.includes);
    EXPECT_EQ(lines(problems), c.expected.empty() ? "" : c.expected + "\n") << "libraries:\n" << c.table;
  }
}

}  // namespace
