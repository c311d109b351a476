/*
 * Formats a float on the stack, where even the longest finite value, 43 characters with sign,
 * fits, and shows it.
 */
#include "game/debug/DebugUI.h"

#include <cstdio>

namespace Gameplay {

void DebugUI::ChangeErrorText(float newError) {
    engine::Text* text = errorText.Get();
    if (text == nullptr)
        return;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(newError));
    text->SetText(buffer);
}

}  // namespace Gameplay
