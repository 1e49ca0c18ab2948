/*
 * Plans ways for a car over flat ground. The constructor stamps a scene's standing box colliders
 * into a grid, as cells closed to the car's middle or as low raised ground, and then measures how
 * much room the open cells have. A way moves both ends to open cells, runs an A* search whose
 * costs favour roomy road, and straightens the cells found into a line of points. Queries only
 * read the grid, so solids that come or go after construction don't change it.
 */
#include "scenes/autopilot/DriveGrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <queue>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"

using engine::Vec3;

namespace {

// Solids lower than this are driven over (kerbs, the blocks' raised ground).
constexpr float kDriveOver = 0.35f;
// A car's half width and a margin: its middle keeps this far from any solid.
constexpr float kCarMargin = 1.5f;
// Closer than this to a closed cell a cell costs more, the more the closer.
constexpr float kRoomy = 3.0f;
// Both costs are added to the 1 that a plain step costs; being never negative, they keep the
// search's guess a lower bound.
constexpr float kTightCost = 3.0f;
constexpr float kOffRoadCost = 1.5f;
constexpr float kDiagonal = 1.41421356f;
constexpr int kNearestSearch = 6;  // cells round a closed end to look for an open one

struct Box {
    Vec3 lo, hi;
};

// The box's corners carried into the world, and the axis-aligned box round them.
Box worldBox(const engine::BoxCollider& box) {
    const engine::Transform& t = box.gameObject().transform();
    Box out{Vec3::one() * std::numeric_limits<float>::max(),
            Vec3::one() * -std::numeric_limits<float>::max()};
    // The three bits of the number pick the side on x, y and z: corner 5 (binary 101) is +x, -y,
    // +z. All eight are needed because a turned box can have its extremes at any of them.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local = box.center + Vec3{(corner & 1 ? 0.5f : -0.5f) * box.size.x,
                                             (corner & 2 ? 0.5f : -0.5f) * box.size.y,
                                             (corner & 4 ? 0.5f : -0.5f) * box.size.z};
        const Vec3 p = t.transformPoint(local);
        out.lo = {std::min(out.lo.x, p.x), std::min(out.lo.y, p.y), std::min(out.lo.z, p.z)};
        out.hi = {std::max(out.hi.x, p.x), std::max(out.hi.y, p.y), std::max(out.hi.z, p.z)};
    }
    return out;
}

// A solid that stays where it is: not a trigger, not part of a moving body (a car).
bool standing(const engine::BoxCollider& box) {
    if (box.isTrigger || !box.gameObject().activeInHierarchy()) return false;
    // A car's body may sit on a parent of the object that holds the collider, so the whole chain
    // upwards is searched.
    for (const engine::GameObject* o = &box.gameObject(); o; o = o->parent())
        if (o->getComponent<engine::RigidBody>()) return false;
    return true;
}

}  // namespace

DriveGrid::DriveGrid(const engine::Scene& scene, Vec3 lo, Vec3 hi) : lo_(lo) {
    // Rounded up, so a last strip narrower than a cell is still covered.
    width_ = static_cast<int>(std::ceil((hi.x - lo.x) / kCell));
    depth_ = static_cast<int>(std::ceil((hi.z - lo.z) / kCell));
    closed_.assign(static_cast<size_t>(width_ * depth_), 0);
    raised_.assign(closed_.size(), 0);
    for (const engine::Component* c : scene.components()) {
        const auto* box = dynamic_cast<const engine::BoxCollider*>(c);
        if (!box || !standing(*box)) continue;
        const Box b = worldBox(*box);
        // What counts is the world height of the top, not the box's own thickness, which takes the
        // ground to lie near height 0.
        if (b.hi.y > kDriveOver) {
            close(b.lo, b.hi, kCarMargin);
        } else {
            for (int z = cellOf(b.lo).z; z <= cellOf(b.hi).z; ++z)
                for (int x = cellOf(b.lo).x; x <= cellOf(b.hi).x; ++x)
                    if (inside({x, z})) raised_[index({x, z})] = 1;
        }
    }
    // Must come last: clearance spreads from the closed cells, so all of them have to be known.
    measureClearance();
}

