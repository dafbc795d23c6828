/*
 * Runs a component's life in passes over lists of `Ref`s: newcomers are created, switched on and
 * started, running ones are updated, and doomed ones are shut down before they are destroyed.
 * Callbacks may add or doom objects in the middle of a pass, so the loops work by index or on
 * lists moved aside, and check each `Ref` before use. `Build` holds back waking until a whole
 * subtree stands.
 */
#include "engine/core/stage.h"

#include "engine/core/log.h"
#include "engine/core/shared.h"

namespace plume {

Stage::ComponentList::ComponentList(const Node& top, Search search) {
    // Takes over the storage of an earlier list if one is free. Lists that are alive at the same
    // time, as in nested walks, therefore each have their own.
    auto& spare = TheStage().spareLists_;
    if (!spare.empty()) {
        components_ = std::move(spare.back());
        spare.pop_back();
    }
    top.CollectComponents(search, components_);
}

Stage::ComponentList::~ComponentList() {
    // Clearing keeps the capacity, which is what makes the storage worth handing back.
    components_.clear();
    TheStage().spareLists_.push_back(std::move(components_));
}

Stage::Stage() {
    root_.size = {1080, 1920};
}

Node& Stage::Build(const std::function<Node&()>& build) {
    struct Depth {
        explicit Depth(int& counter) : depth(++counter) {}
        ~Depth() { --depth; }
        int& depth;
    };
    Node* built = nullptr;
    {
        // The destructor lowers the depth even if `build` throws; otherwise nothing built later
        // would ever be woken here.
        const Depth building(buildDepth_);
        built = &build();
    }
    // Only the outermost build wakes its result. With one build inside another, the inner one ends
    // at depth 1 and leaves its node asleep, and the outer one ends at 0.
    if (!IsBuilding()) built->Wake();
    return *built;
}

void Stage::List(Component& component) {
    if (!component.isStarted_) unstarted_.emplace_back(component);
    // `isListed_` keeps a component from entering `updating_` twice, and so from being updated
    // twice a frame.
    if ((component.wantsUpdate_ || component.wantsLateUpdate_) && !std::exchange(component.isListed_, true)) {
        updating_.emplace_back(component);
    }
}

// The passes below go by index, since the lists grow while they are walked.
// NOLINTBEGIN(modernize-loop-convert)

void Stage::StartNewcomers() {
    // Repeats until both lists are empty, because waking and starting may bring in more
    // components.
    while (!unwoken_.empty() || !unstarted_.empty()) {
        for (size_t i = 0; i < unwoken_.size(); ++i) {
            if (unwoken_[i]) unwoken_[i]->Create();
        }
        // Fixed after the creating loop, so only components that have had their `Create` are
        // switched on. Those added during `SyncRunning` stay in the list for the next round.
        const size_t created = unwoken_.size();
        for (size_t i = 0; i < created; ++i) {
            if (unwoken_[i]) unwoken_[i]->SyncRunning();
        }
        unwoken_.erase(unwoken_.begin(), unwoken_.begin() + static_cast<ptrdiff_t>(created));

        for (size_t i = 0; i < unstarted_.size(); ++i) {
            Component* component = unstarted_[i].Get();
            // The order matters: `isStarted_` is set only for a component that is running. One
            // that is not running drops out of the list and has to be listed again to start.
            // Duplicates are caught here too.
            if (component == nullptr || !component->isRunning_ || std::exchange(component->isStarted_, true)) continue;
            Contained(component->node_->name, [component] { component->OnStart(); });
        }
        unstarted_.clear();
    }
}

void Stage::Update() {
    for (size_t i = 0; i < updating_.size(); ++i) {
        Component* component = updating_[i].Get();
        // A component listed during this pass is reached by the loop but has not started yet, so
        // it is skipped.
        if (component == nullptr || !component->wantsUpdate_ || !component->isRunning_ || !component->isStarted_) {
            continue;
        }
        Contained(component->node_->name, [component] { component->OnUpdate(); });
    }
}

void Stage::LateUpdate() {
    // Goes from the last listed to the first, so components listed meanwhile are not visited in
    // this pass.
    for (size_t i = updating_.size(); i-- > 0;) {
        Component* component = updating_[i].Get();
        if (component == nullptr || !component->wantsLateUpdate_ || !component->isRunning_) continue;
        Contained(component->node_->name, [component] { component->OnLateUpdate(); });
    }
}

void Stage::DestroyDoomed() {
    // Shutting down or detaching may doom more, which the next round takes.
    while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
        // Everything doomed says goodbye before any of it goes, so that the goodbyes can still reach each other.
        for (size_t i = 0; i < doomedNodes_.size(); ++i) {
            if (!doomedNodes_[i]) continue;
            for (Component* component : ComponentList(*doomedNodes_[i], Search::All)) component->Shutdown();
        }
        for (const Ref<Node>& node : std::exchange(doomedNodes_, {})) {
            // A node may already have gone along with a doomed ancestor, which leaves its `Ref`
            // empty.
            if (node) node->Detach();
        }
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            if (!component) continue;
            component->Shutdown();
            const Component* doomed = component.Get();
            // Erasing the node's owning pointer destroys the component.
            std::erase_if(doomed->node_->components_, [doomed](const auto& own) { return own.get() == doomed; });
        }
    }
    std::erase_if(updating_, [](const Ref<Component>& component) {
        if (!component) return true;
        // A component that has stopped running leaves the list and loses its mark, so that `List`
        // can add it again later.
        component->isListed_ = component->isRunning_ && (component->wantsUpdate_ || component->wantsLateUpdate_);
        return !component->isListed_;
    });
}

// NOLINTEND(modernize-loop-convert)

void Stage::TellEveryone(const std::function<void(Component&)>& tell) {
    for (Component* component : ComponentList(root_, Search::ActiveOnly)) {
        // Components that have not been created yet are not told.
        if (component->isCreated_) Contained(component->node_->name, [&] { tell(*component); });
    }
}

void Stage::TellPause(bool paused) {
    TellEveryone([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Stage::TellFocus(bool focused) {
    TellEveryone([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Stage::TellQuit() {
    TellEveryone([](Component& component) { component.OnApplicationQuit(); });
}

Stage& TheStage() {
    return Shared<Stage>();
}

}  // namespace plume
