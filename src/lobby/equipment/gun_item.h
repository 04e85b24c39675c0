#pragma once

#include "core/events/listening_component.h"

namespace reef {

class Image;

/// One skin in the change-gun tab's list: its picture, a lock until it is owned, a mark while it is worn.
class GunItem final : public ListeningComponent {
public:
    static void Describe(Members<GunItem>& m);

    void SetItemData(int skinId);

    Ref<Image> icon, selectLight, lock, equipment;
    int gunId = 0;

private:
    void OnEnable() override;
    void ShowWorn();
};

}  // namespace reef
