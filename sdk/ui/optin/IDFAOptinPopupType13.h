#pragma once
// Popup type 18 (IDFAOptinPopupType13): a top picture and a more-information toggle on the no button
// (IDFAOptinTopPicturePopup.h). Its pictures: WarningIcon with "warning_icon", else GamesIcon with
// "games_icon", else CatIcon. Main thread.

#include "sdk/ui/optin/IDFAOptinTopPicturePopup.h"

namespace veko {

class IDFAOptinPopupType13 : public IDFAOptinTopPicturePopup {
public:
    static IDFAOptinPopupType13* Build(engine::RectTransform& parent);

    engine::Image* CatIcon = nullptr;
    engine::Image* WarningIcon = nullptr;
    engine::Image* GamesIcon = nullptr;

protected:
    Pictures TopPictures() const override { return {WarningIcon, GamesIcon, CatIcon}; }
};

}  // namespace veko
