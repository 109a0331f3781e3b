/*
 * Gives tests a raid driver whose answers are plain fields they set at will, and which keeps the
 * keys passed to it in order of arrival.
 */
#pragma once

#include "foundations/raid_driver.h"

namespace larkwing {

/// Stands in for the raid driver.
class TestRaid final : public Component, public IRaidDriver {
public:
    TestRaid() { Current = this; }

    float Speed = 0;
    int Level = 0;
    std::vector<std::string> Passed;

    float GetSpeed() const override { return Speed; }
    Ref<Node> GetPlane() const override { return node; }
    int GetCurrentLevel() const override { return Level; }
    void PassedObjectKey(const std::string& key) override { Passed.push_back(key); }
};

} // namespace larkwing
