/*
 * Judges levels by building each one beside a ball, surveying its course and recording the
 * planner's answers in a LevelCheck. CheckList takes a loaded list, CheckListFile parses one entry
 * by entry, and both hand each level to CheckLevel, which creates the two objects, calls Survey
 * and removes them again. Passed turns the record into a verdict under a coin rule, and Describe
 * words it. Problems inside one level become text in its error field, while a malformed list
 * throws.
 */
#include "gameplay/bot/LevelValidator.h"

#include <cstdio>
#include <exception>

#include "gameplay/LevelTemplate.h"
#include "gameplay/LevelsSO.h"
#include "gameplay/PlayerController.h"
#include "gameplay/bot/CourseMap.h"
#include "gameplay/bot/CoursePlanner.h"
#include "platform/core/Errors.h"
#include "platform/core/Objects.h"
#include "platform/serialize/AssetFile.h"
#include "platform/serialize/FormatErrors.h"
#include "platform/serialize/Instantiate.h"
#include "platform/serialize/Json.h"
#include "platform/serialize/Records.h"
#include "platform/serialize/TextFiles.h"

namespace {

std::string Format(engine::Vector3 p) {
    char text[64];
    // Three floats in %g form take at most 12 characters each, so the text fits the buffer; 2.5
    // prints as 2.5, without trailing zeros.
    std::snprintf(text, sizeof text, "(%g, %g, %g)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    return text;
}

// Reads the course of an instantiated level with its ball into `check`.
void Survey(const engine::SceneObject& level, const PlayerController& ball, LevelCheck& check) {
    // Without a LevelTemplate the stage count stays 0, which isn't treated as an error.
    if (auto stages = level.Find<LevelTemplate>()) check.stageCount = stages->StageCount;
    const CourseMap map = CourseMap::Read(level, ball);
    const CoursePlanner planner(map);
    // When there is no winning plan, the hop and coin numbers keep their zeros.
    if (const auto plan = planner.BestWin()) {
        check.winnable = true;
        check.hops = static_cast<int>(plan->hopsRight.size());
        check.planCoins = plan->coins;
    }
    const std::vector<bool> reachable = planner.ReachableCoins();
    // The planner answers in the map's coin order, so one index pairs position and result.
    for (std::size_t i = 0; i < map.Coins().size(); ++i) check.coins.push_back({map.Coins()[i], reachable[i]});
}

// The entries of a level list document: {"type": "LevelsSO", "fields": {"Levels": [...]}}.
const engine::serialize::Json& ListEntries(const engine::serialize::Json& document, const std::string& source) {
    namespace files = engine::serialize;
    // Types are compared by address: each is expected to be a single object, not a value to match
    // by name.
    if (&files::AssetTypeOf(document, source) != &LevelsSO::StaticType())
        files::ThrowFormatError(source, "/type", "the level list type " + LevelsSO::StaticType().FullName(),
                                files::DescribeJson(document.at("type")));
    // Static because a reference to it is returned. A list with no fields or no Levels yields no
    // checks, whereas a Levels that isn't an array is a format error.
    static const files::Json kNone = files::Json::array();
    const auto fields = document.find("fields");
    if (fields == document.end() || !fields->is_object() || !fields->contains("Levels")) return kNone;
    const files::Json& levels = fields->at("Levels");
    if (!levels.is_array())
        files::ThrowFormatError(source, "/fields/Levels", "an array of levels", files::DescribeJson(levels));
    // This refers into the caller's document, which must outlive its use.
    return levels;
}

std::string EntryName(const engine::serialize::Json& entry, std::size_t index) {
    if (entry.is_object())
        if (const auto name = entry.find("Name"); name != entry.end() && name->is_string())
            return name->get<std::string>();
    // Used when the name is absent or isn't a string; index 0 gives "entry 1".
    return "entry " + std::to_string(index + 1);
}

}  // namespace

int LevelCheck::UnreachableCoins() const {
    int count = 0;
    for (const CoinCheck& coin : coins) count += coin.reachable ? 0 : 1;
    return count;
}

bool LevelCheck::Passed(CoinRule rule) const {
    // An error fails the level under either rule, and so does a course that can't be won; the rule
    // relaxes the coin condition alone.
    return error.empty() && winnable && (rule == CoinRule::UnreachableCoinsAllowed || UnreachableCoins() == 0);
}

std::vector<LevelCheck> LevelValidator::CheckListFile(const std::filesystem::path& file,
                                                      const engine::Ref<engine::ObjectTemplate>& ball) {
    namespace files = engine::serialize;
    const std::string source = file.string();
    // Outside the try below, so an unreadable or malformed list file ends the whole check.
    const files::Json document = files::ParseJson(files::ReadTextFile(file), source);
    const files::Json& entries = ListEntries(document, source);
    std::vector<LevelCheck> checks;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Declared inside the loop so that no field of one entry carries over into the next.
        LevelsSO::Level level;
        try {
            files::FromJson(files::CompactJson(entries[i]), level, source + " level " + std::to_string(i + 1));
        } catch (const engine::FormatError& e) {
            LevelCheck failed;
            // The half-read level may have no name yet, so the label comes from the raw entry.
            failed.name = EntryName(entries[i], i);
            failed.error = std::string("the level cannot be loaded: ") + e.what();
            checks.push_back(std::move(failed));
            continue;
        }
        checks.push_back(CheckLevel(level.Name, level.LevelTemplate, ball));
    }
    return checks;
}

