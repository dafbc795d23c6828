/*
 * Decides at the start whether the button shows, keeps its dot in step with the book's waiting
 * rewards, and opens the book on a click.
 */
#include "restaurant/collection/collection_manager.h"

#include "foundation/data/data_controller.h"
#include "restaurant/collection/collection_book.h"
#include "restaurant/collection/collection_panel_controller.h"

namespace plume {
namespace {

/// The button comes as soon as this level's orders are served.
constexpr int kUnlockLevel = 4;

}  // namespace

void CollectionManager::OnStart() {
    // Above level 4 the dot is brought up to date. At level 4 the button hides while orders
    // remain; with none left it stays, its dot as it was.
    if (Data().Level() > kUnlockLevel) {
        OnSetActiveNotification();
    } else if (Data().Level() < kUnlockLevel || !Data().GetGameData().CurrentTasks.empty()) {
        node().SetActive(false);
    }
}

void CollectionManager::OnSetActiveNotification() const {
    SetActiveNotification(Shared<CollectionBook>().Mark());
}

void CollectionManager::SetActiveNotification(bool active) const {
    goNotification->SetActive(active && Data().Level() >= kUnlockLevel);
}

void CollectionManager::OnClickOpenCollection() const {
    collectionPanelPrefab->Spawn();
}

}  // namespace plume
