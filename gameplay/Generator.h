#pragma once
// The authoring command that lays out a level's staircases: it fills its own node with lines
// of cubes, each line a random walk of one step down and one step back (along Z or X) per
// cube, all lines starting at the generator's position. Nothing in the running game calls it.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/serialize/ObjectTemplate.h"

class Generator : public engine::Component {
    DROPSTEP_OBJECT(Generator)
public:
    engine::Ref<engine::ObjectTemplate> Block;  // the cube placed at every new position
    int BlockCount = 0;                         // steps per line
    int LineNumber = 0;                         // number of lines

    // Replaces the node's layout with a new one drawn from the engine's shared random
    // generator. Without a Block template the old layout is kept and the problem logged.
    void AddBlock();

private:
    void ResetBuilder();
    void BuildLine();
    void PlaceBlock();

    engine::Vector3 BlockPos;
    engine::Vector3 MapPos;
    int NextBlock = 0;
    int Num = 0;
    int blockCount = 0;
    int lineCount = 0;
    std::vector<engine::Vector3> Positions;
};
