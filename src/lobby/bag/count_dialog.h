#pragma once

#include "ui/windows/window_base.h"

namespace reef {

class Image;
class Text;

namespace Config {
struct Item;
}

/// A dialog with a count between two bounds, and a minus and a plus that step by one and wrap around, or repeat faster
/// and faster while held. The count never leaves the bounds. With an upper bound below the lower one there is nothing
/// to choose, and the count stays where it started.
class CountDialog : public WindowBase {
public:
    static void Describe(Members<CountDialog>& m);

    void OnBtnAdd();
    void OnBtnSub();
    void OnBtnPress();
    void OnBtnSubPress();
    void OnBtnPressUp() { StopRepeat(); }
    void OnBtnPressCancel() { StopRepeat(); }
    void OnBtnSubPressUp() { StopRepeat(); }
    void OnBtnSubPressCancel() { StopRepeat(); }

    int Count() const { return count; }

    /// The item in question, where the template shows it.
    Ref<Image> icon;
    Ref<Text> itemName;

protected:
    /// Takes new bounds and a count, which is brought within them where there is room.
    void SetRange(int least, int most, int start);
    void SetCount(int value);
    /// The count can be sent: there is something between the bounds.
    bool HasRoom() const { return minCount <= maxCount; }
    void ShowItem(const Config::Item& item);

    /// After every change of the count.
    virtual void ShowCount() = 0;

    int minCount = 1, maxCount = 1, count = 1, step = 0;
    /// The count while there is nothing to choose.
    int fixedCount = 1;

private:
    void StepUp();
    void StepDown();
    void StopRepeat();
};

}  // namespace reef
