/*
 * Checks the box stacking game at three levels: the bare landing rule, a whole game played through
 * the model, and the judge that decides by contact. The model's boxes hang from a swinging mascot
 * until a put-down event lets one go; the landing raises success or failure and, unless the game
 * is over, the next box is hung up. Height, score and the permission to drop live in the one
 * StackUp::inst, which a new game resets. The last test reads the ruler of the shipped window.
 */
#include "activities/chance/skill/stack_up/stack_up.h"

#include "activities/chance/skill/stack_up/stack_up_collider.h"
#include "activities/chance/skill/stack_up/stack_up_model.h"
#include "activities/chance/skill/stack_up/stack_up_views.h"
#include "core/assets/asset.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"
#include "tests/activities/activity_fixture.h"

namespace reef {
namespace {

TEST(StackUpRule, ABoxStaysOnlyWithinHalfTheLowerBoxsWidth) {
    struct Case {
        float x, lowerX, lowerWidth;
        bool lands;
    } const cases[] = {
        {0, 0, 1, true},          {0.4999f, 0, 1, true},      {0.5f, 0, 1, false},     {-0.5f, 0, 1, false},
        {1.2f, 0.5f, 1.5f, true}, {1.25f, 0.5f, 1.5f, false}, {-0.24f, 0, 0.5f, true}, {0.25f, 0, 0.5f, false},
    };
    // The limit itself falls: over a box 1.5 wide at 0.5, a drop at 1.2 is 0.7 off and stays,
    // while 1.25 is 0.75 off and does not.
    for (const Case& c : cases)
        EXPECT_EQ(StackUp::Lands(c.x, c.lowerX, c.lowerWidth), c.lands) << c.x << " over " << c.lowerX;
}

class Stacking : public ActivityFixture {
protected:
    Stacking() {
        stage = SceneObject::Create("stage");
        const ObjectRef root = SceneObject::Create("moveRoot", stage);
        const ObjectRef stack = SceneObject::Create("stack", root);
        mascot = SceneObject::Create("mascot", stage);
        // The carrier is a child of the mascot, so moving the mascot also moves the place where
        // the next box hangs.
        mascot->SetLocalPosition(Vec3(0, 4, 0));
        const ObjectRef carrier = SceneObject::Create("carrier", mascot);
        model = stage->AddComponent<StackUpModel>();
        model->mascot = mascot;
        model->mascot_node = carrier;
        model->move_root = root;
        model->move_root_box = stack;
        for (int kind = 1; kind <= 6; ++kind) {
            const ObjectRef box = SceneObject::Create("box" + std::to_string(kind), stage);
            box->SetActive(false);
            // Pushed in order of kind, which puts kind 1 at index 0.
            model->boxes.push_back(box);
        }
        Watch({"evt_ddl_success", "evt_ddl_fail", "evt_ddl_finish", "evt_ddl_set_score"});
        Run(1.1f);  // past the mascot's first move, into the swing
    }

    /// Holds the mascot still at `x` and drops its box there; gives what the landing raised.
    std::vector<std::string> DropAt(float x) {
        // The swing has to stop first, or the mascot would leave the chosen place while time runs.
        model->mascotMove.Pause();
        mascot->SetLocalPosition(Vec3(x, 4, 0));
        // Events of earlier drops are thrown away here, so the result holds just what this drop
        // raised.
        TakeHeard();
        EventCenter::Trigger("evt_ddl_put_down", {});
        Run(0.6f);
        std::vector<std::string> raised;
        for (const std::string& event : TakeHeard())
            if (event != "evt_ddl_set_score") raised.push_back(event);
        return raised;
    }

    /// Where the stack's top box stands, along the stack.
    float TopX() const { return model->usedBox[model->usedBox.size() - 2]->LocalPosition().x; }

