#pragma once
// Binary glTF 2.0 (.glb) from a Model, byte for byte the same for the same model: values are snapped to fixed
// grids (positions and UVs to 1/8192, normals to 1/16384) before they are written, so the last bits of the maths
// that made them never show, and the JSON is written with sorted keys and no timestamps.
#include <string>

#include "tools/meshlib/model.hpp"

namespace ink::meshlib {

// The file's bytes. Throws std::invalid_argument naming the problem for a model that cannot be written (a node
// naming a missing mesh, non-finite values, duplicate node names, skin joints out of range).
std::string writeGlb(const Model& model);

// Snaps a value to the grid of 1/`steps`; used by the writer, exposed for tools that compare against it.
float snap(float value, float steps);

}  // namespace ink::meshlib
