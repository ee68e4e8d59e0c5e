#pragma once
// The badge on the decor button: up while some decor item is for sale at the player's level.
#include "src/core/Node.h"

namespace Tavorin::Entities {
class DecorItem;
class RoomView;
}  // namespace Tavorin::Entities

namespace Tavorin::Screens::Elements {

class ShopNotification : public Node {
public:
    // Set with the scene.
    Node* noti = nullptr;
    Entities::RoomView* roomView = nullptr;

    void Check(Entities::DecorItem* item);

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

}  // namespace Tavorin::Screens::Elements
