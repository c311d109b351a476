#pragma once
// Popup type 18 (IDFAOptinPopupType13): a top picture and a more-information toggle on the no button.
//
//   Refresh()        both buttons shown, the texts, and one picture: WarningIcon with "warning_icon", else
//                    GamesIcon with "games_icon", else CatIcon
//   OnClickedYes()   IDFAOptinUI::OnClickedYes(true) (the popup stays up for the real prompt)
//   OnClickedNo()    without "more_info_transition": IDFAOptinUI::OnClickedNo. With it: the first no shows
//   the
//                    extra's text with "Back" on the no button and the yes button hidden; the next no goes
//                    back (only going back clears the flag, a refresh does not)
// Main thread.

#include "sdk/ui/optin/IDFAOptinPopupBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace veko {

class IDFAOptinPopupType13 : public IDFAOptinPopupBase {
public:
    static IDFAOptinPopupType13* Build(engine::RectTransform& parent);

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* OptionNoText = nullptr;
    engine::Text* OptionYesText = nullptr;
    engine::Button* OptionYesButton = nullptr;
    engine::Button* OptionNoButton = nullptr;
    engine::Image* CatIcon = nullptr;
    engine::Image* WarningIcon = nullptr;
    engine::Image* GamesIcon = nullptr;

    void Refresh() override;
    void OnClickedYes();
    void OnClickedNo();

    bool MoreInfoTransitioned() const { return moreInfoTransitioned_; }

private:
    bool moreInfoTransitioned_ = false;
};

}  // namespace veko
