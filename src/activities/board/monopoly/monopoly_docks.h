#pragma once

#include "activities/board/drop_flight.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace reef {

class Image;
class Text;

/// On the lobby's button of the board game.
class MonopolyLobbyBtn final : public Component {
public:
    static void Describe(Members<MonopolyLobbyBtn>& m);

    void OnBtnMonopolyLobby();

    bool isActivityOver = false;

private:
    void OnStart() override;
    void Update() override;
};

/// On the battle's button: the bar towards the next die, and the dice held.
class MonopolyDock final : public Component {
public:
    static void Describe(Members<MonopolyDock>& m);

    void OnBtnMonopoly();
    /// Flashes the button as dice arrive.
    void SetOnPositionEffect();

    /// What a flying die does as it lands: the live button's flash.
    static inline Callback<void()> itemDrop;

    Ref<Image> slider;
    Ref<Text> leftSpin, percent;
    ObjectRef DropEffect;
    bool isActivityOver = false;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;
    void RefreshBar();
    void OnInfo(const Args& args);
};

/// Dice flying from a caught fish to the button, one after another. They reach the wallet as the last lands.
class MonopolyItem final : public DropFlock {
public:
    static void Describe(Members<MonopolyItem>& m);

    void Init(int creditId, ObjectRef target, int count, int fish);
};

}  // namespace reef
