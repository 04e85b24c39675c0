// The window that lists the kinds of fish. Only its template and scripts name these.

#include "boot/hot/qhx_behaviour.h"
#include "config/fish.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "engine/anim/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "ui/widgets/toggle_styles.h"
#include "ui/windows/window_base.h"

namespace reef {
namespace {

/// Draws a part of a fish among the widgets, in their order and under their clip.
class PortraitPart final : public Renderer {
public:
    PortraitPart() : Renderer(Sorting::ByCanvas) {}

    void Draw(Painter& painter) override { part->Draw(painter); }

private:
    void OnWake() override {
        part = GetComponent<SpriteRenderer>();
        part->SetEnabled(false);
    }

    Ref<SpriteRenderer> part;
};

/// Around all the parts below `rig`, in its own space.
Rect BoundsOf(const SceneObject& rig) {
    Rect all{Vec2(0), Vec2(0)};
    for (const Ref<SpriteRenderer>& part : rig.GetComponentsInChildren<SpriteRenderer>(true)) {
        const Rect own = part->Bounds();
        for (const Vec2& corner : {own.min, own.max, Vec2(own.min.x, own.max.y), Vec2(own.max.x, own.min.y)}) {
            const Vec2 point = rig.ToLocal(part->Object().ToWorld({corner, 0}));
            all = {glm::min(all.min, point), glm::max(all.max, point)};
        }
    }
    return all;
}

/// One kind: the very rig that swims in the sea, its name and its worth.
class FishBookEntry final : public Component {
public:
    static void Describe(Members<FishBookEntry>& m) { REEF_FIELDS(FishBookEntry, kind, portrait, title, worth); }

private:
    static constexpr float kLargestScale = 130;  // UI units to a view unit

    void OnWake() override {
        const auto row = Config::GetFish(kind);
        title->SetText(Config::Str(row->fishName));
        const int most = row->scoreMultiples.empty() ? row->score : row->scoreMultiples.back();
        worth->SetText(most > row->score ? Config::StrFormat("string_fish_book_range", row->score, most)
                                         : Config::StrFormat("string_fish_book_worth", row->score));
        Pose();
    }

    void Pose() {
        // Under an inactive object the rest of the fish never wakes.
        const ObjectRef backstage = SceneObject::Create("backstage", Object());
        backstage->SetActive(false);
        const ObjectRef rig = Asset::LoadPrefab(backstage, "fish", std::to_string(kind))->FindDeep("bone");
        // A part with a script of its own, such as a boss's aura, needs the living fish.
        for (const auto& script : rig->GetComponentsInChildren<QhxBehaviour>(true))
            if (script) DestroyNow(script->Object());
        for (const auto& glitter : rig->GetComponentsInChildren<ParticleSystem>(true)) glitter->SetEnabled(false);
        for (const auto& part : rig->GetComponentsInChildren<SpriteRenderer>(true))
            part->Object().AddComponent<PortraitPart>();

        const Rect bounds = BoundsOf(*rig);
        const Vec2 room = portrait->Size() / (bounds.max - bounds.min);
        const float scale = std::min({room.x, room.y, kLargestScale});
        portrait->SetLocalScale(scale);
        rig->SetLocalAngle(0);
        rig->SetLocalPosition(-bounds.Centre());
        rig->SetLayer(portrait->Layer());
        rig->SetParent(portrait);
        Destroy(backstage);
    }

    int kind = 0;
    ObjectRef portrait;
    Ref<Text> title, worth;
};

class GameFishBook final : public WindowBase {
public:
    static void Describe(Members<GameFishBook>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(GameFishBook, group, elements, selectedTabId);
        m.Method("SetTabId", &GameFishBook::SetTabId);
    }

private:
    static constexpr int kBossTab = 0, kCommonTab = 2;

    void OnWake() override {
        WakeStill();
        group->Refresh();
        for (int i = 0; i < group->Object().ChildCount(); ++i)
            TabAt(i)->onValueChanged.Add(this, [page = elements.at(i)](bool on) { page->SetActive(on); });
        SelectTab();
    }

    Ref<Toggle> TabAt(int index) const { return group->Object().Child(index)->GetComponent<Toggle>(); }

    void SelectTab() {
        if (selectedTabId < group->Object().ChildCount()) TabAt(selectedTabId)->SetOn(true);
    }

    void SetTabId(const std::string& tag) {
        if (tag == "BOSS") selectedTabId = kBossTab;
        if (tag == "yuzhong") selectedTabId = kCommonTab;
        if (Running()) SelectTab();
    }

    Ref<UIToggleGroupFnt> group;
    std::vector<ObjectRef> elements;  // the tabs' pages
    int selectedTabId = 0;
};

}  // namespace

REEF_COMPONENT(FishBookEntry);
REEF_COMPONENT(GameFishBook);

}  // namespace reef
