#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "player/records/cannon_gifts.h"
#include "ui/windows/window_base.h"

namespace reef {

class Button;
class Image;
class Text;

/// One cannon gift box among the shop's offers, until its time is up; a press opens its purchase window.
class CannonGiftItem final : public Component {
public:
    static void Describe(Members<CannonGiftItem>& m);

    void SetData(const MsgCannonGiftList::Product& offer);
    void OnBtnItem();

    Ref<Text> title, time_;
    Ref<Image> icon;
    Ref<Text> oldPrice, price;
    MsgCannonGiftList::Product data;

private:
    void CheckEnd();
};

/// Flies the icons of a bought box's reward view to the bag's corner, then takes the view away.
class CannonGiftCollect final : public Component {
public:
    static void Describe(Members<CannonGiftCollect>& m);

    /// The first `count` cells fly; a view with fewer cells flies those it has.
    void Play(int count);

private:
    Routine Collect(int count);
};

/// Opens boxes of the bag, from one to as many as are owned.
class CannonGiftOpen final : public WindowBase {
public:
    static void Describe(Members<CannonGiftOpen>& m);

    /// The bag's id of the box.
    void SetData(int id);

    void OnBtnOk();
    void OnBtnCancel();
    void OnBtnAdd() { Change(+1); }
    void OnBtnSub() { Change(-1); }
    void OnBtnAdd10() { Change(+10); }
    void OnBtnSub10() { Change(-10); }

    Ref<Text> count, owned, itemName;
    Ref<Image> icon;
    Ref<Button> btnOk;
    int itemId = 0, curCount = 1, maxCount = 0;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Change(int step);
    void Report(int eventId) const;
    void Show();
    void OnOpened() { Destroy(Object()); }
};

}  // namespace reef
