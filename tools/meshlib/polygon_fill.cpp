/*
 * Turns outlines into triangles by feeding them to GLU and gathering what its callbacks report.
 * fillPolygon passes one Collector as the polygon data; each input point goes in with its index
 * packed into a pointer, onVertex unpacks the indices three at a time, and onCombine appends
 * points where edges cross. Errors are only recorded during the callbacks and become an exception
 * once the polygon has ended.
 */
#include "tools/meshlib/polygon_fill.hpp"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include <GL/glu.h>

namespace ink::meshlib {
namespace {

// What the callbacks fill; vertex pointers carry index + 1 (null is not a valid vertex for GLU).
struct Collector {
  PolygonFill out;
  std::vector<std::array<GLdouble, 3>> coords;
  std::vector<uint32_t> pending;
  GLenum error = 0;
};

void* encode(size_t index) { return reinterpret_cast<void*>(static_cast<uintptr_t>(index + 1)); }
uint32_t decode(void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p) - 1); }

void GLAPIENTRY onBegin(GLenum, void*) {}
void GLAPIENTRY onEdgeFlag(GLboolean, void*) {}  // its presence makes GLU emit plain triangles only
void GLAPIENTRY onVertex(void* vertex, void* data) {
  auto& c = *static_cast<Collector*>(data);
  c.pending.push_back(decode(vertex));
  if (c.pending.size() == 3) {
    c.out.triangles.insert(c.out.triangles.end(), c.pending.begin(), c.pending.end());
    c.pending.clear();
  }
}
void GLAPIENTRY onCombine(GLdouble coords[3], void*[4], GLfloat[4], void** result, void* data) {
  auto& c = *static_cast<Collector*>(data);
  // Added after the points already stored, so earlier indices stay valid; a caller holding one
  // value per input point must allow for the extra ones.
  c.out.points.emplace_back(float(coords[0]), float(coords[1]));
  *result = encode(c.out.points.size() - 1);
}
// Stored instead of thrown, since an exception must not unwind through GLU's C code.
void GLAPIENTRY onError(GLenum error, void* data) { static_cast<Collector*>(data)->error = error; }

struct TessDeleter {
  void operator()(GLUtesselator* t) const { gluDeleteTess(t); }
};

}  // namespace

// Shoelace sum: the unit square (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2, and its
// reverse -2. An empty contour gives 0.
float signedArea2(const std::vector<glm::vec2>& contour) {
  float a = 0.0f;
  for (size_t i = 0; i < contour.size(); ++i) {
    const glm::vec2& p = contour[i];
    const glm::vec2& q = contour[(i + 1) % contour.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return a;
}

PolygonFill fillPolygon(const std::vector<std::vector<glm::vec2>>& contours) {
  Collector c;
  size_t total = 0;
  for (const auto& contour : contours) total += contour.size();
  c.coords.reserve(total);  // GLU keeps pointers into it until the polygon ends
  std::unique_ptr<GLUtesselator, TessDeleter> tess(gluNewTess());
  if (!tess) throw std::runtime_error("the polygon tessellator could not be created");
  using Callback = void(GLAPIENTRY*)();
  gluTessCallback(tess.get(), GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(&onBegin));
  gluTessCallback(tess.get(), GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Callback>(&onEdgeFlag));
  gluTessCallback(tess.get(), GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(&onVertex));
  gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&onCombine));
  gluTessCallback(tess.get(), GLU_TESS_ERROR_DATA, reinterpret_cast<Callback>(&onError));
  gluTessProperty(tess.get(), GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
  // Fixing the normal at +Z makes the triangles counter-clockwise in XY whichever way the outlines
  // run.
  gluTessNormal(tess.get(), 0.0, 0.0, 1.0);
  gluTessBeginPolygon(tess.get(), &c);
  for (const auto& contour : contours) {
    if (contour.size() < 3) throw std::invalid_argument("an outline needs at least three points");
    gluTessBeginContour(tess.get());
    for (const glm::vec2& p : contour) {
      c.out.points.push_back(p);
      c.coords.push_back({p.x, p.y, 0.0});
      gluTessVertex(tess.get(), c.coords.back().data(), encode(c.out.points.size() - 1));
    }
    gluTessEndContour(tess.get());
  }
  gluTessEndPolygon(tess.get());
  if (c.error) throw std::invalid_argument(std::string("the outline cannot be filled: ") +
                                           reinterpret_cast<const char*>(gluErrorString(c.error)));
  // A member of a local is not moved implicitly, so without the move both vectors would be copied.
  return std::move(c.out);
}

}  // namespace ink::meshlib
