#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/node.h"

namespace plume {

/// The tree of everything that exists, and the passes that a frame makes over it. Game code has no need of it;
/// `scenes.h` is its way in.
class Stage {
public:
    /// The components below a node at one moment, safe to walk while they change the tree. Its storage is reused.
    class ComponentList {
    public:
        ComponentList(const Node& top, Search search);
        ComponentList(const ComponentList&) = delete;
        ComponentList& operator=(const ComponentList&) = delete;
        ~ComponentList();

        auto begin() const { return components_.begin(); }
        auto end() const { return components_.end(); }

    private:
        std::vector<Component*> components_;
    };

    Stage();

    /// As large as the screen, in canvas pixels.
    Node& Root() { return root_; }

    /// Runs `build`, and then wakes what it made.
    Node& Build(const std::function<Node&()>& build);
    bool IsBuilding() const { return buildDepth_ > 0; }

    void WakeSoon(Component& component) { unwoken_.emplace_back(component); }
    void List(Component& component);
    void Doom(Node& node) { doomedNodes_.emplace_back(node); }
    void Doom(Component& component) { doomedComponents_.emplace_back(component); }

    /// Wakes and starts every component that is ready for it.
    void StartNewcomers();
    void Update();
    void LateUpdate();
    void DestroyDoomed();

    void TellPause(bool paused);
    void TellFocus(bool focused);
    void TellQuit();

private:
    void TellEveryone(const std::function<void(Component&)>& tell);

    Node root_{"Root"};
    std::vector<Ref<Component>> unwoken_;
    std::vector<Ref<Component>> unstarted_;
    std::vector<Ref<Component>> updating_;
    std::vector<Ref<Node>> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::vector<Component*>> spareLists_;
    int buildDepth_ = 0;
};

Stage& TheStage();

}  // namespace plume
