// Draws the layer matrix as Graphviz: layers_dot_writer MATRIX OUTPUT (the layers_dot target writes
// docs/layers.dot). Exits 1 when the matrix has errors, 2 on bad arguments or files.
#include <fstream>
#include <iostream>
#include <sstream>

#include "layer_matrix.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: layers_dot_writer MATRIX OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::string> errors;
  auto matrix = structure::LayerMatrix::parse(text.str(), argv[1], errors);
  for (const auto& e : errors) std::cerr << e << "\n";
  if (!errors.empty()) return 1;
  std::ofstream out(argv[2]);
  out << matrix.toDot();
  if (!out) {
    std::cerr << "cannot write " << argv[2] << "\n";
    return 2;
  }
  return 0;
}
