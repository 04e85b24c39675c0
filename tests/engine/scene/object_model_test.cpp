/*
 * Covers the scene's object model and its XML templates, mostly through one component that writes
 * down the calls it gets. Probe adds its word and the step to a list shared by the whole file, and
 * TakeSteps hands the list over and empties it, so an expectation sees what happened since the one
 * before. Make builds objects from XML; Settled also runs a first step and drops the notes.
 * Placement tests compare positions worked out by hand or with glm instead.
 */
#include <glm/gtc/matrix_transform.hpp>
#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/resources/content.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> steps;

std::vector<std::string> TakeSteps() { return std::exchange(steps, {}); }

class Probe final : public Component {
public:
    struct Entry {
        int count = 0;
        Ref<Probe> target;

        static void Describe(Members<Entry>& m) {
            m.Field("count", &Entry::count);
            m.Field("target", &Entry::target);
        }
    };

    static void Describe(Members<Probe>& m) {
        // Names tags the text as the name of a sound, and a compiled template lists such texts in
        // Mentions.
        m.Field("word", &Probe::word).Names("sound");
        m.Field("other", &Probe::other);
        m.Field("objects", &Probe::objects);
        m.Field("entry", &Probe::entries);
        m.Field("onPoke", &Probe::onPoke);
        m.Method("Take", &Probe::Take);
    }

    // Reads word at the moment of the note, so a test that renames a probe changes the entries
    // that follow, not the earlier ones.
    void Note(std::string_view step) { steps.push_back(fmt::format("{} {}", word, step)); }
    void Take(int number) { Note(std::to_string(number)); }
    void Ring() { Note("ring"); }
    // Runs up to the first co_await as soon as it is started, so "1" is noted inside StartRoutine.
    Routine Count(const bool* go) {
        Note("1");
        co_await NextFrame();
        Note("2");
        co_await Seconds(0.25f);
        Note("3");
        // Captures the pointer, so each check sees the present value; the bool has to outlive the
        // routine.
        const auto allowed = [go] { return *go; };
        co_await Until(allowed);
        Note("4");
    }

    std::string word;
    Ref<Probe> other;
    std::vector<ObjectRef> objects;
    std::vector<Entry> entries;
    Signal<int> onPoke;
    Callback<void()> whenDestroyed;
    bool noteFrames = false;

private:
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void FixedUpdate() override { NoteFrame("fixed"); }
    void Update() override { NoteFrame("update"); }
    void LateUpdate() override { NoteFrame("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        whenDestroyed();
    }
    void NoteFrame(std::string_view step) {
        if (noteFrames) Note(step);
    }
};

REEF_COMPONENT(Probe);

ObjectRef Make(std::string_view xml, ObjectRef parent = {}) {
    return Template::Compile(xml, "test.xml")->Instantiate(parent);
}

// The zero step lets OnStart run before the notes are dropped. The outermost element has to carry
// a Probe.
Ref<Probe> Settled(std::string_view xml) {
    const Ref<Probe> probe = Make(xml)->GetComponent<Probe>();
    World::Step(0);
    steps.clear();
    return probe;
}

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << " " << actual.y << " " << actual.z;
}

/// The world and the notes outlive a test, so each test leaves both empty for the next.
class ObjectModel : public testing::Test {
protected:
    ~ObjectModel() override {
        World::Clear();
        steps.clear();
    }
};

TEST(ObjectModelFixture, LeavesNoObjectsToTheNextTest) {
    // TestBody makes the fixture concrete, so its destructor can run in the middle of a test, at
    // the end of the block below, with nested and kept objects still alive.
    struct Bare : ObjectModel {
        void TestBody() override {}
    };
    {
        [[maybe_unused]] Bare first;
        Settled(R"(<Probe name="a"><Probe name="b"/></Probe>)");
        World::KeepAcrossScenes(Settled(R"(<Probe name="kept"/>)")->Object());
    }
    [[maybe_unused]] Bare second;
    EXPECT_EQ(SceneObject::LiveCount(), 0);
    EXPECT_THAT(TakeSteps(), ElementsAre());
}

