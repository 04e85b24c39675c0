#pragma once

#include "core/events/listening_component.h"

namespace reef {

class Image;
class Text;
struct BagItemInfo;

/// One cell of the bag's grid. Every cell follows the selection by itself.
class BagItem final : public ListeningComponent {
public:
    static void Describe(Members<BagItem>& m);

    void SetItemData(const BagItemInfo& info);
    void OnBtnItem();

    /// The fury item's icon, which rises with VIP and the fury wing.
    static std::string FuryIcon();

    Ref<Image> frame, icon, selectLight, buy_tip;
    Ref<Text> num;
    int itemId = 0;

private:
    void OnEnable() override;
    void OnClickBagItem(const Args& args);
};

}  // namespace reef
