/*
 * Keeps builders for scenes and templates by name and runs them through the stage's `Build`. An
 * open scene is a child of the root, beside one persistent node that `Find` passes over and a
 * `Single` load spares. `Load` makes the new scene active, builds it, then either dooms the others
 * or gives the active place back, and announces the scene last.
 */
#include "engine/core/scenes.h"

#include <map>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/core/stage.h"

namespace plume {
namespace {

struct Catalogue {
    std::map<std::string, scenes::Builder, std::less<>> scenes;
    std::map<std::string, Template::Builder, std::less<>> templates;
};

struct OpenScenes {
    Ref<Node> persistent = scenes::Root().AddChild("Persistent").Stretch();
    Ref<Node> active;
};

bool IsOpen(const Ref<Node>& scene) {
    return scene && !scene->IsDoomed();
}

}  // namespace

namespace scenes {

void Register(std::string name, Builder builder) {
    Shared<Catalogue>().scenes[std::move(name)] = std::move(builder);
}

bool Exists(std::string_view name) {
    return Shared<Catalogue>().scenes.contains(name);
}

Node* Load(std::string_view name, Mode mode) {
    if (!Exists(name)) {
        log::Error("There is no scene \"{}\"", name);
        return nullptr;
    }
    // A `Ref`, since the builder may destroy that scene; it then reads empty or doomed, and
    // `IsOpen` turns it down.
    const Ref<Node> activeBefore = Shared<OpenScenes>().active;
    Node& scene = Root().AddChild(std::string(name)).Stretch();
    // Done before building, so that a builder asking for `Active` gets its own scene.
    SetActive(scene);
    try {
        TheStage().Build([&]() -> Node& {
            Shared<Catalogue>().scenes.find(name)->second(scene);
            return scene;
        });
    } catch (...) {
        log::EscapedException("the scene " + scene.name);
        // `Destroy` takes effect only at the end of the frame, so the half-built scene is switched
        // off first.
        scene.SetActive(false).Destroy();
        Shared<OpenScenes>().active = activeBefore;
        return nullptr;
    }
    if (mode == Mode::Single) {
        for (Node* other : Root().Children()) {
            if (other != &scene && other != &Persistent()) other->Destroy();
        }
    } else if (IsOpen(activeBefore)) {
        SetActive(*activeBefore);
    }
    OnLoaded().Emit(scene, mode);
    return &scene;
}

Signal<Node&, Mode>& OnLoaded() {
    return Shared<Signal<Node&, Mode>>();
}

void Unload(std::string_view name) {
    if (Node* scene = Find(name)) scene->Destroy();
}

Node* Find(std::string_view name) {
    // `Children` leaves out doomed nodes, so a scene just unloaded is no longer found, and its
    // name can be loaded anew in the same frame.
    for (Node* scene : Root().Children()) {
        if (scene->name == name && scene != &Persistent()) return scene;
    }
    return nullptr;
}

void SetActive(Node& scene) {
    Shared<OpenScenes>().active = scene;
}

Node& Active() {
    // A scene stays the active one until it is really gone, so what it opens on its way out goes with it.
    const Ref<Node>& active = Shared<OpenScenes>().active;
    // The fallback has a child to return, as creating `OpenScenes` adds the persistent node to the
    // root.
    return active ? *active : *Root().StoredChildren().back();
}

Node& Persistent() {
    return *Shared<OpenScenes>().persistent;
}

Node& Root() {
    return TheStage().Root();
}

}  // namespace scenes

void Template::Register(std::string address, Builder builder) {
    Shared<Catalogue>().templates[std::move(address)] = std::move(builder);
}

std::vector<std::string> Template::AddressesIn(std::string_view folder) {
    // The slash keeps folder "ui" from matching "uikit/button".
    const std::string prefix = std::string(folder) + "/";
    std::vector<std::string> addresses;
    for (const auto& [address, builder] : Shared<Catalogue>().templates) {
        if (address.starts_with(prefix)) addresses.push_back(address);
    }
    return addresses;
}

Template::operator bool() const {
    return builder_ || Shared<Catalogue>().templates.contains(name_);
}

Node& Template::Instantiate(Node& parent) const {
    if (!*this) throw std::invalid_argument("there is no template \"" + name_ + "\"");
    // A template's own builder goes before one registered under its name.
    const Builder& builder = builder_ ? builder_ : Shared<Catalogue>().templates.at(name_);
    return TheStage().Build([&]() -> Node& { return builder(parent); });
}

Node& Wake(Node& top) {
    return TheStage().Build([&]() -> Node& { return top; });
}

}  // namespace plume
