#pragma once
// The base of every screen. ApplicationManager calls Subscribe once for each screen of its list
// during start-up, visible or not, so a hidden screen still hears the events that show it.
#include "src/core/Node.h"

namespace Tavorin::Screens {

class Screen : public Node {
public:
    // Adds the screen's hub handlers; a screen that adds any removes them in OnDestroy.
    virtual void Subscribe() {}
};

}  // namespace Tavorin::Screens
