/*
 * Checks when a graphic rebuilds its mesh and material, how registered elements receive the canvas
 * rebuild stages, and how an image fits its quad to a sprite. Components added beside the image
 * alter its vertices and material as it rebuilds. The results are kept until something marks the
 * graphic dirty, so the order of adding, dirtying and reading matters. A spy element logs its
 * stages while frames run.
 */
#include "canvas_support.h"
#include "engine/canvas/canvas_update.h"

namespace engine {

// Mirrors the graphic on its object left to right.
class MirrorX : public Component, public MeshModifier {
 public:
  void modifyMesh(UIMesh& mesh) override {
    for (auto& v : mesh.vertices) v.position.x = -v.position.x;
  }
};

// Draws the graphic with a grey copy of whatever material it has.
class GreyLook : public Component, public MaterialModifier {
 public:
  std::shared_ptr<Material> getModifiedMaterial(std::shared_ptr<Material> base) override {
    // Works on a copy because the base material may be shared; a null base gives a default
    // material to modify.
    auto m = std::make_shared<Material>(base ? *base : Material());
    m->enableKeyword(Material::kGreyKeyword);
    ++calls;
    return m;
  }
  int calls = 0;
};

// Records the rebuild stages it is given.
class StageSpy : public Behaviour, public LayoutRebuildElement {
 public:
  void rebuild(CanvasUpdate stage) override { log.push_back(static_cast<int>(stage)); }
  void layoutComplete() override { log.push_back(-1); }
  std::vector<int> log;
};

namespace {

using testing::CanvasFixture;

class CanvasGraphicTest : public CanvasFixture {};

TEST_F(CanvasGraphicTest, ModifiersChangeVerticesAndMaterialAndRebuildOnlyWhenDirty) {
  Canvas* canvas = makeCanvas();
  SceneObject* o = makeImage("Arrow", canvas->sceneObject(), {0, 0}, {100, 50});
  o->rect()->setPivot({0, 0.5f});  // the quad spans x 0 .. 100
  Image* image = o->getComponent<Image>();
  image->setSprite(Sprite::fromTexture(Texture::solid(8, 8, Color::white())));
  EXPECT_FLOAT_EQ(image->mesh().vertices[2].position.x, 100);

  o->addComponent<MirrorX>();
  auto* grey = o->addComponent<GreyLook>();
  EXPECT_FLOAT_EQ(image->mesh().vertices[2].position.x, 100);  // not marked dirty yet
  image->setAllDirty();
  EXPECT_FLOAT_EQ(image->mesh().vertices[2].position.x, -100);
  ASSERT_TRUE(image->materialForRendering());
  EXPECT_TRUE(image->materialForRendering()->grey());
  EXPECT_NE(image->textureForRendering(), image->sprite()->texture().get());  // the grey copy
  // One call, although the material was read twice and the texture once: the modified material is
  // kept until the graphic is dirty again.
  EXPECT_EQ(grey->calls, 1);

  std::uint64_t builds = image->rebuildCount();
  frames(3);
  image->mesh();
  EXPECT_EQ(image->rebuildCount(), builds);  // nothing changed
  o->rect()->setSizeDelta({120, 50});
  EXPECT_FLOAT_EQ(image->mesh().vertices[2].position.x, -120);  // a new size rebuilds by itself
  EXPECT_EQ(image->rebuildCount(), builds + 1);
}

TEST_F(CanvasGraphicTest, RebuildStagesRunInOrderOncePerRegistration) {
  auto* spy = World::get().createObject("Spy")->addComponent<StageSpy>();
  CanvasUpdateRegistry::registerForLayoutRebuild(spy);
  CanvasUpdateRegistry::registerForLayoutRebuild(spy);  // twice is once
  frames(2);
  // Stages 0 to 4, then -1 from layoutComplete. The second frame adds nothing, so a registration
  // is used up by the frame that serves it.
  EXPECT_EQ(spy->log, (std::vector<int>{0, 1, 2, 3, 4, -1}));
  CanvasUpdateRegistry::registerForLayoutRebuild(spy);
  // Destroyed while still registered. The spy pointer must not be used after this, so the test
  // only requires that the frames run through.
  destroy(spy->sceneObject());
  frames(2);  // a destroyed element is skipped
  SUCCEED();
}

TEST_F(CanvasGraphicTest, ImageNativeSizeAndPreservedAspect) {
  Canvas* canvas = makeCanvas();
  SceneObject* o = makeImage("Photo", canvas->sceneObject(), {0, 0}, {10, 10});
  Image* image = o->getComponent<Image>();
  image->setSprite(Sprite::fromTexture(Texture::solid(64, 32, Color::white())));
  image->setNativeSize();
  EXPECT_EQ(rectSize(*o->rect()), (Vec2{64, 32}));
  o->rect()->setSizeDelta({200, 200});
  image->setPreserveAspect(true);
  const UIMesh& m = image->mesh();
  EXPECT_FLOAT_EQ(m.vertices[0].position.y, -50);  // 200 x 100, centred on the pivot
  EXPECT_FLOAT_EQ(m.vertices[2].position.y, 50);
  EXPECT_FLOAT_EQ(m.vertices[2].position.x, 100);
  // The override's 1:4 shape replaces the sprite's 2:1: a height of 200 allows a width of 50,
  // which puts the right edge at 25.
  image->setOverrideSprite(Sprite::fromTexture(Texture::solid(16, 64, Color::white())));
  EXPECT_FLOAT_EQ(image->mesh().vertices[2].position.x, 25);  // 50 x 200
}

}  // namespace
}  // namespace engine
