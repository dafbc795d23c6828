#pragma once

#include "engine/core/node.h"

namespace plume {

class CollectionPanelController;

/// The button that opens the collection book, with a dot while a reward waits in it.
class CollectionManager : public Component {
public:
    /// Adds the button to `parent`, and the closed book to `scene`.
    static CollectionManager& Build(Node& parent, Node& scene, Vec2 size);

    Ref<CollectionPanelController> collectionPanelPrefab;
    Ref<Node> goNotification;

    void OnSetActiveNotification() const;
    void SetActiveNotification(bool active) const;
    void OnClickOpenCollection() const;

private:
    void OnStart() override;
};

}  // namespace plume
