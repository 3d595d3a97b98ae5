#pragma once
// A coin of a level: the ball touching its trigger scores one point and removes the coin.
#include "platform/core/Component.h"

class Collect_Coins : public engine::Component {
    DROPSTEP_OBJECT(Collect_Coins)
public:
    void OnContact(engine::Collider& other) override;
};
