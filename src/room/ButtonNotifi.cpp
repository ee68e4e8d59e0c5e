/*
 * Starts the alert clip on enable; a click stops it, possibly mid-swing, so rotation and scale are
 * reset by hand.
 */
#include "src/room/ButtonNotifi.h"

#include "engine/anim/ClipAnimation.h"

namespace Tavorin::Entities {

void ButtonNotifi::OnEnable() {
    if (alertAnim) alertAnim->Play();
}

void ButtonNotifi::OnClicked() {
    if (alertAnim) alertAnim->Stop();
    if (!animated) return;
    animated->SetRotationZ(0);
    animated->SetScale(1);
}

}  // namespace Tavorin::Entities
