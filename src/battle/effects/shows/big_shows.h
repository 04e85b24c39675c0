#pragma once

#include "engine/scene/component.h"

namespace reef {

class Image;
class ShowEffectNumber;
class Text;

/// The panel that counts a large win up. Its credit and box are the catalogue's business.
class GameEffectBigwin final : public Component {
public:
    static void Describe(Members<GameEffectBigwin>& m);

    /// Clears the plates away from behind an amount that is too long for them.
    void Init();

    Ref<Text> text;
    Ref<ShowEffectNumber> showEffectNumber;
    std::vector<ObjectRef> backgroundPanels;
    int64_t gain = 600000, cur_num = 0;
    float durTime = 2;
    int evtId = 0, boxId = 0;

private:
    void OnStart() override;
    void Update() override;
    void Show(int64_t amount);

    int64_t tailLenth = 1;
    float timer = 0;
    int frameCount = 0;
    bool changeOver = false;
};

/// A blinking warning. Its object's pivot is the top right corner of the screen.
class GameEffectBossComing final : public Component {
public:
    static void Describe(Members<GameEffectBossComing>& m);

    Ref<Image> img;

private:
    void OnStart() override;
};

/// The white flash of an explosion.
class GameEffectExplodeFlash final : public Component {
public:
    static void Describe(Members<GameEffectExplodeFlash>& m);

    Vec2 pt{0};

private:
    void OnStart() override;
};

}  // namespace reef
