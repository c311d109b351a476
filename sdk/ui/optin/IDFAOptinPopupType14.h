#pragma once
// Popup type 19 (IDFAOptinPopupType14): a top picture and a more-information toggle on the no button
// (IDFAOptinTopPicturePopup.h). Its pictures: WarningImage with "warning_icon", else OldImage with
// "games_icon", else DefaultTopImage. After a refresh the title passes through TranslateText once more, so an
// authored title gets the game name too. Main thread.

#include "sdk/ui/optin/IDFAOptinTopPicturePopup.h"

namespace veko {

class IDFAOptinPopupType14 : public IDFAOptinTopPicturePopup {
public:
    static IDFAOptinPopupType14* Build(engine::RectTransform& parent);

    engine::Image* DefaultTopImage = nullptr;
    engine::Image* WarningImage = nullptr;
    engine::Image* OldImage = nullptr;

protected:
    Pictures TopPictures() const override { return {WarningImage, OldImage, DefaultTopImage}; }
    void AfterRefresh() override;
};

}  // namespace veko
