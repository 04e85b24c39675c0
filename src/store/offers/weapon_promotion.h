#pragma once

#include <string>
#include <vector>

#include "player/records/growth.h"
#include "ui/windows/window_base.h"

namespace reef {

class ActivityTipsPointer;
class Image;
class Text;

/// The cannon privilege gift: a discounted package beside the forge, on sale until its countdown ends.
class WeaponPromotion final : public WindowBase {
public:
    static void Describe(Members<WeaponPromotion>& m);

    /// Fills the window from the privilege record; its countdown starts again from the record's value.
    void SetData(const MsgWeaponPrivilege& record);
    void OnBtnBuy();

    Ref<Text> value, time, price;
    std::vector<Ref<Image>> icons;
    std::vector<Ref<Text>> counts;
    /// One for each item slot.
    std::vector<Ref<ActivityTipsPointer>> pointer;
    int seconds = 0;  ///< left on the countdown
    int nPrice = 0;   ///< in conches
    std::string prodId;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Tick();
    void ShowTime();
    void OnGiftBought();
};

}  // namespace reef
