/*
 * Checks the small card components by running their clips for chosen times and looking at the
 * objects in between. The Cards fixture nests a face in a background in a card and hands the inner
 * two to a FlipCard, which turns the background and switches the face. The later tests put other
 * components on the same card: a relay that turns animation callbacks into named events, and the
 * racing rules window.
 */
#include "activities/chance/skill/cards/lucky_card.h"

#include "activities/chance/skill/cards/flip_card.h"
#include "tests/activities/activity_fixture.h"

namespace reef {
namespace {

class Cards : public ActivityFixture {
protected:
    Cards() {
        card = SceneObject::Create("card");
        bg = SceneObject::Create("bg", card);
        face = SceneObject::Create("face", bg);
        flip = card->AddComponent<FlipCard>();
        flip->bg = bg;
        flip->fg = face;
    }

    ObjectRef card, bg, face;
    Ref<FlipCard> flip;
};

TEST_F(Cards, AFlipHidesOrShowsTheFaceHalfWayAndEndsFlat) {
    flip->FlipToBack();
    // The checks at 0.4 s and 0.6 s bracket the moment when the card stands edge on; by 1.1 s the
    // flip has to be over.
    Run(0.4f);
    EXPECT_TRUE(face->ActiveSelf()) << "the face stays until the card stands edge on";
    Run(0.2f);
    EXPECT_FALSE(face->ActiveSelf());
    Run(0.5f);
    EXPECT_NEAR(bg->LocalEuler().y, 0, 1e-3f);

    flip->Circle();
    Run(0.6f);
    EXPECT_FALSE(face->ActiveSelf()) << "a whole turn shows the back half way";
    Run(0.5f);
    EXPECT_TRUE(face->ActiveSelf());
    Run(0.6f);
    EXPECT_NEAR(bg->LocalEuler().y, 0, 1e-3f);
    EXPECT_FALSE(flip->seq.IsActive());
}

TEST_F(Cards, ANewFlipStopsTheOneThatRunsAndDecidesTheFace) {
    flip->FlipToBack();
    Run(0.3f);
    // At 0.3 s the face has not been hidden yet, so the second flip has to cancel the pending hide
    // as well as the turn.
    flip->FlipToFront();
    Run(1.1f);
    EXPECT_TRUE(face->ActiveSelf()) << "the back that the first flip meant to show never came";
    EXPECT_NEAR(bg->LocalEuler().y, 0, 1e-3f);

    flip->FlipToBack();
    Run(0.2f);
    card->SetActive(false);
    EXPECT_FALSE(flip->seq.IsActive()) << "disabling the card stops its flip";
}

TEST_F(Cards, TheRelayNamesTheEndOfThePlayedStateAndCarriesTheCardsPlace) {
    const Ref<LuckyCardAnim> relay = card->AddComponent<LuckyCardAnim>();
    Watch({"", "lucky_card_fureward_play_over", "lucky_card_flip_to_back", "lucky_card_flip_to_face",
           "animation_play_stateone_over", "animation_play_stateTwo_over", "animation_play_stateThree_over",
           "customAnimationOverName", "picked"});
    relay->onAnimationPlayOver();
    EXPECT_THAT(TakeHeard(), ElementsAre("")) << "before any state has played its end has no name";
    relay->playAnimator(relay->fuReward);
    relay->onAnimationPlayOver();
    // Set before the flip callbacks, since they send it as argument 0 of their events.
    relay->cardIndex = 3;
    relay->flipToBackOver();
    relay->flipToFaceOver();
    relay->playOverStateOne();
    relay->playOverStateTwo();
    relay->playOverStateThree();
    relay->CustomAnimationOver();
    relay->customAnimationOverName = "picked";
    // Until a name is assigned, the callback raises the default name, as the call before this one
    // shows.
    relay->CustomAnimationOver();
    EXPECT_THAT(TakeHeard(),
                ElementsAre("lucky_card_fureward_play_over", "lucky_card_flip_to_back", "lucky_card_flip_to_face",
                            "animation_play_stateone_over", "animation_play_stateTwo_over",
                            "animation_play_stateThree_over", "customAnimationOverName", "picked"));
    EXPECT_EQ(args["lucky_card_flip_to_back"].Int(0), 3);
}

TEST_F(Cards, TheRacingRulesOpenAndCloseAndTheLastCurveHolderIsTheOneRead) {
    const Ref<FastRacing> racing = card->AddComponent<FastRacing>();
    racing->rules = face;
    racing->OnBtnCloseRules();
    EXPECT_FALSE(face->ActiveSelf());
    racing->OnBtnDetail();
    EXPECT_TRUE(face->ActiveSelf());

    SceneObject::Create("first")->AddComponent<TwistPrefabMain>();
    const Ref<TwistPrefabMain> last = SceneObject::Create("last")->AddComponent<TwistPrefabMain>();
    // The static holder is overwritten by each new component, so the order of creation decides
    // which curves are read.
    EXPECT_EQ(TwistPrefabMain::inst.Get(), last.Get());
}

}  // namespace
}  // namespace reef