    ObjectRef stage, mascot;
    Ref<StackUpModel> model;
};

TEST_F(Stacking, APerfectGamePlacesAllSevenBoxesAndEnds) {
    const StackUp& game = StackUp::inst;
    EXPECT_FLOAT_EQ(game.curHeight, 75);
    EXPECT_FLOAT_EQ(game.curScore, 0);
    // The height of the stack after each of the six drops: the first adds 60 to the base's 75, the
    // second adds 125 to make 260.
    const float heights[] = {135, 260, 370, 470, 545, 715};
    float score = 0;
    for (const float height : heights) {
        ASSERT_TRUE(StackUp::inst.isCanPutDown);
        const auto raised = DropAt(0);
        EXPECT_FLOAT_EQ(game.curHeight, height);
        // The score adds up over the landings, each one paid by the height reached with it.
        score += game.GetScoreByHeight(height);
        EXPECT_FLOAT_EQ(game.curScore, score);
        if (height < 715)
            EXPECT_THAT(raised, ElementsAre("evt_ddl_success"));
        else
            EXPECT_THAT(raised, ElementsAre("evt_ddl_success", "evt_ddl_finish"));
    }
    EXPECT_FLOAT_EQ(game.GetScoreByHeight(260), 12000) << "only the threshold at 200 lies below 260";
    EXPECT_TRUE(model->Over());
    EXPECT_FALSE(game.isCanPutDown) << "no eighth box comes";
    EXPECT_EQ(model->usedBox.size(), 7u);
    // After the end a put-down event raises nothing, neither a success nor a failure.
    EXPECT_TRUE(DropAt(0).empty());
}

TEST_F(Stacking, ABoxExactlyHalfALowerWidthOffFallsAndEndsTheGame) {
    // The base is kind 2, one and a half units wide: a drop 0.75 to its side misses, one just inside stays.
    EXPECT_THAT(DropAt(0.7499f), ElementsAre("evt_ddl_success"));
    // One kind adds 60: 75 + 60 = 135.
    EXPECT_FLOAT_EQ(StackUp::inst.curHeight, 135);
    // The next lower box, kind 4, is also 1.5 wide and stands at 0.7499.
    EXPECT_THAT(DropAt(TopX() + 0.75f), ElementsAre("evt_ddl_fail"));
    EXPECT_FLOAT_EQ(StackUp::inst.curHeight, 135) << "a box that fell adds nothing";
    EXPECT_TRUE(model->Over());
    EXPECT_FALSE(StackUp::inst.isCanPutDown);
}

TEST_F(Stacking, ADropWhileABoxFallsIsRefused) {
    model->mascotMove.Pause();
    mascot->SetLocalPosition(Vec3(0, 4, 0));
    const Ref<StackUpPlayView> play = stage->AddComponent<StackUpPlayView>();
    play->OnBtnStart();
    Run(0.1f);
    // Comes 0.1 s after the first press, while the box is still falling. This press and the event
    // below have to be ignored; otherwise more than one box would have landed.
    play->OnBtnStart();
    EventCenter::Trigger("evt_ddl_put_down", {});
    Run(0.6f);
    EXPECT_FLOAT_EQ(StackUp::inst.curHeight, 135);
    // The last entry is the box that hangs ready, so the top of the stack is the one before it.
    EXPECT_EQ(model->usedBox.size(), 3u) << "the base, the box that landed and the next one";
}

TEST_F(Stacking, ASecondGameStartsAfreshFromTheBase) {
    for (int i = 0; i < 6; ++i) DropAt(0);
    ASSERT_TRUE(model->Over());
    model->NewGame();
    Run(1.1f);
    EXPECT_FLOAT_EQ(StackUp::inst.curHeight, 75);
    EXPECT_FLOAT_EQ(StackUp::inst.curScore, 0);
    EXPECT_EQ(StackUp::inst.rewardDict.size(), 6u);
    EXPECT_FALSE(model->Over());
    EXPECT_EQ(model->usedBox.size(), 2u);
    // The root has to be back at height 0, or the new base would stand where the last game ended.
    EXPECT_FLOAT_EQ(model->move_root->LocalPosition().y, 0);
    EXPECT_THAT(DropAt(0), ElementsAre("evt_ddl_success"));
    EXPECT_FLOAT_EQ(StackUp::inst.curHeight, 135);
}

class ContactJudge : public ActivityFixture {
protected:
    ContactJudge() {
        ground = SceneObject::Create("ground");
        ground->AddComponent<BoxTrigger>();
        box = SceneObject::Create("box");
        box->SetLocalPosition(Vec3(0, 3, 0));
        box->AddComponent<BoxTrigger>();
        body = box->AddComponent<Rigidbody>();
        judge = box->AddComponent<StackUpCollider>();
        judge->rigidbody = body;
        Watch({"evt_ddl_success", "evt_ddl_fail"});
    }

