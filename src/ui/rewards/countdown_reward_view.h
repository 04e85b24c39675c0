#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "ui/rewards/gift_item.h"

namespace reef {

class Animator;
class GameRewardItem;
class Image;
class Text;

/// What the reward popups share: up to ten cells, a countdown that closes the popup by itself, the items' flight to the
/// own seat in a battle, and the next page when it closes. The kinds differ in what they show beside the cells and in
/// how they open the next page.
class CountdownRewardView : public Component {
public:
    static constexpr size_t kMostItems = 10;

    static void Describe(Members<CountdownRewardView>& m);

    void OnBtnClose();

    Ref<Text> timeText;
    /// Its children "1" to "10" are the cells.
    Ref<Image> bg;
    /// Plays "reward_<number of cells>", and "leave" when the countdown has ended.
    Ref<Animator> ani;
    int countTime = 5;
    /// How long the items fly.
    float recoveryTime = 0.7f;
    /// The line beside the cells and its text.
    ObjectRef artifactImg;
    Ref<Text> artifactAdd;
    /// Shown from the countdown's first tick.
    ObjectRef mask;

protected:
    /// `lobbyEndsMagic`: closing it in the lobby also ends the magic draw's result.
    explicit CountdownRewardView(bool lobbyEndsMagic) : lobbyEndsMagic(lobbyEndsMagic) {}

    /// Fills the first cells and keeps the rest for the next page; `each` follows each filled cell. With nothing to
    /// show, the popup goes without a countdown.
    void ShowCells(const std::vector<MsgGiftItem>& items, bool isNormalItem,
                   const std::function<void(const MsgGiftItem&)>& each = {});
    /// Opens a popup of the same kind for what did not fit.
    virtual void ShowNextPage(const std::vector<MsgGiftItem>& items) = 0;

    void OnStart() override;
    void OnDestroy() override;

private:
    void CountDown();
    /// `fly`: the cells fly to the seat, which only a popup that stays for the flight shows.
    void RecoverItems(bool fly);

    const bool lobbyEndsMagic;
    std::vector<Ref<GameRewardItem>> itemList;
    std::vector<MsgGiftItem> giftItemTmp;  ///< the next page
    bool closing = false;
};

}  // namespace reef
