/*
 * Rebuilds the node's children as random staircases of cubes. AddBlock clears the old layout, then
 * runs BuildLine once per line; BuildLine walks BlockPos step by step and calls PlaceBlock for a
 * position not yet in Positions. That list spans all lines of one build, so lines that cross share
 * a cube.
 */
#include "gameplay/Generator.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/reflect/Registration.h"
#include "platform/serialize/Instantiate.h"

DROPSTEP_REFLECT_CLASS(Generator, "Generator", engine::Component) {
    type.Field<&Generator::Block>("Block")
        .Field<&Generator::BlockCount>("BlockCount")
        .Field<&Generator::LineNumber>("LineNumber")
        .Method<&Generator::AddBlock>("AddBlock");
}

namespace {
// The hops of distance 1: right (back along Z) and left (back along X), each one step down.
constexpr engine::Vector3 kRightStep{0, -1, -1};
constexpr engine::Vector3 kLeftStep{-1, -1, 0};
}  // namespace

void Generator::AddBlock() {
    if (!Block) {
        engine::Log::Error("Generator on '" + Owner().Name() + "': set Block to a cube template before building");
        return;
    }
    ResetBuilder();
    Positions.clear();
    Num = 0;
    // MapPos stays at the start while BlockPos walks, so the next line can be set back to it.
    BlockPos = MapPos = Transform().Position();
    blockCount = BlockCount;
    lineCount = LineNumber;
    if (LineNumber <= 0) return;
    for (int line = 0; line < LineNumber; ++line) {
        BuildLine();
        BlockPos = MapPos;
        ++Num;
        blockCount = BlockCount;
        --lineCount;
    }
}

void Generator::ResetBuilder() {
    const std::size_t count = Owner().ChildCount();
    // Removal is immediate and moves the next child to the front, so index 0 is the right one each
    // time.
    for (std::size_t i = 0; i < count; ++i) engine::RemoveNow(Owner().Child(0));
}

void Generator::BuildLine() {
    for (int step = 0; step < BlockCount; ++step) {
        NextBlock = engine::Random::Range(0, 2);
        BlockPos += NextBlock == 1 ? kRightStep : kLeftStep;
        // A position already taken places nothing but still uses up a step, so a line can add
        // fewer than BlockCount cubes. Right then left from (0, 0, 0) ends at (-1, -2, -1), the
        // same place as left then right.
        if (std::find(Positions.begin(), Positions.end(), BlockPos) == Positions.end()) PlaceBlock();
        --blockCount;
    }
}

void Generator::PlaceBlock() {
    Positions.push_back(BlockPos);
    auto block = engine::Instantiate(Block, BlockPos, engine::Quaternion::Identity());
    // Num is the line's index, so the cubes of one line share a name: those of the first are all
    // Block_0.
    block->SetName("Block_" + std::to_string(Num));
    block->SetParent(OwnerRef(), engine::KeepWorldPlacement::Yes);
}
