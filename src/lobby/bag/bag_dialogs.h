#pragma once

#include <string>

#include "lobby/bag/count_dialog.h"

namespace reef {

class Button;
class InputField;
class Image;
class Text;

/// Buys more of an item with diamonds.
class BagBuyItem final : public CountDialog {
public:
    static void Describe(Members<BagBuyItem>& m);
    void SetData(int itemId);
    void OnBtnOK();
    void OnBtnCancel() { Destroy(Object()); }

    Ref<Text> diamondNum, buyNum;
    int srvItemId = 0, buyItemPrice = 0;

private:
    void ShowCount() override;
};

/// Sells items back for gold, all that the player holds to begin with.
class BagSellItem final : public CountDialog {
public:
    static void Describe(Members<BagSellItem>& m);
    void SetData(int itemId);
    void OnBtnOK();
    void OnBtnCancel() { Destroy(Object()); }

    Ref<Text> chipNum, sellNum;
    ObjectRef sellObject;
    int srvItemId = 0;
    int64_t sellItemPrice = 0;

private:
    void ShowCount() override;
};

/// Gives items to another player, once the server has confirmed who that is.
class BagSendItem final : public CountDialog {
public:
    static void Describe(Members<BagSendItem>& m);
    void SetData(int itemId);
    void OnBtnOK();
    void OnBtnCancel() { Destroy(Object()); }

    Ref<Text> sendName, nameTip, nobody, textMinSend, sendId;
    Ref<InputField> userId, itemNum;
    ObjectRef btnConfirm;
    int toUserId = 0, itemId = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowCount() override;
    void OnUserIdEdited(std::string text);
    void OnCountEdited(std::string text);
    void OnVerified(const Args& args);
    void OnGiven(const Args& args);
    void ShowRecipient(bool known);

    bool sending = false;
};

/// Hands in a phone-credit card for the number typed.
class BagUseCard final : public WindowBase {
public:
    static void Describe(Members<BagUseCard>& m);
    void SetData(int itemId);
    void OnBtnOK();
    void OnBtnCancel() { Destroy(Object()); }

    Ref<InputField> phoneNum;
    std::string numStr;
    int64_t itemId = 0;

private:
    void OnStart() override;
};

}  // namespace reef