std::vector<LevelCheck> LevelValidator::CheckList(const LevelsSO& list,
                                                  const engine::Ref<engine::ObjectTemplate>& ball) {
    // The list reads its level files on first use; a check reads them all first, so a
    // malformed one fails the whole check with its file's error, as loading the list would.
    for (const auto& entry : list.Levels)
        if (const auto* level = entry.LevelTemplate.get()) level->Plan();
    std::vector<LevelCheck> checks;
    for (const auto& entry : list.Levels) checks.push_back(CheckLevel(entry.Name, entry.LevelTemplate, ball));
    return checks;
}

LevelCheck LevelValidator::CheckLevel(const std::string& name, const engine::Ref<engine::ObjectTemplate>& level,
                                      const engine::Ref<engine::ObjectTemplate>& ball) {
    LevelCheck check;
    check.name = name;
    // Declared outside the try so that the removals below also run after a failure, for instance
    // when the level was created but the ball wasn't.
    engine::Ref<engine::SceneObject> levelObject;
    engine::Ref<engine::SceneObject> ballObject;
    try {
        levelObject = engine::Instantiate(level);
        ballObject = engine::Instantiate(ball);
        auto player = ballObject->Find<PlayerController>();
        if (!player) throw std::runtime_error("the ball template has no PlayerController");
        // The survey copies what it needs as plain values, so the check stays valid once both
        // objects are removed.
        Survey(*levelObject, *player, check);
    } catch (const std::exception& e) {
        // Also covers exceptions from reading or planning the course, not just from creating the
        // objects.
        check.error = std::string("the level cannot be instantiated: ") + e.what();
    }
    engine::RemoveNow(levelObject);
    engine::RemoveNow(ballObject);
    return check;
}

std::string LevelValidator::Describe(const LevelCheck& check, CoinRule rule) {
    // The error comes first because winnable is still false for a level that never loaded, and the
    // next message would mislead.
    if (!check.error.empty()) return check.name + ": FAILED, " + check.error + "\n";
    if (!check.winnable) return check.name + ": FAILED, no victory cube can be reached from the ball's start by hops\n";
    const int unreachable = check.UnreachableCoins();
    const std::string coins = std::to_string(static_cast<int>(check.coins.size()) - unreachable) + " of " +
                              std::to_string(check.coins.size()) + " coins reachable";
    // With no error and a winnable course, Passed can fail here only over unreachable coins, so
    // the message needs no other reason. Under UnreachableCoinsAllowed the verdict is ok, and the
    // coin lines still show which ones are missed.
    const std::string verdict = check.Passed(rule)
                                    ? "ok"
                                    : "FAILED, " + std::to_string(unreachable) +
                                          (unreachable == 1 ? " coin" : " coins") + " no sequence of taps can reach";
    std::string text = check.name + ": " + verdict + ", won in " + std::to_string(check.hops) + " hops touching " +
                       std::to_string(check.planCoins) + " coins; " + coins + "; stage count " +
                       std::to_string(check.stageCount) + "\n";
    for (const CoinCheck& coin : check.coins)
        text += "  coin at " + Format(coin.position) + ": " + (coin.reachable ? "reachable" : "unreachable") + "\n";
    return text;
}
