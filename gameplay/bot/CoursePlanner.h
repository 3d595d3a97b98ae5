#pragma once
// Tries every hop sequence of a course in advance. From each landing point the ball can go
// right (one step down and back along Z per unit of the cube's jump distance) or left (back
// along X); a tap sequence can choose either for every hop, the first included. The planner
// finds the winning sequence that collects the most coins, the quickest losing one, and
// which coins any sequence can reach.
#include <optional>
#include <vector>

#include "gameplay/bot/CourseMap.h"
#include "platform/reflect/Math.h"

enum class HopOutcome { Continue, Win, Lose };

struct CoursePlan {
    std::vector<bool> hopsRight;            // the direction of every hop, in order
    std::vector<engine::Vector3> landings;  // where each hop ends
    HopOutcome outcome = HopOutcome::Lose;  // what the last landing leads to
    int coins = 0;                          // coins touched on the way, the start included
};

class CoursePlanner {
public:
    // A coin whose centre lies this close to a landing point is touched when the ball lands
    // there (coins are placed where the ball stands on a cube).
    static constexpr float kCoinReach = 0.25f;

    explicit CoursePlanner(const CourseMap& map) : map_(map) {}

    // What standing at `position` leads to: the cube under it decides.
    HopOutcome OutcomeAt(engine::Vector3 position) const;
    // The winning plan with the most coins; none when the course cannot be won.
    std::optional<CoursePlan> BestWin() const;
    // The plan that loses in the fewest hops; none when every sequence wins.
    std::optional<CoursePlan> QuickestLoss() const;
    // For every coin of the map, whether some hop sequence touches it.
    std::vector<bool> ReachableCoins() const;

private:
    struct Step {
        engine::Vector3 landing;
        bool right;
    };
    // The two hops from a landing point whose cube lets the ball go on.
    std::vector<Step> NextSteps(engine::Vector3 position) const;
    int CoinsAt(engine::Vector3 position) const;
    std::vector<engine::Vector3> ReachablePoints() const;

    const CourseMap& map_;
};
