/*
 * Keeps a count within bounds for the dialogs built on it. Taps and held buttons all end in
 * SetCount, which limits the value and calls the derived ShowCount. Holding starts a repeated call
 * whose stride grows in `step`, until release or cancel stops it.
 */
#include "lobby/bag/count_dialog.h"

#include <algorithm>

#include "config/items.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace reef {
namespace {

// The interval stays constant while held; the growing stride makes the count run faster.
constexpr float kFirstRepeat = 0.1f, kRepeat = 0.2f;

}  // namespace

void CountDialog::Describe(Members<CountDialog>& m) {
    m.Base<WindowBase>();
    REEF_FIELDS(CountDialog, icon, itemName, minCount, maxCount, count, step);
    m.Method("OnBtnAdd", &CountDialog::OnBtnAdd);
    m.Method("OnBtnSub", &CountDialog::OnBtnSub);
    m.Method("OnBtnPress", &CountDialog::OnBtnPress);
    m.Method("OnBtnSubPress", &CountDialog::OnBtnSubPress);
    m.Method("OnBtnPressUp", &CountDialog::OnBtnPressUp);
    m.Method("OnBtnPressCancel", &CountDialog::OnBtnPressCancel);
    m.Method("OnBtnSubPressUp", &CountDialog::OnBtnSubPressUp);
    m.Method("OnBtnSubPressCancel", &CountDialog::OnBtnSubPressCancel);
}

void CountDialog::ShowItem(const Config::Item& item) {
    if (icon) icon->SetSprite(Asset::LoadSprite("atlas_icon", item.icon));
    if (itemName) itemName->SetText(Config::Str(item.itemName));
}

void CountDialog::SetRange(int least, int most, int start) {
    minCount = least;
    maxCount = most;
    fixedCount = start;
    SetCount(start);
}

void CountDialog::SetCount(int value) {
    // std::clamp is undefined when the lower bound exceeds the upper, so HasRoom must be asked
    // first.
    count = HasRoom() ? std::clamp(value, minCount, maxCount) : fixedCount;
    ShowCount();
}

void CountDialog::OnBtnAdd() { SetCount(count < maxCount ? count + 1 : minCount); }

void CountDialog::OnBtnSub() { SetCount(minCount < count ? count - 1 : maxCount); }

void CountDialog::OnBtnPress() {
    StopRepeat();
    CallEvery(kFirstRepeat, kRepeat, &CountDialog::StepUp);
}

void CountDialog::OnBtnSubPress() {
    StopRepeat();
    CallEvery(kFirstRepeat, kRepeat, &CountDialog::StepDown);
}

// Each repeat goes one further than the last, and wraps around as a tap does.
void CountDialog::StepUp() {
    // From 1, with a high maximum, the count runs 2, 4, 7, 11.
    int next = count + ++step;
    if (next >= maxCount) {
        next = minCount;
        step = 0;
    }
    SetCount(next);
}

void CountDialog::StepDown() {
    int next = count - ++step;
    // In 1 to 10, starting at 10: 9, 7, 4, then 0 falls below the minimum and wraps to 9; with the
    // stride reset to 1, the next is 7.
    if (next <= minCount) {
        next = maxCount - 1;
        step = 1;
    }
    SetCount(next);
}

void CountDialog::StopRepeat() {
    // Both directions are cancelled, so a new press never runs against an older one, and the next
    // hold starts with a stride of 1 again.
    CancelCall(&CountDialog::StepUp);
    CancelCall(&CountDialog::StepDown);
    step = 0;
}

}  // namespace reef
