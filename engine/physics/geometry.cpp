/*
 * Answers ray, sweep, overlap, bounds and nearest-point questions about world-space boxes, spheres
 * and capsules. The entry points that take a WorldShape visit the variant and hand over to a
 * routine for the concrete shape or pair. Capsules are treated as a core segment with a radius, so
 * most of their tests reduce to SegmentSegment, SegmentBox or ClosestPointOnSegment followed by a
 * comparison with the radii. Box work is done mainly in the box's own frame, where its faces are
 * aligned with the axes. Nothing is kept between calls, but the results rely on unit directions,
 * orthonormal box axes and non-negative sizes.
 */
#include "engine/physics/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine::geometry {

namespace {

// Below this a direction component, a squared length or a determinant counts as zero, which keeps
// it from being used as a divisor.
constexpr float kParallel = 1e-12f;
// Conservative advancement stops here; a grazing sweep that has not closed in
// by then passes the shape.
constexpr int kSweepIterations = 200;

// Gathers several lambdas into one callable, so std::visit picks the branch by the shape's type. A
// shape or pair without a matching branch fails to compile.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

// The axes are orthonormal, so three dot products give the coordinates, lengths are preserved, and
// ToWorld is the exact inverse apart from rounding.
Vector3 ToLocal(const OrientedBox& box, Vector3 p) {
    Vector3 rel = p - box.center;
    return {Dot(rel, box.axes[0]), Dot(rel, box.axes[1]), Dot(rel, box.axes[2])};
}

Vector3 ToWorld(const OrientedBox& box, Vector3 local) {
    return box.center + box.axes[0] * local.x + box.axes[1] * local.y + box.axes[2] * local.z;
}

// std::clamp needs its low bound no higher than its high one, so `h` must not be negative. A point
// inside the box comes back unchanged.
Vector3 ClampToBoxLocal(Vector3 local, Vector3 h) {
    return {std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y), std::clamp(local.z, -h.z, h.z)};
}

// The part of segment a-b (t in [0, 1]) inside the local box, if any.
bool SegmentEntersBoxLocal(Vector3 a, Vector3 b, Vector3 h, float& tEnter) {
    Vector3 d = b - a;
    // Each axis narrows the interval [t0, t1] to the part between its two faces. From x = -2 to x
    // = 2 with h.x = 1, d is 4, n is 0.25 and f is 0.75, so the segment enters at 0.25. Starting
    // at 0 means a segment that begins inside reports 0.
    float t0 = 0.0f;
    float t1 = 1.0f;
    for (int i = 0; i < 3; ++i) {
        // A segment parallel to this pair of faces is between them along its whole length or not
        // at all, so one end settles it.
        if (std::fabs(d[i]) < kParallel) {
            if (a[i] < -h[i] || a[i] > h[i]) return false;
            continue;
        }
        float inv = 1.0f / d[i];
        float n = (-h[i] - a[i]) * inv;
        float f = (h[i] - a[i]) * inv;
        if (n > f) std::swap(n, f);
        t0 = std::max(t0, n);
        t1 = std::min(t1, f);
        if (t0 > t1) return false;
    }
    tEnter = t0;
    return true;
}

bool BoxBox(const OrientedBox& a, const OrientedBox& b) {
    // Separating axes: the 3 + 3 face normals and the 9 edge cross products.
    constexpr float kEpsilon = 1e-6f;  // keeps near-parallel edge axes from false separations
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Holds b's axes as seen from a's frame, so the tests below need no further
            // world-space vectors.
            r[i][j] = Dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::fabs(r[i][j]) + kEpsilon;
        }
    Vector3 d = b.center - a.center;
    float t[3] = {Dot(d, a.axes[0]), Dot(d, a.axes[1]), Dot(d, a.axes[2])};
    const Vector3& ha = a.halfExtents;
    const Vector3& hb = b.halfExtents;
    for (int i = 0; i < 3; ++i) {
        // Half the width of b's projection on a's axis i. The boxes are apart on that axis when
        // the center offset exceeds both half widths together.
        float rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
        if (std::fabs(t[i]) > ha[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
        // The center offset is already in a's frame; this projects it on b's axis j.
        float tb = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tb) > ra + hb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3;
        int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3;
            int j2 = (j + 2) % 3;
            // The axis here is a's edge i crossed with b's edge j. It is perpendicular to both
            // edges, so they add nothing to the projections and two terms per box remain. The
            // cross product is not normalized, which is harmless because both sides of the
            // comparison carry the same factor.
            float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
            float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            float tl = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(tl) > ra + rb) return false;
        }
    }
    // No axis separates the boxes, so they overlap. The strict comparisons above make touching
    // boxes count too.
    return true;
}

