#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace plume {

/// Scenes by name. Each is one node under the root, as large as the screen.
namespace scenes {

using Builder = std::function<void(Node& scene)>;
enum class Mode { Single, Additive };

void Register(std::string name, Builder builder);
bool Exists(std::string_view name);

/// Builds and wakes a scene; null, and a line in the log, when it is unknown or its builder throws. `Single` unloads
/// the others and makes it the active one. While it wakes, a scene counts as the active one.
Node* Load(std::string_view name, Mode mode = Mode::Single);
/// Raised for every scene that `Load` has built and woken.
Signal<Node&, Mode>& OnLoaded();
/// The scene goes at the end of the frame.
void Unload(std::string_view name);
/// A loaded scene, or null.
Node* Find(std::string_view name);

void SetActive(Node& scene);
/// The scene that new top-level objects go into; `Persistent()` when none is loaded.
Node& Active();
inline const std::string& ActiveName() {
    return Active().name;
}
/// The parent of whatever outlives the scenes.
Node& Persistent();
/// The parent of all scenes; its size is the screen's, in canvas pixels.
Node& Root();

}  // namespace scenes

/// A recipe for a subtree: a function that builds it, or the address under which the app has registered one.
class Template {
public:
    using Builder = std::function<Node&(Node& parent)>;

    Template() = default;
    explicit Template(std::string address) : name_(std::move(address)) {}
    Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    static void Register(std::string address, Builder builder);
    static std::vector<std::string> AddressesIn(std::string_view folder);

    const std::string& Name() const { return name_; }
    /// Whether there is anything to build.
    explicit operator bool() const;

    /// Builds a copy under `parent`, or at the top of the active scene, and wakes it. Throws for an unknown address.
    Node& Instantiate(Node& parent) const;
    Node& Instantiate() const { return Instantiate(scenes::Active()); }

private:
    std::string name_;
    Builder builder_;
};

/// Wakes what was just added below `top`, for code that goes on to use it in the same breath.
Node& Wake(Node& top);

/// The first `T` in any scene, or null. It walks the whole tree: keep a `Ref` instead of asking every frame.
template <class T>
T* FindByType(Search search = Search::ActiveOnly) {
    return scenes::Root().GetInChildren<T>(search);
}

template <class T>
std::vector<T*> FindAllByType(Search search = Search::ActiveOnly) {
    return scenes::Root().GetAllInChildren<T>(search);
}

}  // namespace plume
