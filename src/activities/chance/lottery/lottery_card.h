#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace reef {

class Animator;
class Button;
class Image;
class Text;

/// What the lottery window keeps for its cards, and for the card that flies away after it has closed.
namespace LotteryPrizes {
/// The pending wallet credit of the last prize won.
inline int evtId = 0;
/// Prize item id, as text, to the key of its name.
inline std::map<std::string, std::string> _nameDic;
void FillNames();
std::string NameOf(int itemId);
/// Shows prize `prize` ("prize1" to "prize6") of a grade: its number, grouped or in short, its name and its icon.
void Show(Text& num, Text& name, Image& icon, int grade, std::string_view prize, bool shortNumber = false);
}  // namespace LotteryPrizes

/// A card of the draw, face down until it is flipped; also the won card that flies to the seat.
class LotteryCard final : public Component {
public:
    static void Describe(Members<LotteryCard>& m);

    /// Shows prize `prize` ("prize1" to "prize6") of grade `grade` on the face.
    void SetCardButtonInfo(int grade, std::string_view prize);
    void ShowCardFlip(bool picked);
    /// Makes this the flying card of a won prize.
    void SetCardData(int grade, std::string_view prize);
    void Lock(bool locked) { isTouch = locked; }

    int cardIndex = 0;

private:
    void OnBtnCard();
    void Fly();
    void Land();

    Ref<Animator> ani;
    Ref<Text> num;
    Ref<Image> icon;
    Ref<Text> pName;
    Ref<Button> cardBtn;
    bool isTouch = false;
};

}  // namespace reef
