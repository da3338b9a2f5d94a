#pragma once
// The allowed arrows between the layers of src/, read from cmake/layers.txt: each line
// `layer: layers it stands on`, bottom first. A layer may include itself and every layer below it
// (what it stands on, and what those stand on in turn).
#include <set>
#include <string>
#include <vector>

namespace structure {

// True when `path` is `folder` or lies under it (paths with '/', relative to the same root).
bool isInside(const std::string& path, const std::string& folder);

class LayerMatrix {
 public:
  struct Layer {
    std::string name;
    std::vector<std::string> standsOn;  // as written
    std::set<std::string> below;        // every layer it may include besides itself
  };

  // Reads the matrix; each line that cannot be used is an error "file:line: reason" (a layer
  // written twice, or standing on a name that is not a layer written above it: a typo or a cycle).
  static LayerMatrix parse(const std::string& text, const std::string& file, std::vector<std::string>& errors);

  // Layers in the file's order, bottom first.
  const std::vector<Layer>& layers() const { return layers_; }
  // The layer of a path relative to src/: the deepest layer folder holding it; "" for none.
  std::string layerOf(const std::string& path) const;
  // True when files of `from` may include headers of `to`.
  bool allows(const std::string& from, const std::string& to) const;
  // The rule of a layer for messages: "engine/object may include only engine/platform"; a group
  // of layers that is allowed whole is written as one ("engine/*").
  std::string rule(const std::string& layer) const;
  // A Graphviz picture: one arrow per "stands on"; layers sharing a parent folder that is not a
  // layer itself (engine/...) form a cluster.
  std::string toDot() const;

 private:
  const Layer* find(const std::string& name) const;
  // The parent folder that groups a layer with others ("engine" for engine/scene); "" for none.
  std::string groupOf(const std::string& name) const;

  std::vector<Layer> layers_;
};

}  // namespace structure
