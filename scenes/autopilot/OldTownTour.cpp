/*
 * Plans a drive over the stretches of the town's street grid. The route grows greedily: a
 * breadth-first search from its end finds the nearest undriven stretch, and the way there is
 * appended. This repeats until as many stretches are driven as the town has, or none can be
 * reached.
 */
#include "scenes/autopilot/OldTownTour.h"

#include <array>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>
#include <utility>

#include "scenes/tuning/OldTownLayout.h"

namespace town = oldtown;

namespace {

constexpr int kAvenues = static_cast<int>(town::kAvenueX.size());
constexpr int kStreets = static_cast<int>(town::kStreetZ.size());
constexpr std::array<TownJunction, 4> kMoves = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

bool inTown(TownJunction j) {
    return j.avenue >= 0 && j.street >= 0 && j.avenue < kAvenues && j.street < kStreets;
}

using Stretch = std::pair<TownJunction, TownJunction>;  // the lower junction first
// Orders the pair, so a stretch driven either way is the same entry in done_.
Stretch stretchOf(TownJunction a, TownJunction b) {
    return a < b ? Stretch{a, b} : Stretch{b, a};
}

class TourPlanner {
  public:
    // from and to must be joined by a road: their stretch is entered unchecked and counts towards
    // the total that ends the loop.
    TourPlanner(TownJunction from, TownJunction to) : route_{from, to} {
        done_.insert(stretchOf(from, to));
        const auto all = static_cast<size_t>(townStretchCount());
        while (done_.size() < all && extend()) {
        }
    }
    std::vector<TownJunction> route() && { return std::move(route_); }

  private:
    struct State {
        // The junction before belongs to the state because, without U-turns, the ways out of a
        // junction depend on how the car came in.
        TownJunction here, came;  // came: the junction before it
        auto operator<=>(const State&) const = default;
    };

    // Breadth first from the end of the route to the nearest stretch not yet driven.
    bool extend() {
        std::map<State, State> before;
        const State first{route_.back(), route_[route_.size() - 2]};
        std::deque<State> todo{first};
        // The root points to itself; append stops when it gets back here.
        before[first] = first;
        while (!todo.empty()) {
            const State s = todo.front();
            todo.pop_front();
            for (TownJunction m : kMoves) {
                const TownJunction next{s.here.avenue + m.avenue, s.here.street + m.street};
                if (!townRoadBetween(s.here, next) || next == s.came) continue;
                if (!done_.count(stretchOf(s.here, next))) {
                    append(before, s, first);
                    route_.push_back(next);
                    done_.insert(stretchOf(s.here, next));
                    return true;
                }
                const State n{next, s.here};
                // emplace keeps the first way found to a state, which is a shortest one, and stops
                // the search from circling a block for ever.
                if (before.emplace(n, s).second) todo.push_back(n);
            }
        }
        return false;  // the rest cannot be reached
    }
    // The junctions from `first` to `last`, without first (already on the route).
    void append(const std::map<State, State>& before, State last, const State& first) {
        std::vector<TownJunction> way;
        for (State s = last; !(s == first); s = before.at(s)) way.push_back(s.here);
        for (auto it = way.rbegin(); it != way.rend(); ++it) {
            done_.insert(stretchOf(route_.back(), *it));
            route_.push_back(*it);
        }
    }

    std::vector<TownJunction> route_;
    std::set<Stretch> done_;
};

}  // namespace

engine::Vec3 junctionMiddle(TownJunction j) {
    // The tables are indexed unchecked, so j must lie in the town.
    return {town::kAvenueX[j.avenue], 0.0f, town::kStreetZ[j.street]};
}

bool townRoadBetween(TownJunction a, TownJunction b) {
    if (!inTown(a) || !inTown(b)) return false;
    if (a.avenue == b.avenue) {
        // The lower street names the stretch: with kRiverRow at 2, streets 2 and 3 are joined only
        // on a bridged avenue.
        const int stretch = std::min(a.street, b.street);
        return std::abs(a.street - b.street) == 1 &&
               !(stretch == town::kRiverRow && !town::kBridged[a.avenue]);
    }
    return a.street == b.street && std::abs(a.avenue - b.avenue) == 1;
}

int townStretchCount() {
    int count = 0;
    // Looks only towards the higher avenue and street, so no stretch counts twice: 3 avenues by 2
    // streets, all joined, give 4 + 3 = 7.
    for (int a = 0; a < kAvenues; ++a)
        for (int s = 0; s < kStreets; ++s)
            for (TownJunction next : {TownJunction{a + 1, s}, TownJunction{a, s + 1}})
                count += townRoadBetween({a, s}, next) ? 1 : 0;
    return count;
}

std::vector<TownJunction> oldTownTour(TownJunction from, TownJunction to) {
    return TourPlanner(from, to).route();
}
