/*
 * Keeps one pool for each template name and hands out parked copies before making new ones. A
 * spawn goes through `PoolOf`, which finds or creates the pool, to `Take`, which reuses or
 * instantiates. Each new copy carries a `PoolIdentify` that points back to its pool, and by that
 * mark `SmartPool::Despawn` finds where a node belongs.
 */
#include "foundation/tools/pool/smart_pool.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "foundation/data/tool_helper.h"

namespace plume::Brenmar::Tools {

Pool::Pool(Template source, int initialQuantity) : original(std::move(source)) {
    // Only room is set aside here; copies are made on demand by `Take` or ahead of time by
    // `Preload`.
    inactive.reserve(std::max(initialQuantity, 0));
}

Node& Pool::Spawn(Vec2 position, float rotation) {
    Node& instance = Take(scenes::Active());
    instance.SetCanvasPosition(position);
    instance.rotation = rotation;
    return instance.SetActive(true);
}

Node& Pool::Spawn(Node& parent) {
    Node& instance = Take(parent);
    instance.SetParent(parent);
    ToolHelper::SetDefaultTransform(instance);
    return instance;
}

void Pool::Despawn(Node& instance) {
    // A copy despawned twice is listed once; a second entry would let two spawns hand out the same
    // node.
    if (std::ranges::find(inactive, &instance, &Ref<Node>::Get) == inactive.end()) inactive.emplace_back(instance);
    instance.SetActive(false);
}

Node& Pool::Take(Node& parent) {
    // Parked copies belong to the tree and may have died there meanwhile, so dead or doomed
    // entries are dropped until a usable one turns up.
    while (!inactive.empty()) {
        Node* parked = inactive.back().Get();
        inactive.pop_back();
        if (parked != nullptr && !parked->IsDoomedInScene()) return *parked;
    }
    Node& copy = original.Instantiate(parent);
    // The first copies of a template named "Bun" are "Bun_00" and "Bun_01".
    copy.name = fmt::format("{}_{:02}", original.Name(), nextId++);
    // The pool's address has to stay put for this. It does, because `std::map` never moves its
    // elements.
    copy.Add<PoolIdentify>().pool = this;
    return copy;
}

void SmartPool::Init(const Template& source, int quantity) {
    // A name that already has a pool keeps it, along with its first template and quantity.
    if (source) pools.try_emplace(source.Name(), source, quantity);
}

void SmartPool::Preload(const Template& source, int quantity) {
    Init(source, quantity);
    std::vector<Ref<Node>> copies;
    // All copies are taken before the first is parked. Parking each at once would make the next
    // spawn return that same copy, and only one would exist in the end.
    for (int i = 0; i < quantity; ++i) copies.emplace_back(Spawn(source, {}, 0));
    for (const Ref<Node>& copy : copies) Despawn(*copy);
}

void SmartPool::PreloadResource(std::string_view folder, int quantity) {
    for (const std::string& address : Template::AddressesIn(folder)) Preload(Template(address), quantity);
}

void SmartPool::Despawn(Node& instance) {
    const PoolIdentify* identify = instance.Get<PoolIdentify>();
    if (identify == nullptr || !identify->pool) {
        instance.SetActive(false);
        return;
    }
    instance.SetParent(Container());
    identify->pool->Despawn(instance);
}

Pool& SmartPool::PoolOf(const Template& source) {
    // `Init` passes over an empty template, so without this check `at` could fail with a less
    // telling error.
    if (!source) throw std::invalid_argument("there is no template \"" + source.Name() + "\" to spawn");
    Init(source, DEFAULT_POOL_SIZE);
    return pools.at(source.Name());
}

}  // namespace plume::Brenmar::Tools
