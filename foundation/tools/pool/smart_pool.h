#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scenes.h"
#include "engine/core/single_instance.h"

namespace plume::Brenmar::Tools {

/// The copies of one template that are not in use. It never destroys one: they belong to the tree.
class Pool : public Object {
public:
    Pool(Template source, int initialQuantity);

    /// At a point of the canvas. A new copy goes to the top of the active scene; a parked one keeps its parent.
    Node& Spawn(Vec2 position, float rotation);
    /// At the parent's centre and at scale 1; a parked copy keeps its rotation.
    Node& Spawn(Node& parent);
    void Despawn(Node& instance);

private:
    /// The copy parked last, or else a new one under `parent`.
    Node& Take(Node& parent);

    int nextId = 0;
    std::vector<Ref<Node>> inactive;
    Template original;
};

/// Marks a node as made by a pool.
class PoolIdentify : public Component {
public:
    Ref<Pool> pool;
};

/// Recycles what the board makes and removes all the time. Templates are told apart by their names.
class SmartPool : public SingleInstance<SmartPool> {
public:
    static constexpr int DEFAULT_POOL_SIZE = 5;

    /// The parent of every parked copy.
    Node& Container() const { return node(); }

    void Init(const Template& source, int quantity);
    /// Makes sure that at least `quantity` copies are parked.
    void Preload(const Template& source, int quantity);
    /// The same for every template whose address lies in `folder`.
    void PreloadResource(std::string_view folder, int quantity);

    /// Both throw when there is no such template.
    Node& Spawn(const Template& source, Node& parent) { return PoolOf(source).Spawn(parent); }
    Node& Spawn(const Template& source, Vec2 position, float rotation) {
        return PoolOf(source).Spawn(position, rotation);
    }
    /// Parks a pooled copy. Anything else is only switched off.
    void Despawn(Node& instance);

private:
    Pool& PoolOf(const Template& source);

    std::map<std::string, Pool> pools;
};

}  // namespace plume::Brenmar::Tools
