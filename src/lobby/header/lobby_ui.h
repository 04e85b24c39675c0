#pragma once

#include "core/events/listening_component.h"

namespace reef {

class GameRedDot;
class Image;
class LobbyMenu;
class Text;

/// The lobby's header and buttons. It follows the player's record while it is enabled.
class LobbyUI final : public ListeningComponent {
public:
    static void Describe(Members<LobbyUI>& m);

    void OnBtnQuickStart();
    void OnBtnBack();
    void OnBtnHead();
    void OnBtnPack();
    void OnBtnMedal();
    void OnBtnMemberWeek();
    void OnBtnShare();
    void OnBtnGun();
    void OnBtnGold();
    void OnBtnLuckyWheel();
    void OnBtnConch();
    void OnBtnMenu();
    void OnBtnAuthentication();

    /// Whoever opens the movie popup sets this; without it the clip stops as soon as it starts.
    static inline bool hasPrepareVideo = false;

    Ref<Image> head;
    Ref<Text> textName, textVIP, textLevel, textGold, textConch;
    Ref<LobbyMenu> menu;
    bool isShowMenu = false;
    /// These belong to buttons that a template may leave out.
    ObjectRef luckyWheelTitle;
    Ref<GameRedDot> noticeMail, noticeCheckIn, noticeMenu, noticeActivity;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowHead();
    void ShowName();
    void ShowLevels();
    void ShowGold();
    void ShowConch();
    void ShowLuckyWheel();
    void OnMenuList();
    void OnMailArrived();
    void OnLoggedOut();
    void OnReconnected();
    void OnOrientation();
};

}  // namespace reef