    ObjectRef ground, box;
    Ref<Rigidbody> body;
    Ref<StackUpCollider> judge;
};

TEST_F(ContactJudge, ASecondOnTheLowerBoxIsAStandingBox) {
    body->isKinematic = false;
    body->useGravity = true;
    Run(0.5f);
    EXPECT_TRUE(TakeHeard().empty());
    box->SetLocalPosition(Vec3(0.4f, 0.9f, 0));  // overlapping the ground's box
    // Holds the box in place, so that the contact lasts; with gravity it would go on falling
    // through the trigger.
    body->isKinematic = true;
    Run(0.9f);
    EXPECT_TRUE(TakeHeard().empty()) << "not a second yet";
    // Brings the contact to 1.1 s, past the second that the judge waits for.
    Run(0.2f);
    EXPECT_THAT(TakeHeard(), ElementsAre("evt_ddl_success"));
    EXPECT_FALSE(judge) << "the judge leaves once it has judged";
    EXPECT_FALSE(box->GetComponent<Rigidbody>());
    // Moving away ends the contact, but with the judge gone this no longer counts as a fall.
    box->SetLocalPosition(Vec3(0, 5, 0));
    Run(0.1f);
    EXPECT_TRUE(TakeHeard().empty());
}

TEST_F(ContactJudge, AContactThatEndsBeforeItsSecondIsABoxThatFell) {
    // Overlaps the ground's box by a narrow edge for half a second, too short for a success.
    box->SetLocalPosition(Vec3(0.9f, 0.5f, 0));
    Run(0.5f);
    box->SetLocalPosition(Vec3(1.1f, 0.5f, 0));  // slid off the edge: the boxes now only meet at a distance
    Run(0.1f);
    EXPECT_THAT(TakeHeard(), ElementsAre("evt_ddl_fail"));
    EXPECT_FALSE(judge);
    Run(1.5f);
    EXPECT_TRUE(TakeHeard().empty()) << "the judgement that was pending is gone with the judge";
}

TEST_F(ContactJudge, TriggersWithoutABodyNeverMeet) {
    Destroy(*body);
    // Gives the removal of the body time to take effect before the two boxes are laid on each
    // other.
    Run(0.05f);
    box->SetLocalPosition(Vec3(0, 0, 0));
    Run(1.5f);
    EXPECT_TRUE(TakeHeard().empty());
}

// The ruler's marks read like every other amount of the game, grouped in thousands.
using StackingRuler = ActivityFixture;

TEST_F(StackingRuler, ItsMarksGroupTheirThousands) {
    const ObjectRef window = Asset::LoadPrefab(SceneObject::Create("canvas"), "ui_stack_up", "stack_up");
    ASSERT_TRUE(window);
    // The play panel is switched on by hand, and the marks are read after a short run in which the
    // views can fill them in.
    window->Find("panel/play")->SetActive(true);
    Run(0.1f);
    std::vector<std::string> marks;
    for (const SceneObject* mark : window->FindDeep("scoretrans")->Children())
        marks.push_back(mark->Find<Text>("flag/reward")->GetText());
    EXPECT_THAT(marks, ElementsAre("12,000", "12,345", "2,345", "55,556", "777", "9,099,999"));
}

}  // namespace
}  // namespace reef
