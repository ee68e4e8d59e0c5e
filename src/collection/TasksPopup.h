#pragma once
// The list of tasks, opened from the room: every task as a row with its progress, and a claim
// button on each row whose goal is reached and whose reward is still waiting.
#include <functional>
#include <vector>

#include "src/core/Node.h"

namespace Tavorin::Screens {

namespace Elements {
class Task;
}

class TasksPopup : public Node {
public:
    // Set with the scene: makes row `index` (the tasks load after the scene is built, so the rows
    // are made when the list first opens) and gives its claim button.
    std::function<Elements::Task*(int index, Node*& claimButton)> makeRow;

    void OnEnable() override;
    void Claim(int index);
    void OnCloseButtonClicked();

private:
    void Refresh();

    std::vector<Elements::Task*> rows_;
    std::vector<Node*> claimButtons_;
};

}  // namespace Tavorin::Screens
