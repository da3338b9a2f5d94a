#include "canvas_support.h"
#include "engine/canvas/glyph_cache.h"
#include "engine/canvas/text.h"

namespace engine {
namespace {

using testing::CanvasFixture;

class CanvasTextTest : public CanvasFixture {
 protected:
  void SetUp() override {
    CanvasFixture::SetUp();
    if (!GlyphCache::get().available()) GTEST_SKIP() << "the Debian fonts are not installed";
    canvas = makeCanvas();
  }
  Text* makeText(const std::string& s, Vec2 size, int fontSize = 20) {
    SceneObject* o = World::get().createObject("Text", canvas->sceneObject(), true);
    o->rect()->setSizeDelta(size);
    auto* t = o->addComponent<Text>();
    t->setFontSize(fontSize);
    t->setText(s);
    return t;
  }
  Canvas* canvas = nullptr;
};

TEST_F(CanvasTextTest, PreferredSizesFollowTextWrappingAndLineSpacing) {
  Text* one = makeText("Hello", {1000, 100});
  Text* two = makeText("Hello Hello", {1000, 100});
  float w1 = one->preferredWidth();
  EXPECT_GT(w1, 20);
  EXPECT_LT(w1, 100);
  // "Hello Hello" is two words and a space wide.
  EXPECT_GT(two->preferredWidth(), 2 * w1);
  EXPECT_LT(two->preferredWidth(), 2 * w1 + 20);
  float line = one->preferredHeight();
  EXPECT_GT(line, 20);
  EXPECT_LT(line, 30);

  struct Case {
    const char* text;
    float width;
    float lineSpacing;
    float heightInLines;  // lines times their spacing
  } cases[] = {
      {"Hello Hello", 1000, 1, 1},
      {"Hello Hello", w1 + 5, 1, 2},              // wraps at the space
      {"Hello Hello Hello", w1 + 5, 1, 3},
      {"Hello\nHello", 1000, 1, 2},               // explicit break
      {"Hello\nHello", 1000, 1.5f, 3},            // 2 lines, 1.5 line heights each
      {"HelloHelloHello", w1 + 5, 1, 3},          // a word longer than the line breaks inside
  };
  for (const auto& c : cases) {
    Text* t = makeText(c.text, {c.width, 100});
    t->setLineSpacing(c.lineSpacing);
    EXPECT_NEAR(t->preferredHeight(), line * c.heightInLines, 1.0f)
        << c.text << " in " << c.width;
  }
}

TEST_F(CanvasTextTest, ChineseTextUsesTheCjkFontAndBreaksBetweenCharacters) {
  Text* zh = makeText("你好世界", {1000, 100});
  float w = zh->preferredWidth();
  EXPECT_GT(w, 4 * 15.0f);  // four full-width glyphs at 20 units
  Text* narrow = makeText("你好世界", {w / 2 + 2, 100});
  EXPECT_NEAR(narrow->preferredHeight(), 2 * zh->preferredHeight(), 1.0f);
  Text* mixed = makeText("Tap 开始", {1000, 100});
  EXPECT_GT(mixed->preferredWidth(), w / 2);
  const UIMesh& mesh = mixed->mesh();
  EXPECT_EQ(mesh.vertices.size(), 4u);  // one quad for the whole text
  EXPECT_NE(mixed->textureForRendering(), nullptr);
}

TEST_F(CanvasTextTest, ClosingPunctuationNeverStartsALine) {
  const float glyph = makeText("你", {1000, 100})->preferredWidth();
  struct Case {
    const char* text;
    int glyphsPerLine;
    std::vector<std::u32string> lines;
  } cases[] = {
      // The comma would start the second line: the character before it goes down with it.
      {"你好，世界", 2, {U"你", U"好，", U"世界"}},
      {"好。", 1, {U"好。"}},  // after a line's only character the stop hangs past the edge
      {"门开了！快走。", 3, {U"门开", U"了！快", U"走。"}},
      {"你好世界", 2, {U"你好", U"世界"}},  // no punctuation: breaks between any two characters
  };
  for (const auto& c : cases) {
    Text* t = makeText(c.text, {glyph * static_cast<float>(c.glyphsPerLine) + 1, 200});
    EXPECT_EQ(t->wrappedLines(), c.lines) << c.text;
  }
}

// Each rectangle is as wide as `fits` plus a pixel, so the character after `fits` overflows.
TEST_F(CanvasTextTest, KoreanWrapsBetweenWordsAndNoScriptStartsALineWithClosingPunctuation) {
  struct Case {
    const char* text;
    const char* fits;
    std::vector<std::u32string> lines;
  } cases[] = {
      // Korean breaks at the space, never inside a word.
      {"새 폴더", "새 폴", {U"새", U"폴더"}},
      {"서랍을 열고 열쇠를 찾으세요", "서랍을 열고", {U"서랍을 열고", U"열쇠를", U"찾으세요"}},
      // A Korean word wider than the line still breaks inside, as a Latin one does.
      {"찾으세요", "찾으", {U"찾으", U"세요"}},
      // The full stop would start a line: the word before it goes down with it.
      {"문이 열렸다.", "문이 열렸다", {U"문이", U"열렸다."}},
      {"Open it.", "Open it", {U"Open", U"it."}},
      // One word and its mark: nothing can go down with it, so the mark hangs past the edge.
      {"Wow!", "Wow", {U"Wow!"}},
      {"好。", "好", {U"好。"}},
      // Japanese: a closing bracket after a stop, and an opening bracket that may not end a line.
      {"はい。」と言った", "はい。", {U"は", U"い。」", U"と言っ", U"た"}},
      {"鍵は「引き出し」", "鍵は「", {U"鍵は", U"「引き", U"出し」"}},
      // Latin after Chinese keeps its punctuation too.
      {"点击OK!", "点击OK", {U"点击", U"OK!"}},
  };
  for (const auto& c : cases) {
    const float width = makeText(c.fits, {1000, 100})->preferredWidth() + 1;
    Text* t = makeText(c.text, {width, 300});
    EXPECT_EQ(t->wrappedLines(), c.lines) << c.text;
  }
}

TEST_F(CanvasTextTest, UnchangedTextIsNeverRasterisedAgain) {
  Text* t = makeText("Score: 1234", {400, 40});
  t->mesh();
  std::uint64_t glyphs = GlyphCache::get().rasterisedCount();
  std::uint64_t compositions = t->compositionCount();
  for (int i = 0; i < 10; ++i) frames(1);
  t->mesh();
  EXPECT_EQ(t->compositionCount(), compositions);
  t->setColor({1, 0, 0, 1});  // a colour is a vertex tint
  EXPECT_EQ(t->mesh().vertices[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(t->compositionCount(), compositions);
  t->setText("Score: 4321");  // same glyphs, new texture
  t->mesh();
  EXPECT_EQ(t->compositionCount(), compositions + 1);
  EXPECT_EQ(GlyphCache::get().rasterisedCount(), glyphs);
}

TEST_F(CanvasTextTest, AlignmentPlacesTheBlockInsideTheRectangle) {
  struct Case {
    TextAnchor anchor;
    float fx, fy;  // where the block's lower-left corner sits in the free space
  } cases[] = {{TextAnchor::UpperLeft, 0, 1}, {TextAnchor::MiddleCenter, 0.5f, 0.5f}, {TextAnchor::LowerRight, 1, 0}};
  for (const auto& c : cases) {
    Text* t = makeText("Hi", {300, 200});
    t->setAlignment(c.anchor);
    const UIMesh& m = t->mesh();
    ASSERT_EQ(m.vertices.size(), 4u);
    Vec2 lowerLeft = m.vertices[0].position, upperRight = m.vertices[2].position;
    float bw = upperRight.x - lowerLeft.x, bh = upperRight.y - lowerLeft.y;
    EXPECT_NEAR(lowerLeft.x, -150 + (300 - bw) * c.fx, 1e-3f) << static_cast<int>(c.anchor);
    EXPECT_NEAR(lowerLeft.y, -100 + (200 - bh) * c.fy, 1e-3f) << static_cast<int>(c.anchor);
  }
}

}  // namespace
}  // namespace engine
