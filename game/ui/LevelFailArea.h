#pragma once
// The failure area of the results panel (a scene component): one text of failTexts per failure, in turn.
//
//   Activate()     failText = failTexts[CurrentTextIndex() modulo their count], the index + 1, then shows
//                  its object: with three texts the fourth failure shows the first again. With no texts the
//                  text is left as it is
//   Deactivate()   hides its object
//
// The index starts at 0 and lives as long as the component. Scene data: failTexts, failText.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace UI {

class LevelFailArea : public engine::Component {
public:
    std::vector<std::string> failTexts;
    engine::Ref<engine::Text> failText;

    int CurrentTextIndex() const { return currentTextIndex_; }

    void Activate();
    void Deactivate();

private:
    int currentTextIndex_ = 0;
};

}  // namespace UI