TEST_F(ObjectModel, WakesInsideInstantiationAndStartsBeforeTheFirstUpdate) {
    const ObjectRef root = Make(R"(<Probe name="a" word="a"><Probe name="b" word="b" active="false"/></Probe>)");
    EXPECT_THAT(TakeSteps(), ElementsAre("a wake", "a enable"));

    // Set after waking and before the first step, and OnStart already sees it: the start waits for
    // the step, which leaves the creator time to fill in fields.
    root->GetComponent<Probe>()->word = "filled";
    root->GetComponent<Probe>()->noteFrames = true;
    // The counts fit a fixed step of 0.02 seconds: 0.05 gives two and leaves 0.01, which the next
    // 0.01 completes to a third.
    World::Step(0.05f);
    EXPECT_THAT(TakeSteps(),
                ElementsAre("filled start", "filled fixed", "filled fixed", "filled update", "filled late"));
    World::Step(0.01f);
    EXPECT_THAT(TakeSteps(), ElementsAre("filled fixed", "filled update", "filled late"));

    // b wakes only now, because it was created inactive. It is disabled with its parent before a
    // step has run, so it never starts, and the step below adds nothing.
    root->Find("b")->SetActive(true);
    root->SetActive(false);
    EXPECT_THAT(TakeSteps(), ElementsAre("b wake", "b enable", "filled disable", "b disable"));
    World::Step(0.05f);
    EXPECT_THAT(TakeSteps(), ElementsAre());
}