DriveGrid::Cell DriveGrid::cellOf(Vec3 p) const {
    return {static_cast<int>(std::floor((p.x - lo_.x) / kCell)),
            static_cast<int>(std::floor((p.z - lo_.z) / kCell))};
}

Vec3 DriveGrid::middleOf(Cell c) const {
    return {lo_.x + (static_cast<float>(c.x) + 0.5f) * kCell, 0.0f,
            lo_.z + (static_cast<float>(c.z) + 0.5f) * kCell};
}

// Widening the solid by the margin lets the rest of the code treat the car as a point: a box from
// x = 10 to 12 closes the cells from 8.5 to 13.5. The range is clamped, so a box partly or wholly
// outside the grid does no harm.
void DriveGrid::close(Vec3 lo, Vec3 hi, float margin) {
    const Cell a = cellOf(lo - Vec3{margin, 0.0f, margin});
    const Cell b = cellOf(hi + Vec3{margin, 0.0f, margin});
    for (int z = std::max(a.z, 0); z <= std::min(b.z, depth_ - 1); ++z)
        for (int x = std::max(a.x, 0); x <= std::min(b.x, width_ - 1); ++x)
            closed_[index({x, z})] = 1;
}

// Breadth first out from every closed cell, a few metres.
void DriveGrid::measureClearance() {
    // Cells the spread does not reach keep kRoomy, which therefore means "at least this much" and
    // costs nothing extra in the search.
    clearance_.assign(closed_.size(), kRoomy);
    std::deque<Cell> todo;
    for (int z = 0; z < depth_; ++z)
        for (int x = 0; x < width_; ++x)
            if (closed_[index({x, z})]) {
                clearance_[index({x, z})] = 0.0f;
                todo.push_back({x, z});
            }
    while (!todo.empty()) {
        const Cell c = todo.front();
        todo.pop_front();
        const float next = clearance_[index(c)] + kCell;
        if (next >= kRoomy) continue;
        for (Cell n :
             {Cell{c.x + 1, c.z}, Cell{c.x - 1, c.z}, Cell{c.x, c.z + 1}, Cell{c.x, c.z - 1}})
            if (inside(n) && clearance_[index(n)] > next) {
                clearance_[index(n)] = next;
                todo.push_back(n);
            }
    }
}

bool DriveGrid::open(Vec3 p) const {
    const Cell c = cellOf(p);
    return inside(c) && !closed_[index(c)];
}

bool DriveGrid::offRoad(Vec3 p) const {
    const Cell c = cellOf(p);
    return inside(c) && raised_[index(c)];
}

// Looks in growing squares, so an open cell in a nearer ring wins, though within a ring the first
// one scanned is taken. When none is found the cell comes back unchanged, closed or even outside
// the grid, which is why way() checks the result.
DriveGrid::Cell DriveGrid::nearestOpen(Cell c) const {
    for (int r = 0; r <= kNearestSearch; ++r)
        for (int dz = -r; dz <= r; ++dz)
            for (int dx = -r; dx <= r; ++dx) {
                const Cell n{c.x + dx, c.z + dz};
                if (inside(n) && !closed_[index(n)]) return n;
            }
    return c;
}

