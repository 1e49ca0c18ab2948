/*
 * Vector, quaternion, scalar and colour arithmetic behind the engine's transforms and blends.
 * Angles go in and out in degrees and are turned into radians only around the trigonometric calls.
 * Rotations are expected to be unit quaternions, and the guards against tiny lengths return a zero
 * vector, a zero angle or the identity in place of dividing by almost nothing.
 */
#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

Vec3 Vec3::normalized() const {
    float m = magnitude();
    return m > 1e-5f ? *this / m : Vec3::zero();
}

float angleBetween(Vec3 a, Vec3 b) {
    float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    float c = std::clamp(dot(a, b) / denom, -1.0f, 1.0f);
    return std::acos(c) * kRadToDeg;
}

Vec3 lerp(Vec3 a, Vec3 b, float t) {
    t = clamp01(t);
    return a + (b - a) * t;
}

float distance(Vec3 a, Vec3 b) {
    return (a - b).magnitude();
}

Quat Quat::angleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.normalized();
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

// The rightmost factor acts first, as (a * b) * v equals a * (b * v).
Quat Quat::euler(float pitch, float yaw, float roll) {
    return angleAxis(yaw, Vec3::up()) * angleAxis(pitch, Vec3::right()) *
           angleAxis(roll, Vec3::forward());
}

Quat Quat::operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Rotates by two cross products, without building a matrix; this holds for unit quaternions only.
Vec3 Quat::operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
}

Quat Quat::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

// fmod keeps the sign, so -90 stays -90 and becomes 270. A tiny negative angle plus 360 can round
// to exactly 360, which the last check turns into 0.
static float wrapDegrees(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0.0f) a += 360.0f;
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

Vec3 Quat::eulerAngles() const {
    // Inverse of euler(): R = Ry * Rx * Rz.
    Vec3 f = *this * Vec3::forward();
    Vec3 u = *this * Vec3::up();
    Vec3 r = *this * Vec3::right();
    // For this rotation order f.y is minus the sine of the pitch.
    float pitch = std::asin(std::clamp(-f.y, -1.0f, 1.0f));
    float yaw, roll;
    if (std::fabs(f.y) < 0.9999f) {
        yaw = std::atan2(f.x, f.z);
        roll = std::atan2(r.y, u.y);
    } else {
        // Looking straight up or down, yaw and roll turn about the same line and cannot be told
        // apart, so yaw takes the whole turn. Pitch 90, yaw 50, roll 20 comes back as pitch 90,
        // yaw 30, roll 0.
        yaw = std::atan2(-r.z, r.x);
        roll = 0.0f;
    }
    return {wrapDegrees(pitch * kRadToDeg), wrapDegrees(yaw * kRadToDeg),
            wrapDegrees(roll * kRadToDeg)};
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.normalized();
    if (f.sqrMagnitude() < 1e-12f) return identity();
    Vec3 r = cross(up, f).normalized();
    // Forward runs along up, so their cross product vanished; +Z stands in for up. Looking along
    // +Y then gives r = -X.
    if (r.sqrMagnitude() < 1e-12f) r = cross(Vec3::forward(), f).normalized();
    Vec3 u = cross(f, r);
    // Rotation matrix with columns r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // Each branch divides by four times the component it takes from the diagonal, chosen so that
    // this is not close to zero. With no rotation the trace is 3, s is 4 and w is 1.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quat Quat::slerp(Quat a, Quat b, float t) {
    t = clamp01(t);
    float c = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative are the same rotation; flipping one takes the shorter way
    // round.
    if (c < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        c = -c;
    }
    // Nearly equal rotations make sin(theta) almost zero, so a straight blend replaces the
    // division by it.
    if (c > 0.9995f) {
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t}
            .normalized();
    }
    float theta = std::acos(c);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float angleBetween(Quat a, Quat b) {
    // atan2 of the relative rotation stays precise for tiny angles, where acos does not.
    Quat d = a.inverse() * b;
    // The inverse is only a conjugate, so both inputs must have unit length. Taking the absolute w
    // keeps the result within 180 degrees.
    float v = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return 2.0f * std::atan2(v, std::fabs(d.w)) * kRadToDeg;
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float lerpf(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
float inverseLerp(float a, float b, float v) {
    if (a == b) return 0.0f;
    return clamp01((v - a) / (b - a));
}
float moveTowards(float current, float target, float maxDelta) {
    // Returning the target prevents overshoot: from 9 towards 10 by 3 gives 10.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
float repeat(float t, float length) {
    // floor rounds down, so negative input wraps upwards too: repeat(-1, 3) is 2.
    return t - std::floor(t / length) * length;
}

Color lerp(Color a, Color b, float t) {
    t = clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace engine
