/*
 * Runs the base activation first, then resets the main bottle and frees each trait bottle.
 */
#include "src/lab/CreatorPart.h"

#include "src/lab/Bottle.h"
#include "src/lab/MainBottle.h"

namespace Tavorin::Entities {

void CreatorPart::Activate() {
    Node::Activate();
    if (mainBottle) mainBottle->ResetBottle();
    for (Bottle* bottle : bottles) bottle->canSelect = true;
}

}  // namespace Tavorin::Entities