std::vector<DriveGrid::Cell> DriveGrid::search(Cell from, Cell to) const {
    const size_t n = closed_.size();
    std::vector<float> cost(n, std::numeric_limits<float>::max());
    std::vector<int> before(n, -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> todo;
    // The length in cells of the shortest eight-way path with nothing in between: 5 across and 2
    // along gives 5 + 0.414 * 2 = 5.83. Real steps cost at least as much, so the first time the
    // goal is taken from the queue its cost is final.
    auto guess = [&](Cell c) {
        const float dx = static_cast<float>(std::abs(c.x - to.x));
        const float dz = static_cast<float>(std::abs(c.z - to.z));
        return std::max(dx, dz) + (kDiagonal - 1.0f) * std::min(dx, dz);
    };
    cost[index(from)] = 0.0f;
    todo.push({guess(from), index(from)});
    constexpr std::array<std::array<int, 2>, 8> kSteps{
        {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
    while (!todo.empty()) {
        const auto [f, i] = todo.top();
        todo.pop();
        const Cell c{i % width_, i / width_};
        if (c.x == to.x && c.z == to.z) break;
        // A cell is queued again when a cheaper way to it turns up, and the older entry stays
        // behind; the small tolerance absorbs rounding from adding and subtracting the guess.
        if (f - guess(c) > cost[i] + 1e-3f) continue;  // a stale entry
        for (const auto& s : kSteps) {
            const Cell m{c.x + s[0], c.z + s[1]};
            if (!inside(m) || closed_[index(m)]) continue;
            const float step = (s[0] != 0 && s[1] != 0) ? kDiagonal : 1.0f;
            // With 1 m of clearance this is 3 * (1 - 1/3) = 2, so a straight step costs 3 on the
            // road and 4.5 on raised ground.
            const float tight = kTightCost * (1.0f - clearance_[index(m)] / kRoomy);
            const float raised = raised_[index(m)] ? kOffRoadCost : 0.0f;
            const float through = cost[i] + step * (1.0f + tight + raised);
            if (through >= cost[index(m)]) continue;
            cost[index(m)] = through;
            before[index(m)] = i;
            todo.push({through + guess(m), index(m)});
        }
    }
    std::vector<Cell> cells;
    // Only the start may lack a predecessor. Its -1 also ends the walk back below.
    if (before[index(to)] < 0 && index(to) != index(from)) return cells;
    for (int i = index(to); i >= 0; i = before[i]) cells.push_back({i % width_, i / width_});
    std::reverse(cells.begin(), cells.end());
    return cells;
}

// Samples at about half a cell apart, both ends included. Raised ground does not block the line;
// closed cells and leaving the grid do.
bool DriveGrid::clearLine(Vec3 a, Vec3 b) const {
    const int steps = std::max(1, static_cast<int>(distance(a, b) / (kCell * 0.5f)));
    for (int k = 0; k <= steps; ++k)
        if (!open(a + (b - a) * (static_cast<float>(k) / static_cast<float>(steps)))) return false;
    return true;
}

// From each kept point, on along the way while it stays in plain sight; then a point a metre.
std::vector<Vec3> DriveGrid::straighten(const std::vector<Cell>& cells) const {
    std::vector<Vec3> corners{middleOf(cells.front())};
    size_t at = 0;
    while (at + 1 < cells.size()) {
        // The next cell is accepted without a test, so the loop moves on every time.
        size_t far = at + 1;
        while (far + 1 < cells.size() && clearLine(middleOf(cells[at]), middleOf(cells[far + 1])))
            ++far;
        corners.push_back(middleOf(cells[far]));
        at = far;
    }
    std::vector<Vec3> line;
    for (size_t k = 0; k + 1 < corners.size(); ++k) {
        // Rounding down makes the spacing a metre or a little more: a 2.5 m leg gets 2 steps of
        // 1.25 m. Each leg leaves out its end, which the next leg or the final push adds, so no
        // corner appears twice.
        const int steps = std::max(1, static_cast<int>(distance(corners[k], corners[k + 1])));
        for (int i = 0; i < steps; ++i)
            line.push_back(corners[k] + (corners[k + 1] - corners[k]) *
                                            (static_cast<float>(i) / static_cast<float>(steps)));
    }
    line.push_back(corners.back());
    return line;
}

// An empty result means no way was found. Otherwise the line runs between cell middles, so its
// ends can lie some way off the points asked for.
std::vector<Vec3> DriveGrid::way(Vec3 from, Vec3 to) const {
    const Cell a = nearestOpen(cellOf(from)), b = nearestOpen(cellOf(to));
    if (!inside(a) || !inside(b)) return {};
    const std::vector<Cell> cells = search(a, b);
    if (cells.empty()) return {};
    return straighten(cells);
}
