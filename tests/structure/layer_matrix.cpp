#include "layer_matrix.h"

#include <algorithm>
#include <sstream>

namespace structure {

namespace {

std::string trim(const std::string& s) {
  auto begin = s.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  return s.substr(begin, s.find_last_not_of(" \t\r") - begin + 1);
}

}  // namespace

bool isInside(const std::string& path, const std::string& folder) {
  return path == folder || (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
                            path[folder.size()] == '/');
}

LayerMatrix LayerMatrix::parse(const std::string& text, const std::string& file, std::vector<std::string>& errors) {
  LayerMatrix matrix;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    line = trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    auto fail = [&](const std::string& reason) { errors.push_back(file + ":" + std::to_string(number) + ": " + reason); };
    auto colon = line.find(':');
    Layer layer{trim(line.substr(0, colon)), {}, {}};
    if (colon == std::string::npos || layer.name.empty() || layer.name.find_first_of(" \t") != std::string::npos) {
      fail("expected \"layer: the layers it stands on\"");
      continue;
    }
    if (matrix.find(layer.name)) {
      fail("layer " + layer.name + " is written twice");
      continue;
    }
    std::istringstream names(line.substr(colon + 1));
    for (std::string name; names >> name;) {
      // Only layers written above may be stood on: this keeps the arrows free of cycles.
      const Layer* base = matrix.find(name);
      if (!base) {
        fail(layer.name + " stands on \"" + name + "\", which is not a layer written above it");
        continue;
      }
      layer.standsOn.push_back(name);
      layer.below.insert(name);
      layer.below.insert(base->below.begin(), base->below.end());
    }
    matrix.layers_.push_back(std::move(layer));
  }
  return matrix;
}

const LayerMatrix::Layer* LayerMatrix::find(const std::string& name) const {
  auto it = std::find_if(layers_.begin(), layers_.end(), [&](const Layer& l) { return l.name == name; });
  return it == layers_.end() ? nullptr : &*it;
}

std::string LayerMatrix::layerOf(const std::string& path) const {
  std::string best;
  for (const auto& layer : layers_)
    if (isInside(path, layer.name) && layer.name.size() > best.size()) best = layer.name;
  return best;
}

bool LayerMatrix::allows(const std::string& from, const std::string& to) const {
  const Layer* layer = find(from);
  return layer && (from == to || layer->below.count(to) > 0);
}

std::string LayerMatrix::groupOf(const std::string& name) const {
  auto slash = name.find('/');
  if (slash == std::string::npos) return "";
  std::string group = name.substr(0, slash);
  if (find(group)) return "";
  auto members = std::count_if(layers_.begin(), layers_.end(), [&](const Layer& l) { return isInside(l.name, group); });
  return members > 1 ? group : "";
}

std::string LayerMatrix::rule(const std::string& name) const {
  const Layer* layer = find(name);
  if (!layer) return name + " is not a layer of the matrix";
  if (layer->below.empty()) return name + " may include no other layer";
  std::vector<std::string> allowed;
  for (const auto& other : layers_) {
    if (!layer->below.count(other.name)) continue;
    std::string group = groupOf(other.name);
    bool wholeGroup = !group.empty() && std::all_of(layers_.begin(), layers_.end(), [&](const Layer& l) {
      return !isInside(l.name, group) || layer->below.count(l.name);
    });
    std::string entry = wholeGroup ? group + "/*" : other.name;
    if (std::find(allowed.begin(), allowed.end(), entry) == allowed.end()) allowed.push_back(entry);
  }
  std::string text = name + " may include only ";
  for (std::size_t i = 0; i < allowed.size(); ++i) text += (i ? ", " : "") + allowed[i];
  return text;
}

std::string LayerMatrix::toDot() const {
  std::ostringstream out;
  out << "// Drawn from cmake/layers.txt by the layers_dot target; do not edit by hand.\n"
         "// An arrow points at a layer that its tail stands on: a layer may include every layer it\n"
         "// reaches along the arrows.\n"
         "digraph layers {\n"
         "  node [shape=box, fontname=\"DejaVu Sans\", fontsize=11];\n";
  std::string openGroup;
  for (const auto& layer : layers_) {
    std::string group = groupOf(layer.name);
    if (group != openGroup) {
      if (!openGroup.empty()) out << "  }\n";
      if (!group.empty()) out << "  subgraph \"cluster_" << group << "\" {\n    label=\"" << group << "\";\n";
      openGroup = group;
    }
    out << (group.empty() ? "  \"" : "    \"") << layer.name << "\";\n";
  }
  if (!openGroup.empty()) out << "  }\n";
  for (const auto& layer : layers_)
    for (const auto& base : layer.standsOn) out << "  \"" << layer.name << "\" -> \"" << base << "\";\n";
  out << "}\n";
  return out.str();
}

}  // namespace structure