// Distance between the mover's core segment and the shape, less the radii:
// negative when they overlap. Fills the nearest points on the core and on the
// shape's surface.
float SignedDistance(const Capsule& mover, const WorldShape& shape, Vector3& onCore, Vector3& onShape) {
    return std::visit(Overloaded{
                          [&](const OrientedBox& box) {
                              // SegmentBox gives 0 once the core enters the box, so the result
                              // never falls below minus the mover's radius, however deep the
                              // overlap.
                              float d2 = SegmentBox(mover.a, mover.b, box, onCore, onShape);
                              return std::sqrt(d2) - mover.radius;
                          },
                          [&](const Sphere& s) {
                              onCore = ClosestPointOnSegment(s.center, mover.a, mover.b);
                              Vector3 rel = onCore - s.center;
                              float len = Magnitude(rel);
                              // With the sphere's center on the core there is no direction to its
                              // surface. Both points then coincide, and Sweep sees a zero vector
                              // and takes its fallback normal.
                              onShape = len > 0.0f ? s.center + rel * (s.radius / len) : s.center;
                              return len - mover.radius - s.radius;
                          },
                          [&](const Capsule& c) {
                              Vector3 onAxis;
                              float d2 = SegmentSegment(mover.a, mover.b, c.a, c.b, onCore, onAxis);
                              float len = std::sqrt(d2);
                              onShape = len > 0.0f ? onAxis + (onCore - onAxis) * (c.radius / len) : onAxis;
                              return len - mover.radius - c.radius;
                          },
                      },
                      shape);
}

}  // namespace

std::optional<RayHit> RaycastBox(const OrientedBox& box, Vector3 origin, Vector3 direction, float maxDistance) {
    Vector3 o = ToLocal(box, origin);
    // The direction is only rotated, not moved by the center. It stays unit length, so t values
    // are world distances.
    Vector3 d(Dot(direction, box.axes[0]), Dot(direction, box.axes[1]), Dot(direction, box.axes[2]));
    const Vector3& h = box.halfExtents;
    // Unlike the segment test, the interval starts unbounded, because a negative tNear is what
    // tells that the origin is inside or the box is behind.
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    int nearAxis = -1;
    float nearSign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < kParallel) {
            if (std::fabs(o[i]) > h[i] + kSurfaceTolerance) return std::nullopt;
            continue;
        }
        float inv = 1.0f / d[i];
        // With h.x = 0.5, a ray from x = -3 along +x gets t1 = 2.5 and t2 = 3.5: it hits at 2.5
        // with normal -x. Against the direction the two come out reversed, hence the swap.
        float t1 = (-h[i] - o[i]) * inv;
        float t2 = (h[i] - o[i]) * inv;
        if (t1 > t2) std::swap(t1, t2);
        // The last face plane crossed on the way in is the one really hit. On an exact tie at an
        // edge or corner the lower axis supplies the normal.
        if (t1 > tNear) {
            tNear = t1;
            nearAxis = i;
            nearSign = d[i] > 0.0f ? -1.0f : 1.0f;  // the face the ray enters through
        }
        tFar = std::min(tFar, t2);
    }
    // nearAxis stays -1 only if every component was skipped as parallel, which would leave no face
    // to index. tFar below 0 puts the whole box behind the origin.
    if (nearAxis < 0 || tNear > tFar || tFar < 0.0f) return std::nullopt;
    // Entering well behind the origin means the origin is inside.
    if (tNear < -kSurfaceTolerance) return std::nullopt;
    // A start within the tolerance outside the face or just behind it is reported as distance 0,
    // never as a negative one.
    float t = std::max(tNear, 0.0f);
    if (t > maxDistance) return std::nullopt;
    return RayHit{t, box.axes[nearAxis] * nearSign};
}

