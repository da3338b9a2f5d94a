#pragma once
// What a scene's JSON names by id, outside the class registry's reach: the bag items its
// pick-ups give or take, the achievements it awards, the sounds it plays by id, and the names
// of its objects (for the items' UseTarget lists). Templates it builds are looked into as well.
#include <set>
#include <string>
#include <vector>

#include "content_tree.h"

struct IdUse {
  const ContentFile* file;
  std::string path;  // JSON pointer of the value
  engine::Json value;
};

struct SceneUses {
  std::vector<IdUse> items;
  std::vector<IdUse> achievements;
  std::vector<IdUse> sounds;
  std::set<std::string> objectNames;
};

SceneUses collectSceneUses(const ContentFile& scene, const ContentTree& tree);
