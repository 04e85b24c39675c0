// The arena's rules in three tabs, and the window that tells of the timed tasks.

#include <array>

#include "core/assets/asset.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/windows/window_base.h"

namespace reef {

// All three tabs share one window: Select shows one page and restyles every tab, so no record of
// the former choice is kept.
class ArenaRule final : public WindowBase {
public:
    static void Describe(Members<ArenaRule>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(ArenaRule, textBtn1, textBtn2, textBtn3, btn1, btn2, btn3, text1, text2, text3);
        m.Method("OnClickBtn1", &ArenaRule::OnClickBtn1);
        m.Method("OnClickBtn2", &ArenaRule::OnClickBtn2);
        m.Method("OnClickBtn3", &ArenaRule::OnClickBtn3);
    }

private:
    // Settles the look on opening, whatever page the template was saved with.
    void OnStart() override { Select(0); }

    void OnClickBtn1() { Select(0); }
    void OnClickBtn2() { Select(1); }
    void OnClickBtn3() { Select(2); }

    // Takes a tab from 0 to 2, one less than the number in the button's name. A larger value would
    // hide all the pages.
    void Select(size_t tab) {
        // The three arrays must keep the same order, as one index picks the caption, the button
        // and the page that belong together.
        const std::array captions{textBtn1, textBtn2, textBtn3};
        const std::array buttons{btn1, btn2, btn3};
        const std::array pages{text1, text2, text3};
        // The unchosen tabs are set as well; without that the former tab would stay yellow and its
        // page would remain visible.
        for (size_t n = 0; n < pages.size(); ++n) {
            const bool chosen = n == tab;
            pages[n]->SetActive(chosen);
            captions[n]->SetFont(Asset::LoadFnt(chosen ? "fnt_btn_yellow" : "fnt_tab_blue"));
            buttons[n]->SetSprite(
                Asset::LoadSprite("atlas_common", chosen ? "common_btn_top_yellow" : "common_btn_top_blue"));
        }
    }

    Ref<Text> textBtn1, textBtn2, textBtn3;
    Ref<Image> btn1, btn2, btn3;
    ObjectRef text1, text2, text3;
};

/// What the timed tasks are; the template says it all.
class ArenaTask final : public WindowBase {
public:
    // Binds the template's fields and registers no handlers of its own; what the base window
    // offers comes in through Base.
    static void Describe(Members<ArenaTask>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(ArenaTask, fish1, fish2, fish3, images, pro, textTime, leftTime, ani, aniBox, box, seatPos);
    }

private:
    ObjectRef fish1, fish2, fish3;
    std::vector<ObjectRef> images;
    ObjectRef pro;
    Ref<Text> textTime;
    int leftTime = 0;
    ObjectRef ani, aniBox, box;
    Vec2 seatPos{};
};

REEF_COMPONENT(ArenaRule);
REEF_COMPONENT(ArenaTask);

}  // namespace reef
