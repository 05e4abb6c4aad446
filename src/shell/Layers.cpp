#include "shell/Layers.h"

namespace boutique {

void MainLayer::addUINode(NodePtr view) {
    if (view) setUINode(&add(std::move(view)));
}

}  // namespace boutique
