#pragma once
// What every built mesh must satisfy: finite values, unit normals, and triangles wound the way their normals face.
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "tools/meshlib/mesh_builder.hpp"

namespace ink::test {

inline void expectWellFormed(const meshlib::MeshBuilder& mesh, const std::string& what) {
  int against = 0;
  for (const meshlib::Primitive& p : mesh.primitives()) {
    for (const meshlib::Vertex& v : p.vertices) {
      ASSERT_TRUE(std::isfinite(v.position.x + v.position.y + v.position.z + v.uv.x + v.uv.y)) << what;
      ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-3f) << what;
    }
    for (size_t i = 0; i + 2 < p.indices.size(); i += 3) {
      const auto& a = p.vertices[p.indices[i]];
      const auto& b = p.vertices[p.indices[i + 1]];
      const auto& c = p.vertices[p.indices[i + 2]];
      const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
      if (glm::dot(n, a.normal + b.normal + c.normal) <= 0.0f) ++against;
    }
  }
  EXPECT_EQ(against, 0) << what << ": triangles wound against their normals";
}

// For shapes around `centre` with nothing hollow: every face looks away from it.
inline int facesLookingInwards(const meshlib::MeshBuilder& mesh, const glm::vec3& centre) {
  int inwards = 0;
  for (const meshlib::Primitive& p : mesh.primitives())
    for (size_t i = 0; i + 2 < p.indices.size(); i += 3) {
      const auto& a = p.vertices[p.indices[i]].position;
      const auto& b = p.vertices[p.indices[i + 1]].position;
      const auto& c = p.vertices[p.indices[i + 2]].position;
      if (glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - centre) <= 0.0f) ++inwards;
    }
  return inwards;
}

}  // namespace ink::test