std::optional<RayHit> RaycastSphere(const Sphere& sphere, Vector3 origin, Vector3 direction, float maxDistance) {
    Vector3 oc = origin - sphere.center;
    // Negative when the ray heads toward the center. The quadratic below has no leading
    // coefficient because the direction is unit.
    float b = Dot(oc, direction);
    float dist2 = Dot(oc, oc);
    float dist = std::sqrt(dist2);
    if (dist < sphere.radius - kSurfaceTolerance) return std::nullopt;
    if (dist <= sphere.radius + kSurfaceTolerance) {
        if (b > 0.0f) return std::nullopt;  // on the surface, heading out
        // A zero-radius sphere at the origin has no outward direction, so the normal faces back
        // along the ray.
        return RayHit{0.0f, dist > 0.0f ? oc / dist : -direction};
    }
    float c = dist2 - sphere.radius * sphere.radius;
    float disc = b * b - c;
    if (disc < 0.0f) return std::nullopt;
    // The smaller root is the entry point. From 3 units away straight at radius 1, b = -3 and c =
    // 8, so disc = 1 and t = 2. The origin is outside here, so c is positive and both roots share
    // a sign: a negative t means the sphere is behind.
    float t = -b - std::sqrt(disc);
    if (t < 0.0f || t > maxDistance) return std::nullopt;
    return RayHit{t, Normalize(origin + direction * t - sphere.center)};
}

std::optional<RayHit> RaycastCapsule(const Capsule& capsule, Vector3 origin, Vector3 direction, float maxDistance) {
    Vector3 ab = capsule.b - capsule.a;
    float len2 = Dot(ab, ab);
    float r = capsule.radius;
    // A core with almost no length has no usable axis to divide by, so the capsule is handled as a
    // sphere.
    if (len2 < kParallel) return RaycastSphere({capsule.a, r}, origin, direction, maxDistance);
    Vector3 nearest = ClosestPointOnSegment(origin, capsule.a, capsule.b);
    if (Distance(origin, nearest) < r - kSurfaceTolerance) return std::nullopt;

    std::optional<RayHit> best;
    float len = std::sqrt(len2);
    Vector3 u = ab / len;
    Vector3 oc = origin - capsule.a;
    // Removing the part along the axis turns the side of the capsule into a circle seen end on.
    // dPerp is not unit length, so the quadratic keeps its coefficient a.
    Vector3 dPerp = direction - u * Dot(direction, u);
    Vector3 oPerp = oc - u * Dot(oc, u);
    float a = Dot(dPerp, dPerp);
    // A ray along the axis can't cross the side; only the caps can be hit.
    if (a > kParallel) {
        float b = Dot(oPerp, dPerp);
        float c = Dot(oPerp, oPerp) - r * r;
        float disc = b * b - a * c;
        if (disc >= 0.0f) {
            float t = (-b - std::sqrt(disc)) / a;
            if (t < 0.0f && t >= -kSurfaceTolerance) t = 0.0f;
            if (t >= 0.0f && t <= maxDistance) {
                float s = Dot(oc + direction * t, u);
                Vector3 radial = oPerp + dPerp * t;
                // The quadratic describes an endless cylinder; s keeps only hits between the two
                // ends of the core.
                if (s >= 0.0f && s <= len && Dot(radial, radial) > 0.0f) best = RayHit{t, Normalize(radial)};
            }
        }
    }
    // Whole spheres stand in for the rounded caps, and the nearest of the side and cap hits wins.
    for (Vector3 end : {capsule.a, capsule.b}) {
        auto hit = RaycastSphere({end, r}, origin, direction, maxDistance);
        if (hit && (!best || hit->distance < best->distance)) best = hit;
    }
    return best;
}

std::optional<RayHit> Raycast(const WorldShape& shape, Vector3 origin, Vector3 direction, float maxDistance) {
    return std::visit(Overloaded{
                          [&](const OrientedBox& s) { return RaycastBox(s, origin, direction, maxDistance); },
                          [&](const Sphere& s) { return RaycastSphere(s, origin, direction, maxDistance); },
                          [&](const Capsule& s) { return RaycastCapsule(s, origin, direction, maxDistance); },
                      },
                      shape);
}

