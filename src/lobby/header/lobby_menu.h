#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace reef {

class Animator;
class Button;
class GameRedDot;
class Image;

/// The lobby's slide-out menu. The server chooses its entries.
class LobbyMenu final : public Component {
public:
    static void Describe(Members<LobbyMenu>& m);

    /// Dresses the buttons as `menuLists` says.
    void InitList();
    /// An unknown entry leaves the button as it is.
    void SetMenu(Button& button, std::string_view entry);
    void SetNotice(GameRedDot& badge, std::string_view entry);
    void OnClickButton(int slot);
    void ShowMenu(bool open);

    /// Opens the platform's help desk.
    static void ShowHelp();
    static void ShowMedalShop();

    /// The entries of the last "menu_list" reply, such as "btn_notice".
    static inline std::vector<std::string> menuLists;

    Ref<Image> board;
    /// Its parameter "aniType" is the number of entries to show.
    Ref<Animator> ani;
    std::vector<Ref<Button>> menus;
    int menuCount = 0;
};

}  // namespace reef
