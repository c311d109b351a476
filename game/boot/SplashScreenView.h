#pragma once
// The boot scene's loading bar: a filled image that grows from empty to full over 1.7 s, starting 0.5 s
// after it is enabled; SetFull() ends the growth and fills it at once.

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

class SplashScreenView : public engine::Component {
public:
    static constexpr float kFillDelaySeconds = 0.5f;
    static constexpr float kFillSeconds = 1.7f;

    engine::Image* loadingBar = nullptr;  // scene data

    void OnEnable() override;
    void SetFull();
};