TEST_F(ObjectModel, DestructionWaitsForTheFramesEndAndThenKillsHandles) {
    const Ref<Probe> probe = Settled(R"(<Probe name="a" word="a"><Probe name="b" word="b" active="false"/></Probe>)");
    Destroy(probe->Object(), 0.15f);
    // After 0.1 the delay of 0.15 is still running; the second step passes it. b never woke, so it
    // goes without a note.
    World::Step(0.1f);
    EXPECT_TRUE(probe);
    World::Step(0.1f);
    EXPECT_THAT(TakeSteps(), ElementsAre("a disable", "a destroy"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Ring(), Error);
    EXPECT_EQ(SceneObject::LiveCount(), 0);

    Settled(R"(<Probe name="c"/>)");
    EXPECT_FALSE(probe) << "a reused slot must not revive the handle";
}

TEST_F(ObjectModel, UnloadingIsReentrantAndSparesKeptObjects) {
    Content::MountFiles(
        {{"scenes/next.xml",
          R"(<Scene><Probe name="n" word="next" other="@m"/><Probe name="m" enabled="false"/></Scene>)"}});
    const Ref<Probe> kept = Settled(R"(<Probe name="kept" word="kept"/>)");
    World::KeepAcrossScenes(kept->Object());
    const Ref<Probe> old = Settled(R"(<Probe name="old" word="old"/>)");
    // Three things happen from inside the unloading: an object is added under the one being
    // destroyed, another at the root, and old is destroyed again. The first two must be gone
    // before the next scene wakes, and the last must not note a second destroy.
    old->whenDestroyed = [old] {
        Make(R"(<Probe name="w" word="window"/>)", old->Object());
        Make(R"(<Probe name="r" word="root"/>)");
        DestroyNow(old->Object());
    };
    World::LoadScene("next");
    World::Step(0);
    // The entry " wake" belongs to m, which has no word: a disabled component still wakes but is
    // neither enabled nor started.
    EXPECT_THAT(TakeSteps(), ElementsAre("old disable", "old destroy", "window wake", "window enable", "root wake",
                                         "root enable", "window disable", "window destroy", "root disable",
                                         "root destroy", "next wake", "next enable", " wake", "next start"));
    EXPECT_TRUE(kept);
    EXPECT_EQ(World::Find("/n")->GetComponent<Probe>()->other->Object().Name(), "m");
    EXPECT_EQ(SceneObject::LiveCount(), 3);
}

TEST_F(ObjectModel, DelayedCallsFireOnInactiveObjectsAndDieWithTheirOwner) {
    const Ref<Probe> probe = Settled(R"(<Probe name="a" word="a"/>)");
    probe->Object().SetActive(false);
    steps.clear();
    int errors = 0;
    Log::Observe([&](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });
    probe->CallAfter(0.05f, [] { Fail("one bad call stops no other"); });
    // First after 0.1, then every 0.2: the five steps of 0.1 bring it round at 0.1, 0.3 and 0.5,
    // hence three rings.
    probe->CallEvery(0.1f, 0.2f, &Probe::Ring);
    // 0.8 seconds have passed when the probe is destroyed, and the five steps after that go beyond
    // 1, so only the owner's end can have stopped this call.
    probe->CallAfter(1, [] { steps.push_back("too late"); });
    for (int i = 0; i < 5; ++i) World::Step(0.1f);
    EXPECT_THAT(TakeSteps(), ElementsAre("a ring", "a ring", "a ring"));
    EXPECT_EQ(errors, 1);

    EXPECT_TRUE(probe->IsCallPending(&Probe::Ring));
    probe->CancelCall(&Probe::Ring);
    for (int i = 0; i < 3; ++i) World::Step(0.1f);
    DestroyNow(probe);
    for (int i = 0; i < 5; ++i) World::Step(0.1f);
    EXPECT_THAT(TakeSteps(), ElementsAre("a destroy"));
}

TEST_F(ObjectModel, RoutinesWaitForAFrameSecondsAndACondition) {
    const Ref<Probe> probe = Settled(R"(<Probe name="a" word="a"/>)");
    bool go = false;
    probe->StartRoutine(probe->Count(&go));
    EXPECT_THAT(TakeSteps(), ElementsAre("a 1"));
    // The first step passes NextFrame and notes 2; the two after it add up to 0.2, short of the
    // 0.25 asked for.
    for (int i = 0; i < 3; ++i) World::Step(0.1f);
    EXPECT_THAT(TakeSteps(), ElementsAre("a 2"));
    for (int i = 0; i < 3; ++i) World::Step(0.1f);
    EXPECT_THAT(TakeSteps(), ElementsAre("a 3"));
    go = true;
    World::Step(0.1f);
    // Deactivating the object stops this second run at its first wait: no "a 2" follows, although
    // a step passes.
    probe->StartRoutine(probe->Count(&go));
    probe->Object().SetActive(false);
    World::Step(0.1f);
    EXPECT_THAT(TakeSteps(), ElementsAre("a 4", "a 1", "a disable"));
}

TEST_F(ObjectModel, CallbacksAreEqualByObjectAndMethod) {
    const Ref<Probe> a = Settled(R"(<Probe name="a" word="a"/>)"), b = Settled(R"(<Probe name="b" word="b"/>)");
    Signal<int> signal;
    signal.Add(a.Get(), &Probe::Take);
    // Adding the same object and method twice counts once, as the single "a 1" shows. Ring is
    // accepted below although it takes no number.
    signal.Add(a.Get(), &Probe::Take);
    signal.Add(a.Get(), &Probe::Ring);
    signal.Add(b.Get(), &Probe::Take);
    signal.Add(b.Get(), &Probe::Ring);
    signal.Remove(a.Get(), &Probe::Ring);
    signal.Emit(1);
    // Nothing removes b from the signal, yet its two entries fall silent with it.
    DestroyNow(b);
    signal.Emit(2);
    EXPECT_THAT(TakeSteps(), ElementsAre("a 1", "b 1", "b ring", "b disable", "b destroy", "a 2"));
}

TEST_F(ObjectModel, ReparentingKeepsTheLocalOrTheWorldPlacement) {
    const ObjectRef turned = Make(R"(<Node at="10 0" turn="-270" scale="2"/>)"), child = Make(R"(<Node at="1 0"/>)");
    EXPECT_EQ(turned->LocalAngle(), 90);
    child->SetParent(turned);
    // The child's 1 along x is doubled and turned by 90 degrees into (0, 2), then added to (10,
    // 0).
    ExpectNear(child->Position(), {10, 2, 0});
    turned->SetLocalPosition(Vec2(20, 0));
    child->SetParent(nullptr, Keep::World);
    ExpectNear(child->LocalPosition(), {20, 2, 0});
    ExpectNear(child->LocalScale(), Vec3(2));
    ExpectNear(child->LocalEuler(), {0, 0, 90});
    ExpectNear(EulerOf(QuatFromEuler({20, -50, 200})), {20, 310, 200});
    EXPECT_THROW(turned->SetParent(turned), Error);
}

// Objects that only move take their parent's axes as they are; the rest turn and scale them.
TEST_F(ObjectModel, WorldMatricesComposeDownAChainOfMovedAndTurnedObjects) {
    const auto local = [](const SceneObject& object) {
        return glm::translate(Mat4(1), object.LocalPosition()) * glm::mat4_cast(object.LocalRotation()) *
               glm::scale(Mat4(1), object.LocalScale());
    };
    struct Case {
        Vec3 at, turn, scale;
    };
    // A root that only moves, one turned about z, one turned about all axes with uneven scale, and
    // one that is scaled without a turn.
    const Case cases[] = {{{3, -1, 2}, {0, 0, 0}, {1, 1, 1}},
                          {{0, 5, 0}, {0, 0, 30}, {1, 1, 1}},
                          {{-2, 0, 1}, {10, 20, 200}, {2, 0.5f, 1}},
                          {{1, 1, 0}, {0, 0, 0}, {3, 3, 1}}};
    for (const Case& top : cases) {
        World::Clear();
        const ObjectRef root = SceneObject::Create("root");
        root->SetLocalPosition(top.at);
        root->SetLocalEuler(top.turn);
        root->SetLocalScale(top.scale);
        const ObjectRef moved = SceneObject::Create("moved", root), below = SceneObject::Create("below", moved);
        moved->SetLocalPosition(Vec3(4, -3, 1));
        below->SetLocalPosition(Vec3(0.5f, 2, 0));
        for (const float belowTurn : {0.f, 45.f, 0.f}) {
            below->SetLocalAngle(belowTurn);
            root->SetLocalPosition(root->LocalPosition() + Vec3(1, 0, 0));  // marks the whole chain as moved
            // Values that are already there change nothing below the moved root.
            moved->SetLocalPosition(moved->LocalPosition());
            moved->SetLocalScale(moved->LocalScale());
            below->SetLocalAngle(belowTurn + 360);
            const Mat4 expected = local(*root) * local(*moved) * local(*below);
            for (int column = 0; column < 4; ++column)
                for (int row = 0; row < 4; ++row)
                    EXPECT_NEAR(below->WorldMatrix()[column][row], expected[column][row], 1e-4f)
                        << column << ", " << row << " under a root turned " << top.turn.z << ", below " << belowTurn;
        }
    }
}

// A world matrix is worked out when it is asked for, so it must follow every ancestor's move whichever object of the
// chain is asked first, and whatever was asked in between.
TEST_F(ObjectModel, AWorldMatrixFollowsItsAncestorsWhicheverIsAskedFirst) {
    const ObjectRef root = Make(R"(<Node at="1 2" turn="90"/>)");
    const ObjectRef middle = SceneObject::Create("middle", root), leaf = SceneObject::Create("leaf", middle);
    const ObjectRef aside = SceneObject::Create("aside", root);
    middle->SetLocalPosition(Vec2(10, 0));
    leaf->SetLocalPosition(Vec2(0, 1));
    aside->SetLocalPosition(Vec2(-5, 0));
    // Seen from the root the leaf is at (10, 1). The quarter turn makes that (-1, 10), and adding
    // (1, 2) gives (0, 12).
    ExpectNear(leaf->Position(), {0, 12, 0});

    root->SetLocalPosition(Vec2(2, 2));
    ExpectNear(middle->Position(), {2, 12, 0});  // the middle first, then the leaf below it
    ExpectNear(leaf->Position(), {1, 12, 0});
    root->SetLocalAngle(180);
    aside->SetLocalPosition(Vec2(-6, 0));  // a move elsewhere, in between
    ExpectNear(aside->Position(), {8, 2, 0});
    ExpectNear(leaf->Position(), {-8, 1, 0});  // the leaf first
    ExpectNear(middle->Position(), {-8, 2, 0});

    middle->SetLocalPosition(Vec2(20, 0));
    ExpectNear(root->Position(), {2, 2, 0});  // the root, which has not moved, asked in between
    ExpectNear(leaf->Position(), {-18, 1, 0});
    // The leaf keeps its local (0, 1), which half a turn makes (0, -1) from aside at (8, 2); the
    // scale of 2 set further down makes it (0, -2).
    leaf->SetParent(aside);
    ExpectNear(leaf->Position(), {8, 1, 0});
    aside->SetLocalScale(2);
    ExpectNear(leaf->Position(), {8, 0, 0});
}

TEST_F(ObjectModel, RectanglesFollowTheirAnchors) {
    const ObjectRef root = Make(R"(<Node size="200 100">
        <Node name="corner" anchor="top-right" pivot="top-right" at="-5 -5" size="10"/>
        <Node name="body" inset="10 0 30 20"/></Node>)");
    root->SetSize({400, 300});
    // Positions count from the root's centre, so the top right corner of 400 by 300 is (200, 150),
    // less 5 each way.
    EXPECT_EQ(root->Find("corner")->Position(), Vec3(195, 145, 0));
    // The inset reads left, bottom, right, top: 400 - 10 - 30 is 360 and 300 - 0 - 20 is 280.
    EXPECT_EQ(root->Find("body")->Size(), Vec2(360, 280));
    EXPECT_EQ(root->Find("body")->OffsetMax(), Vec2(-30, -20));
}

using Templates = ObjectModel;

TEST_F(Templates, ReferencesAndBindingsLeadIntoTheInstanceAndIntoItsCopy) {
    const Ref<Probe> outside = Settled(R"(<Probe name="outside"/>)");
    // Take(7) passes 7 to b whatever is emitted, while the plain Take gets the emitted number. The
    // places of a and b come from i: 1 * 40 - 100 is -60 and 2 * 40 - 100 is -20.
    const Ref<Probe> source =
        Settled(R"x(<Probe name="root" word="root" objects="@list/*" onPoke="@b:Probe.Take(7); Probe.Take">
        <entry count="3" target="@b"/><entry target="@."/>
        <Node name="list"><Each id="a, b" i="1..2"><Probe name="$id" word="$id" at="${i * 40 - 100} 0"/></Each></Node>
    </Probe>)x");
    source->other = outside;
    const Ref<Probe> copy = Clone(source->Object())->GetComponent<Probe>();
    const Ref<Probe> copiedB = copy->Object().Find<Probe>("list/b");
    copiedB->word = "copied";
    steps.clear();
    // References inside the cloned tree lead to the copy's own objects, and those to the outside
    // stay as they are, so copy reaches the renamed b and source the old one.
    copy->onPoke.Emit(1);
    source->onPoke.Emit(2);
    EXPECT_THAT(TakeSteps(), ElementsAre("copied 7", "root 1", "b 7", "root 2"));
    EXPECT_EQ(copy->entries.at(0).count, 3);
    EXPECT_TRUE(copy->entries.at(0).target == copiedB && copy->entries.at(1).target == copy);
    EXPECT_TRUE(source->entries.at(1).target == source && copy->other == outside);
    EXPECT_EQ(copy->objects.at(1).Get(), &copiedB->Object());
    EXPECT_EQ(copiedB->Object().LocalPosition().x, -20);
}

TEST_F(Templates, DefinitionsStylesAndNestedTemplatesCombine) {
    // No other file names the theme, yet its Frame and style apply to cell.xml. The style's size
    // replaces the default 10 10, and its title is not empty, so the title node is kept and sits
    // at half the height of 80.
    Content::MountFiles({{"theme/kit.xml", R"(<Theme>
        <Define tag="Frame" title="" size="10 10"><Probe size="$size" word="frame">
            <Node name="body"><Probe name="title" word="$title" if="$title" at="0 ${size.y / 2}"/><Slot/><Node name="close"/></Node>
        </Probe></Define>
        <Style tag="Frame" name="big" size="100 80" title="styled"/></Theme>)"},
                         {"cell.xml", R"(<Frame style="big"><Node name="icon"/></Frame>)"}});
    // Children of Use go to the Slot after the cell's own icon, and Edit changes a node that is
    // already there.
    const auto compiled = Template::Compile(
        R"(<Use template="cell" word="mine"><Node name="extra"/><Edit path="title" word="edited"/></Use>)", "shop.xml");
    const ObjectRef root = compiled->Instantiate();
    std::vector<std::string> names;
    for (const SceneObject* child : root->Find("body")->Children()) names.push_back(child->Name());
    EXPECT_THAT(names, ElementsAre("title", "icon", "extra", "close"));
    EXPECT_EQ(root->Name(), "shop");
    EXPECT_EQ(root->Size(), Vec2(100, 80));
    EXPECT_EQ(root->Find("body/title")->LocalPosition().y, 40);
    EXPECT_THAT(TakeSteps(), ElementsAre("mine wake", "mine enable", "edited wake", "edited enable"));
    EXPECT_EQ(compiled->Mentions().at(1).name, "edited");
}

TEST_F(Templates, AMistakeIsRefusedWithItsFileAndLine) {
    Content::MountFiles({{"loop.xml", "<Node>\n<Use template='loop'/></Node>"}});
    const std::pair<const char*, const char*> cases[] = {
        {"<Prob/>", "test.xml:2: unknown component"},
        {"<Probe\n wrod='x'/>", "test.xml:3: Probe has no field"},
        {"<Probe other='@nobody'/>", "test.xml:2: unknown node"},
        {"<Node name='n'/><Probe other='@n'/>", "test.xml:2: \"n\" has no Probe"},
        {"<Probe onPoke='Probe.Tkae'/>", "test.xml:2: Probe has no method"},
        {"<Probe><entry count='many'/></Probe>", "test.xml:2: \"many\" is no integer"},
        {"<Node at='1 x'/>", "test.xml:2: \"x\" is no number"},
        {"<Node at='${j}'/>", "test.xml:2: unknown variable"},
        {"<Use template='loop'/>", "loop.xml:"},
        {"<Node>", "test.xml:2:"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_THAT([&] { Make(fmt::format("<Node>\n{}</Node>", line)); },
                    testing::ThrowsMessage<Error>(HasSubstr(message)));
    }
    // A refused template leaves no half-built objects behind.
    EXPECT_EQ(SceneObject::LiveCount(), 0);
}

TEST(Args, ReadersWidenAndRefuseWhatIsNotThere) {
    // Index 0 widens from int to the larger types. Index 1 holds 2^40, too much for a 32-bit int,
    // index 2 is text, and index 4 is past the end.
    const Args args{7, int64_t{1} << 40, "seven", std::vector{Probe::Entry{3}}};
    EXPECT_EQ(args.Long(0), 7);
    EXPECT_EQ(args.Float(0), 7);
    EXPECT_EQ(args.Get<std::vector<Probe::Entry>>(3).at(0).count, 3);
    EXPECT_THROW(args.Int(1), Error);
    EXPECT_THROW(args.Int(2), Error);
    EXPECT_THROW(args.Get<Probe::Entry>(0), Error);
    EXPECT_THROW(args.Int(4), Error);
}

}  // namespace
}  // namespace reef
