#pragma once

#include <vector>

#include "engine/core/node.h"
#include "foundation/data/key_value.h"

namespace plume {

/// Scales two groups of nodes, once, each by a table of screen shapes.
class AutoSizeObjects : public Component {
public:
    enum class Rotation { Portrait = 0, Landscape = 1 };

    std::vector<Ref<Node>> ListObjects;
    /// From the screen's long side over its short one, to a factor.
    std::vector<KeyValue> SizeAlongRaito;
    Rotation ScreenRotation = Rotation::Portrait;
    float Raito = 1;
    std::vector<Ref<Node>> ListOverLayObjects;
    std::vector<KeyValue> OverLaySizeAlongRaito;

    void SetSize() const { Scale(ListObjects, GetSize()); }
    void SetOverLaySize() const { Scale(ListOverLayObjects, GetOverLaySize()); }
    /// The factor of the first entry that is near the screen's shape, or 1.
    float GetSize() const { return FactorIn(SizeAlongRaito); }
    float GetOverLaySize() const { return FactorIn(OverLaySizeAlongRaito); }

private:
    void OnStart() override;
    float FactorIn(const std::vector<KeyValue>& table) const;
    static void Scale(const std::vector<Ref<Node>>& nodes, float factor);
};

}  // namespace plume
