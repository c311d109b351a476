#pragma once
// What popup types 18 and 19 (IDFAOptinPopupType13 and IDFAOptinPopupType14) share: a top picture chosen by
// the extras, a title and description, yes, and a no button that can first show more information.
//
//   Refresh()        both buttons shown, the texts, and one picture: the warning picture with "warning_icon",
//                    else the games picture with "games_icon", else the default picture; then AfterRefresh
//   OnClickedYes()   IDFAOptinUI::OnClickedYes(true) (the popup stays up for the real prompt)
//   OnClickedNo()    without "more_info_transition": IDFAOptinUI::OnClickedNo. With it: the first no shows
//   the
//                    extra's text with "Back" on the no button and the yes button hidden; the next no goes
//                    back (only going back clears the flag, a refresh does not)
//
// A variant builds its card and pictures, then BuildTextsAndButtons; it names its pictures through
// TopPictures. Main thread.

#include "sdk/ui/optin/IDFAOptinPopupBase.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace veko {

class IDFAOptinTopPicturePopup : public IDFAOptinPopupBase {
public:
    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* OptionNoText = nullptr;
    engine::Text* OptionYesText = nullptr;
    engine::Button* OptionYesButton = nullptr;
    engine::Button* OptionNoButton = nullptr;

    void Refresh() override;
    void OnClickedYes();
    void OnClickedNo();

    bool MoreInfoTransitioned() const { return moreInfoTransitioned_; }

protected:
    struct Pictures {
        engine::Image* warning = nullptr;
        engine::Image* games = nullptr;
        engine::Image* fallback = nullptr;
    };

    virtual Pictures TopPictures() const = 0;
    virtual void AfterRefresh() {}

    // One of the top pictures, all in the same place.
    static engine::Image* TopPicture(engine::RectTransform& panel, const char* name, const char* icon);
    // The title, description and both buttons on the card's panel, the buttons wired to this popup.
    void BuildTextsAndButtons(engine::RectTransform& panel);

private:
    bool moreInfoTransitioned_ = false;
};

}  // namespace veko
