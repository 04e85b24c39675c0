/*
 * Queues the texts that arrive with EVT_LED and scrolls them in order of arrival. OnLed appends a
 * text and calls Show, which starts nothing while the strip is active. When a move ends,
 * OnScrolled hides the strip and calls Show again, so the queue drains by itself.
 */
#include "lobby/notices/led_view.h"

#include "config/texts.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/events/lobby_events.h"
#include "engine/text/regex.h"
#include "engine/widgets/text.h"

namespace reef {
namespace {

constexpr float kStripWidth = 560, kMargin = 10, kSecondsPerUnit = 0.01f;

}  // namespace

void LedView::OnEnable() { Hear(Events::EVT_LED, &LedView::OnLed); }

void LedView::OnLed(const Args& args) {
    messages.push_back(args.String(0));
    Show();
}

std::string LedView::Translate(const std::string& text) {
    static const Regex artifact("玩家(.*)，解锁了(.*)级神器(.*)，一瞬间风起云涌，天地变色！");
    static const Regex jackpot(R"(财神来敲门！(.*)捕获金猪后抽中奖池大奖，瓜分了奖池(\d+)金币)");
    if (const auto parts = artifact.Match(text)) {
        // The first two groups go in as received; the third is a text key and is looked up.
        return Config::StrFormat("玩家{0}，解锁了{1}级神器{2}，一瞬间风起云涌，天地变色！", parts->at(1), parts->at(2),
                                 Config::Str(parts->at(3)));
    }
    if (const auto parts = jackpot.Match(text)) {
        return Config::StrFormat("财神来敲门！{0}捕获金猪后抽中奖池大奖，瓜分了奖池{1}金币", parts->at(1),
                                 parts->at(2));
    }
    return text;
}

void LedView::Show() {
    if (!led) {
        led = Asset::LoadPrefab(Object(), "ui_base", "led")->Find("bg");
        label = led->Find<Text>("mask/label");
    }
    // The strip's active state is the busy flag, so "bg" must be inactive when the prefab is
    // loaded.
    if (led->ActiveSelf() || messages.empty()) return;
    led->SetActive(true);
    label->SetText(Translate(messages.front()));
    messages.pop_front();

    const float width = label->PreferredWidth(), outside = kStripWidth / 2 + kMargin;
    label->Object().SetLocalPosition(Vec3(outside, 0, 0));
    // A text 440 wide moves from x 290 to -730 in (440 + 560) * 0.01 = 10 seconds.
    RunAction(label->Object(),
              GAction::Sequence(GAction::MoveTo((width + kStripWidth) * kSecondsPerUnit, Vec3(-outside - width, 0, 0)),
                                GAction::CallFunc(this, &LedView::OnScrolled)));
}

void LedView::OnScrolled() {
    // This must come before Show, which returns at once while the strip is active.
    led->SetActive(false);
    Show();
}

REEF_COMPONENT(LedView);

}  // namespace reef
