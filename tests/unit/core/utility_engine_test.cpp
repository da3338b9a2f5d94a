/*
 * Exercises the OTUtility helpers that need engine objects: finding a root by name, destroying
 * children, resetting a transform and saving a texture as a JPEG. The scene tests work on the one
 * global world, so the framework is reset before and after each of them.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/utility.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/texture.h"
#include "framework_reset.h"

namespace {

class SceneHelpers : public ::testing::Test {
 protected:
  void SetUp() override { resetFrameworkForTests(); }
  void TearDown() override { resetFrameworkForTests(); }
  engine::World& world = engine::World::get();
};

TEST_F(SceneHelpers, FindsTheFirstRootOfThatName) {
  engine::SceneObject* first = world.createObject("Panel");
  world.createObject("Panel");
  // A third object of that name, but below another root; the answer must still be the earliest
  // root.
  world.createObject("Child", world.createObject("Other"))->setName("Panel");
  EXPECT_EQ(OTUtility::GetTopObject("Panel"), first);
  EXPECT_EQ(OTUtility::GetTopObject("Missing"), nullptr);
}

TEST_F(SceneHelpers, DestroysEveryChildAtTheEndOfTheFrame) {
  engine::SceneObject* parent = world.createObject("Parent");
  for (const char* name : {"a", "b", "c"}) world.createObject(name, parent);
  OTUtility::DestroyChildren(parent->transform());
  // Carries out the pending destroys, as the end of a frame does, so the child count is read only
  // after it.
  world.flushDestroys();
  EXPECT_EQ(parent->childCount(), 0u);
  EXPECT_EQ(OTUtility::GetTopObject("Parent"), parent);
}

TEST_F(SceneHelpers, ResetsTheLocalTransform) {
  engine::Transform* t = world.createObject("Moved")->transform();
  // Each value set here differs from its reset value, so a reset that skipped one would show.
  t->setLocalPosition({3, 4, 5});
  t->setLocalRotationZ(30);
  t->setLocalScale({2, 2, 2});
  OTUtility::ResetLocalTransform(t);
  EXPECT_EQ(t->localPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(t->localRotationZ(), 0);
  EXPECT_EQ(t->localScale(), (engine::Vec3{1, 1, 1}));
}

TEST(TextureFiles, SavesAJpeg) {
  auto texture = engine::Texture::solid(4, 4, engine::Color{1, 0, 0, 1});
  // The process id keeps test runs in parallel from writing to the same file.
  std::string path = (std::filesystem::temp_directory_path() / ("ot_jpg_" + std::to_string(::getpid()) + ".jpg")).string();
  ASSERT_TRUE(OTUtility::SaveJPG(path, *texture));
  std::ifstream in(path, std::ios::binary);
  // A JPEG starts with the bytes FF D8. Starting from zeros makes a failed read fail the checks.
  unsigned char magic[2] = {0, 0};
  in.read(reinterpret_cast<char*>(magic), 2);
  EXPECT_EQ(magic[0], 0xFF);
  EXPECT_EQ(magic[1], 0xD8);
  EXPECT_TRUE(OTUtility::isFileExists(path));
  std::filesystem::remove(path);
  // A missing folder is reported as false.
  EXPECT_FALSE(OTUtility::SaveJPG("/nonexistent-folder/x.jpg", *texture));
}

}  // namespace
