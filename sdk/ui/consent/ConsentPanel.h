#pragma once
// Base of the consent panels that show stored texts: the first time the panel shows, its labels are set
// from the texts under "Veko.GDPR" (ConsentTexts.h); a failure is logged (Log::Exception, tagged
// "SetUpTexts") and the labels set so far keep their text. A panel that sets its texts on every showing
// calls SetUpTexts itself.
// Main thread.

#include "sdk/core/VekoComponent.h"
#include "sdk/ui/consent/ConsentTexts.h"

namespace veko {

class ConsentPanel : public VekoComponent {
public:
    void OnEnable() override;

protected:
    // Sets the labels; texts is null when none are stored. May throw.
    virtual void ApplyTexts(const Localization* texts) = 0;
    // After a failure of ReadStored or ApplyTexts.
    virtual void OnTextsFailed() {}
    void SetUpTexts();

    bool textsSetUp_ = false;
};

}  // namespace veko
