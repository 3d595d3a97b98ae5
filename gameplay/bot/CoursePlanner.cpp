/*
 * Searches the graph of landing points that hops span from the map's start. OutcomeAt and
 * NextSteps probe the map to tell whether a point ends the run or where it leads, and KeyOf
 * decides when two points are the same. BestWin goes depth first with a memo, QuickestLoss goes
 * breadth first, and ReachableCoins measures coins against a plain walk of the graph. The planner
 * keeps a reference to the map, which must outlive it.
 */
#include "gameplay/bot/CoursePlanner.h"

#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace {

// Landing points lie on a grid of whole steps; a key that tolerates float rounding.
using PointKey = std::tuple<std::int64_t, std::int64_t, std::int64_t>;
// Coordinates are rounded to 64ths, so 2.9999998 and 3 both give 192 and routes that meet at one
// point share an entry.
PointKey KeyOf(engine::Vector3 p) {
    constexpr float kScale = 64;
    return {std::llround(p.x * kScale), std::llround(p.y * kScale), std::llround(p.z * kScale)};
}

// The best way on from one landing point.
struct Best {
    bool wins = false;
    // Counted from this point to the victory, this point included; it stays 0 when no win follows.
    int coins = 0;
    bool right = true;  // the first hop from here, when it goes on
};

}  // namespace

HopOutcome CoursePlanner::OutcomeAt(engine::Vector3 position) const {
    const CourseMap::Cube* cube = map_.Probe(position);
    // Falling past every cube loses just as a bomb does.
    if (!cube || cube->type == CubeType::bomb) return HopOutcome::Lose;
    return cube->type == CubeType::victory ? HopOutcome::Win : HopOutcome::Continue;
}

std::vector<CoursePlanner::Step> CoursePlanner::NextSteps(engine::Vector3 position) const {
    const CourseMap::Cube* cube = map_.Probe(position);
    // A missing cube reads as Lose, so beyond this return the pointer is non-null.
    if (OutcomeAt(position) != HopOutcome::Continue) return {};
    const auto d = static_cast<float>(cube->jumpDistance);
    // With jump distance 2, (0, 5, 0) leads right to (0, 3, -2) and left to (-2, 3, 0). Right
    // comes first, which settles ties in the searches.
    return {{position + engine::Vector3{0, -d, -d}, true}, {position + engine::Vector3{-d, -d, 0}, false}};
}

int CoursePlanner::CoinsAt(engine::Vector3 position) const {
    int count = 0;
    // The comparison is strict: a coin exactly kCoinReach away isn't counted.
    for (const engine::Vector3 coin : map_.Coins())
        if (engine::Vector3::Distance(coin, position) < kCoinReach) ++count;
    return count;
}

std::optional<CoursePlan> CoursePlanner::BestWin() const {
    // Every hop goes down, so the landing points form a graph without cycles and the best
    // way on from each of them is computed once.
    std::map<PointKey, Best> memo;
    // A std::function gives the lambda a name it can call itself by. The recursion ends because a
    // positive jump distance puts each landing lower than the last.
    std::function<Best(engine::Vector3)> best = [&](engine::Vector3 position) -> Best {
        if (const auto found = memo.find(KeyOf(position)); found != memo.end()) return found->second;
        Best result;
        const HopOutcome outcome = OutcomeAt(position);
        result.wins = outcome == HopOutcome::Win;
        for (const Step& step : NextSteps(position)) {
            const Best next = best(step.landing);
            // A losing way never replaces anything, and equal coins keep the earlier choice. If
            // right wins with 2 coins and left with 3, left is taken; at 3 each, right stays.
            if (next.wins && (!result.wins || next.coins > result.coins)) result = {true, next.coins, step.right};
        }
        // Both ways on share this point's coins, so they are added after the comparison.
        if (result.wins) result.coins += CoinsAt(position);
        memo[KeyOf(position)] = result;
        return result;
    };
    const Best start = best(map_.Start());
    if (!start.wins) return std::nullopt;

    CoursePlan plan;
    plan.outcome = HopOutcome::Win;
    plan.coins = start.coins;
    engine::Vector3 position = map_.Start();
    // Replays the stored directions from the start. Each one leads to another winning point, so
    // the walk ends on a victory cube; a start already on one gives a plan without hops.
    while (OutcomeAt(position) == HopOutcome::Continue) {
        const bool right = memo.at(KeyOf(position)).right;
        for (const Step& step : NextSteps(position))
            if (step.right == right) position = step.landing;
        plan.hopsRight.push_back(right);
        plan.landings.push_back(position);
    }
    return plan;
}

std::optional<CoursePlan> CoursePlanner::QuickestLoss() const {
    struct Visit {
        engine::Vector3 position;
        CoursePlan plan;
    };
    std::deque<Visit> frontier{{map_.Start(), {}}};
    std::set<PointKey> seen;
    while (!frontier.empty()) {
        Visit visit = std::move(frontier.front());
        frontier.pop_front();
        // The queue yields points in order of hop count, so the first visit to a point used the
        // fewest hops and later arrivals can be dropped.
        if (!seen.insert(KeyOf(visit.position)).second) continue;
        // Added before branching, so both copies below carry the total so far.
        visit.plan.coins += CoinsAt(visit.position);
        // The plan's outcome is already Lose by default.
        if (OutcomeAt(visit.position) == HopOutcome::Lose) return visit.plan;
        for (const Step& step : NextSteps(visit.position)) {
            Visit next = visit;
            next.position = step.landing;
            next.plan.hopsRight.push_back(step.right);
            next.plan.landings.push_back(step.landing);
            frontier.push_back(std::move(next));
        }
    }
    return std::nullopt;
}

std::vector<engine::Vector3> CoursePlanner::ReachablePoints() const {
    std::vector<engine::Vector3> points;
    std::set<PointKey> seen;
    std::vector<engine::Vector3> pending{map_.Start()};
    while (!pending.empty()) {
        const engine::Vector3 position = pending.back();
        pending.pop_back();
        if (!seen.insert(KeyOf(position)).second) continue;
        points.push_back(position);
        for (const Step& step : NextSteps(position)) pending.push_back(step.landing);
    }
    return points;
}

// Entry i answers for Coins()[i]. Coins beside a losing landing count too, since the ball touches
// them before the run ends.
std::vector<bool> CoursePlanner::ReachableCoins() const {
    const std::vector<engine::Vector3> points = ReachablePoints();
    std::vector<bool> reachable;
    for (const engine::Vector3 coin : map_.Coins()) {
        bool touched = false;
        for (const engine::Vector3 point : points)
            touched = touched || engine::Vector3::Distance(coin, point) < kCoinReach;
        reachable.push_back(touched);
    }
    return reachable;
}