std::optional<SweepHit> Sweep(const Capsule& mover, Vector3 direction, float maxDistance, const WorldShape& shape) {
    // Conservative advancement: the gap never closes faster than the mover
    // travels, so stepping by the gap never steps through the shape.
    float t = 0.0f;
    // Infinity lets the first gap pass the growth test below.
    float lastGap = std::numeric_limits<float>::infinity();
    for (int i = 0; i < kSweepIterations; ++i) {
        // Each position is taken from the start rather than from the last step, so rounding
        // doesn't pile up in the mover.
        Capsule moved{mover.a + direction * t, mover.b + direction * t, mover.radius};
        Vector3 onCore;
        Vector3 onShape;
        float gap = SignedDistance(moved, shape, onCore, onShape);
        // Only the first step can mean an initial overlap. Later a gap slightly below zero is
        // rounding at the contact and counts as the hit.
        if (i == 0 && gap < -kSurfaceTolerance) return std::nullopt;
        if (gap <= kSurfaceTolerance) {
            // Points from the shape to the mover. A radius 0.5 sphere at x = 0 swept along +x at
            // an equal one at x = 3 has a gap of 2, moves by 2 and finds a gap of 0. The hit has
            // distance 2, normal -x and point x = 2.5.
            Vector3 away = onCore - onShape;
            Vector3 normal = SqrMagnitude(away) > 0.0f ? Normalize(away) : -direction;
            // Touching at the start counts only when moving into the shape.
            if (i == 0 && Dot(normal, direction) >= 0.0f) return std::nullopt;
            return SweepHit{t, normal, onShape};
        }
        // The gap between two convex shapes is convex along the path: once it
        // grows the mover is past the closest approach.
        if (gap >= lastGap) return std::nullopt;
        lastGap = gap;
        t += gap;
        // Checked after the step, so a contact at exactly maxDistance still gets its turn.
        if (t > maxDistance) return std::nullopt;
    }
    return std::nullopt;
}

