#pragma once

#include <string>
#include <vector>

#include "ui/windows/window_base.h"

namespace reef {

class BagItem;
class Json;
class Button;
class Image;
class ScrollRect;
class Text;
struct BagItemInfo;
struct MsgBagItemBuy;

/// The bag: a grid of the player's items, the chosen one in detail, and up to two buttons that act on it as its
/// action keys say.
class UserBag final : public WindowBase {
public:
    static void Describe(Members<UserBag>& m);

    void ClickBagItem(const Args& args);
    void OnBagItemBuy(const Args& args);
    void OnBagItemChange();
    void OnBtnLeft() { OnBtnClick(_action1); }
    void OnBtnRight() { OnBtnClick(_action2); }
    /// Acts on the chosen item as the key says.
    void OnBtnClick(const std::string& key);

    /// How long until `expires` (Unix seconds) in the largest whole unit; empty once it has passed.
    static std::string GetOverDueTime(int64_t expires);

    std::vector<Ref<BagItem>> itemList;
    Ref<ScrollRect> scrollRect;
    Ref<Text> _itemName, _itemDes, _labBtnLeft, _labBtnRight;
    Ref<Image> _itemFrame, _itemIcon;
    Ref<Button> _btnLeft, _btnRight;
    ObjectRef emptyBag, detail;
    int _curSelectItemId = 0;
    /// The count when the item was chosen; the ten-piece rules go by it.
    int _curSelectItemNum = 0;
    std::string _action1, _action2;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void InitScrollView();
    void ShowButtons(const BagItemInfo& entry);
    void SetButtonText(Button& button, Text& label, const std::string& key);
    void OnItemBought(const MsgBagItemBuy& msg);
    void OnFragmentOpened(const Json& message);

    /// The dialog of the chosen item, from the bag's bundle.
    template <class Dialog>
    void OpenDialog(std::string_view name);
    void Confirm(const std::string& text, void (*order)(int itemId));
    void ResolveCrystal();
    void ComboArtifact();
    void DownloadThen(const std::string& group, Callback<void(bool)> finish, bool closeFirst);
    void OpenTreasureMap();
};

}  // namespace reef
