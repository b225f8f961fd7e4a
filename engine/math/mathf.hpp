#pragma once
// Scalar and vector helpers with the conventions of common game engines (angles in degrees).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace ink {

using Color = glm::vec4;

namespace math {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;
constexpr float kEpsilon = 1.17549435e-38f;

float clamp(float v, float min, float max);
float clamp01(float v);
float lerp(float a, float b, float t);  // t clamped to [0, 1]
float lerpUnclamped(float a, float b, float t);
float inverseLerp(float a, float b, float v);  // clamped; 0 when a == b
float lerpAngle(float a, float b, float t);  // the short way round, t clamped
float moveTowards(float current, float target, float maxDelta);
float moveTowardsAngle(float current, float target, float maxDelta);  // the short way round
float deltaAngle(float current, float target);  // shortest difference, in (-180, 180]
// t wrapped into [0, length), negative t included; 0 when length <= 0.
float repeat(float t, float length);
// t bounced between 0 and length.
float pingPong(float t, float length);
float smoothStep(float from, float to, float t);
bool approximately(float a, float b);
float sign(float v);  // 1 for v >= 0, as engines do
// Critically damped spring towards target; `velocity` carries state between calls. It never overshoots the target,
// and a step with deltaTime <= 0 leaves everything unchanged.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 3.4e38f);
// As smoothDamp, along the shortest way round for angles in degrees (the result is not wrapped into [0, 360)).
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = 3.4e38f);
// Smooth 2D noise in [0, 1] (0.5 at whole-number points).
float perlinNoise(float x, float y);

glm::vec3 lerp(const glm::vec3& a, const glm::vec3& b, float t);
glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance);
glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed = 3.4e38f);
glm::vec3 projectOnPlane(const glm::vec3& v, const glm::vec3& planeNormal);
glm::vec3 project(const glm::vec3& v, const glm::vec3& onNormal);
glm::vec3 clampMagnitude(const glm::vec3& v, float maxLength);
float angle(const glm::vec3& from, const glm::vec3& to);  // unsigned, degrees
float signedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);
Color lerp(const Color& a, const Color& b, float t);
}  // namespace math

// Quaternions with the engine's conventions: Euler angles in degrees, applied Z, then X, then Y.
namespace quat {
glm::quat euler(const glm::vec3& degrees);
inline glm::quat euler(float x, float y, float z) { return euler({x, y, z}); }
// Each angle in [0, 360); euler(toEuler(q)) gives q back. Looking straight up or down, z is 0.
glm::vec3 toEuler(const glm::quat& q);
glm::quat angleAxis(float degrees, const glm::vec3& axis);
// Rotation whose forward (+Z) is `forward` and whose up is as close to `up` as possible; identity for zero forward.
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});
glm::quat fromToRotation(const glm::vec3& from, const glm::vec3& to);
glm::quat slerp(const glm::quat& a, const glm::quat& b, float t);  // t clamped
glm::quat lerp(const glm::quat& a, const glm::quat& b, float t);   // normalised, t clamped
glm::quat rotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);  // stops at `to`
float angle(const glm::quat& a, const glm::quat& b);  // degrees
glm::quat inverse(const glm::quat& q);
}  // namespace quat

}  // namespace ink