Vector3 ClosestPointOnSegment(Vector3 point, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float len2 = Dot(ab, ab);
    // Equal ends would make the division below 0 / 0.
    if (len2 <= 0.0f) return a;
    float t = std::clamp(Dot(point - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

Vector3 ClosestPointOnBox(const OrientedBox& box, Vector3 point) {
    return ToWorld(box, ClampToBoxLocal(ToLocal(box, point), box.halfExtents));
}

// Finds s along the first segment and t along the second, both in [0, 1], that bring the points
// nearest. Segments shrunk to a point are split off first, as their squared length can't be a
// divisor.
float SegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c1, Vector3& c2) {
    Vector3 d1 = q1 - p1;
    Vector3 d2 = q2 - p2;
    Vector3 r = p1 - p2;
    float a = Dot(d1, d1);
    float e = Dot(d2, d2);
    float f = Dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= kParallel && e <= kParallel) {
        c1 = p1;
        c2 = p2;
        return Dot(c1 - c2, c1 - c2);
    }
    if (a <= kParallel) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = Dot(d1, r);
        if (e <= kParallel) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = Dot(d1, d2);
            float denom = a * e - b * b;
            // The nearest s on the endless lines, clamped to the segment. For parallel lines the
            // determinant vanishes and s = 0 serves as a start, since t is then chosen to match.
            s = denom > kParallel ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Moving t back to an end invalidates s, so s is found again for that fixed end. For
            // (0,0,0)-(4,0,0) and (5,1,0)-(5,3,0), s is 1.25 clamped to 1 and t is -0.5, reset to
            // 0. Solving again keeps s = 1, and the squared distance is 2.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
    return Dot(c1 - c2, c1 - c2);
}

float SegmentBox(Vector3 a, Vector3 b, const OrientedBox& box, Vector3& onSegment, Vector3& onBox) {
    const Vector3& h = box.halfExtents;
    Vector3 la = ToLocal(box, a);
    Vector3 lb = ToLocal(box, b);
    float tEnter = 0.0f;
    if (SegmentEntersBoxLocal(la, lb, h, tEnter)) {
        // Both outputs get the entry point, or `a` itself when the segment starts inside.
        onSegment = onBox = a + (b - a) * tEnter;
        return 0.0f;
    }
    // Apart: the nearest pair has an end of the segment or an edge of the box in it.
    float best = std::numeric_limits<float>::infinity();
    // Candidates stay in the box's frame, where distances are the same as in the world, and only
    // the winner is converted.
    Vector3 bestSeg;
    Vector3 bestBox;
    for (Vector3 end : {la, lb}) {
        Vector3 q = ClampToBoxLocal(end, h);
        float d2 = Dot(end - q, end - q);
        if (d2 < best) {
            best = d2;
            bestSeg = end;
            bestBox = q;
        }
    }
    // Visits the 12 edges, 4 along each axis; the bits of `corner` choose the signs on the other
    // two axes. Axis 0 with corner 1 is the edge along x at y = +h.y, z = -h.z.
    for (int axis = 0; axis < 3; ++axis) {
        int i = (axis + 1) % 3;
        int j = (axis + 2) % 3;
        for (int corner = 0; corner < 4; ++corner) {
            Vector3 p(0.0f);
            p[i] = corner & 1 ? h[i] : -h[i];
            p[j] = corner & 2 ? h[j] : -h[j];
            Vector3 q = p;
            p[axis] = -h[axis];
            q[axis] = h[axis];
            Vector3 c1;
            Vector3 c2;
            float d2 = SegmentSegment(la, lb, p, q, c1, c2);
            if (d2 < best) {
                best = d2;
                bestSeg = c1;
                bestBox = c2;
            }
        }
    }
    onSegment = ToWorld(box, bestSeg);
    onBox = ToWorld(box, bestBox);
    return best;
}

// Touching counts as overlap in all pairs. Those with a sphere or capsule compare squared
// distances, which saves the square root and is valid because radii aren't negative.
bool Overlap(const WorldShape& a, const WorldShape& b) {
    return std::visit(
        Overloaded{
            [](const OrientedBox& x, const OrientedBox& y) { return BoxBox(x, y); },
            [](const OrientedBox& x, const Sphere& y) {
                return SqrMagnitude(ClosestPointOnBox(x, y.center) - y.center) <= y.radius * y.radius;
            },
            [](const Sphere& x, const OrientedBox& y) {
                return SqrMagnitude(ClosestPointOnBox(y, x.center) - x.center) <= x.radius * x.radius;
            },
            [](const Sphere& x, const Sphere& y) {
                float r = x.radius + y.radius;
                return SqrMagnitude(x.center - y.center) <= r * r;
            },
            [](const Capsule& x, const Sphere& y) {
                float r = x.radius + y.radius;
                return SqrMagnitude(ClosestPointOnSegment(y.center, x.a, x.b) - y.center) <= r * r;
            },
            [](const Sphere& x, const Capsule& y) {
                float r = x.radius + y.radius;
                return SqrMagnitude(ClosestPointOnSegment(x.center, y.a, y.b) - x.center) <= r * r;
            },
            [](const Capsule& x, const Capsule& y) {
                Vector3 c1;
                Vector3 c2;
                float r = x.radius + y.radius;
                return SegmentSegment(x.a, x.b, y.a, y.b, c1, c2) <= r * r;
            },
            [](const Capsule& x, const OrientedBox& y) {
                Vector3 c1;
                Vector3 c2;
                return SegmentBox(x.a, x.b, y, c1, c2) <= x.radius * x.radius;
            },
            [](const OrientedBox& x, const Capsule& y) {
                Vector3 c1;
                Vector3 c2;
                return SegmentBox(y.a, y.b, x, c1, c2) <= y.radius * y.radius;
            },
        },
        a, b);
}

Bounds BoundsOf(const WorldShape& shape) {
    return std::visit(Overloaded{
                          [](const OrientedBox& s) {
                              // Each half axis adds its absolute share to every world axis. A box
                              // with half extents of 1 turned 45 degrees about z reaches about
                              // 1.414 on x and y and 1 on z.
                              Vector3 e(0.0f);
                              for (int j = 0; j < 3; ++j)
                                  for (int i = 0; i < 3; ++i) e[i] += std::fabs(s.axes[j][i]) * s.halfExtents[j];
                              Bounds b;
                              b.center = s.center;
                              b.extents = e;
                              return b;
                          },
                          [](const Sphere& s) {
                              Bounds b;
                              b.center = s.center;
                              b.extents = Vector3(s.radius);
                              return b;
                          },
                          [](const Capsule& s) {
                              Vector3 r(s.radius);
                              // The box around the two end spheres also holds everything between
                              // them.
                              return Bounds::FromMinMax(glm::min(s.a, s.b) - r, glm::max(s.a, s.b) + r);
                          },
                      },
                      shape);
}

Vector3 ClosestPoint(const WorldShape& shape, Vector3 point) {
    return std::visit(Overloaded{
                          [&](const OrientedBox& s) { return ClosestPointOnBox(s, point); },
                          [&](const Sphere& s) {
                              Vector3 rel = point - s.center;
                              float len = Magnitude(rel);
                              // Points inside are returned as they are. The test also catches len
                              // = 0, so the division is reached only with a positive length.
                              return len <= s.radius ? point : s.center + rel * (s.radius / len);
                          },
                          [&](const Capsule& s) {
                              Vector3 q = ClosestPointOnSegment(point, s.a, s.b);
                              Vector3 rel = point - q;
                              float len = Magnitude(rel);
                              // The same step as for a sphere, centered on the nearest core point.
                              return len <= s.radius ? point : q + rel * (s.radius / len);
                          },
                      },
                      shape);
}

}  // namespace engine::geometry
