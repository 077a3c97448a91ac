#pragma once
// Fills the fixed labels of a scene with their translated texts when the scene starts, so authored labels can
// name translation keys.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"

namespace content {

class SceneTexts : public engine::Component {
public:
    std::vector<std::pair<engine::Ref<engine::ui::TextLabel>, std::string>> labels;  // label, translation key

    void Start() override;
};

}  // namespace content
