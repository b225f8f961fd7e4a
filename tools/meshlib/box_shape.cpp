#include <algorithm>
#include <array>

#include "tools/meshlib/shapes.hpp"

namespace ink::meshlib {
namespace {

glm::vec3 axis(int a, float s) {
  glm::vec3 v(0.0f);
  v[a] = s;
  return v;
}

// The face of `axisIndex` on side `sign`, inset by the bevel on the other two axes.
void mainFace(MeshBuilder& mesh, const glm::vec3& h, float b, int a, float sign) {
  const int u = (a + 1) % 3, v = (a + 2) % 3;
  std::array<glm::vec3, 4> c;
  const float su[] = {-1, 1, 1, -1}, sv[] = {-1, -1, 1, 1};
  for (int i = 0; i < 4; ++i) {
    c[i][a] = sign * h[a];
    c[i][u] = su[i] * (h[u] - b);
    c[i][v] = sv[i] * (h[v] - b);
  }
  mesh.face(c, axis(a, sign));
}

// The chamfer between the faces of axes a and b on sides sa and sb, running along the third axis.
void edgeFace(MeshBuilder& mesh, const glm::vec3& h, float bevel, int a, float sa, int b, float sb) {
  const int c = 3 - a - b;
  std::array<glm::vec3, 4> q;
  for (int i = 0; i < 4; ++i) {
    const bool onA = i == 0 || i == 3;
    const float sc = i < 2 ? -1.0f : 1.0f;
    q[i][a] = sa * (onA ? h[a] : h[a] - bevel);
    q[i][b] = sb * (onA ? h[b] - bevel : h[b]);
    q[i][c] = sc * (h[c] - bevel);
  }
  mesh.face(q, axis(a, sa) + axis(b, sb));
}

void cornerFace(MeshBuilder& mesh, const glm::vec3& h, float bevel, const glm::vec3& s) {
  std::array<glm::vec3, 3> t;
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) t[i][k] = s[k] * (k == i ? h[k] : h[k] - bevel);
  mesh.face(t, s);
}

}  // namespace

void addBox(MeshBuilder& mesh, const glm::vec3& size, float bevel) {
  const glm::vec3 h = glm::abs(size) * 0.5f;
  const float b = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.98f);
  for (int a = 0; a < 3; ++a)
    for (float s : {-1.0f, 1.0f}) mainFace(mesh, h, b, a, s);
  if (b <= 0.0f) return;
  for (int a = 0; a < 3; ++a)
    for (int c = a + 1; c < 3; ++c)
      for (float sa : {-1.0f, 1.0f})
        for (float sc : {-1.0f, 1.0f}) edgeFace(mesh, h, b, a, sa, c, sc);
  for (float x : {-1.0f, 1.0f})
    for (float y : {-1.0f, 1.0f})
      for (float z : {-1.0f, 1.0f}) cornerFace(mesh, h, b, {x, y, z});
}

}  // namespace ink::meshlib
