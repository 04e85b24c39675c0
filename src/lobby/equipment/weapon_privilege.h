#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "player/records/growth.h"

namespace reef {

class Text;

/// In the forge tab: what the cannon's multiple has unlocked and what is still locked, one highlighted line running
/// while the list is folded, and the cannon gift while it is offered.
class WeaponPrivilege final : public Component {
public:
    static void Describe(Members<WeaponPrivilege>& m);

    void Refresh();
    void OnBtnMore();
    void OnBtnPromotion();

    ObjectRef btnMore, scrollView, content, arrow, btnPromotion;
    Ref<Text> loopText, countdown;
    int loopIndex = 0;
    bool refreshed = false;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnPrivilege(const Args& args);
    void OnGiftBought();
    void ShowPromotion();
    void OnTick();
    void AddLine(const std::string& text, std::string_view sprite, bool unlocked);
    void SetPanelVisible(bool visible);
    void SetLoopText();
    void StartLoop();
    void StopLoop();
    void Loop();

    std::optional<MsgWeaponPrivilege> msg;
};

}  // namespace reef
