/*
 * Covers small building blocks shared across the game: components that allow one instance, manual
 * updates, repeated copies and the object pool, then an id allocator, a JSON list conversion and a
 * checked array. The component tests build objects in the world, some from short XML texts, and
 * step it so that delayed removals take effect. The fixture clears the world after each of them;
 * the last three tests need no world.
 */
#include <gtest/gtest.h>

#include "core/components/id_allocator.h"
#include "core/components/json_utility.h"
#include "core/components/manual_update.h"
#include "core/components/object_pool.h"
#include "core/components/reorderable_array.h"
#include "core/components/singletons.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace reef {
namespace {

class SharedComponents : public testing::Test {
protected:
    ~SharedComponents() override { World::Clear(); }

    static ObjectRef Make(std::string_view xml, ObjectRef parent = {}) {
        return Template::Compile(xml, "test.xml")->Instantiate(parent);
    }
};

TEST_F(SharedComponents, OnlyTheFirstOfANameSurvives) {
    const ObjectRef first = Make("<SingleInstance name='a'/>"), second = Make("<SingleInstance name='a'/>");
    // The surplus instance need not be gone at once, so a frame passes before the check.
    World::Step(0.1f);
    EXPECT_TRUE(first && !second);
    DestroyNow(first);
    const ObjectRef third = Make("<SingleInstance name='a'/>");
    World::Step(0.1f);
    EXPECT_TRUE(third);

    // The object is renamed before it dies. The name it first claimed, "a", must be the one
    // released, or the fourth would be turned away.
    third->SetName("b");
    DestroyNow(third);
    const ObjectRef fourth = Make("<SingleInstance name='a'/>");
    World::Step(0.1f);
    EXPECT_TRUE(fourth);
}

struct Lonely final : SingletonComponent<Lonely> {};

TEST_F(SharedComponents, ASingletonIsTheFirstToWakeOrIsMadeOnDemand) {
    const auto first = SceneObject::Create("first")->AddComponent<Lonely>();
    SceneObject::Create("second")->AddComponent<Lonely>();
    EXPECT_EQ(Lonely::Instance(), first);
    DestroyNow(first->Object());
    // With the first destroyed, Instance does not fall back on the second component but makes a
    // new object with this name.
    EXPECT_EQ(Lonely::Instance()->Object().Name(), "SingletonGO");
}

// Passes the update on to a callback, so the test can decide what each caller does in its turn.
struct Caller final : ManualUpdateBehaviour {
    void ManualUpdate() override { step(); }
    Callback<void()> step;
};

TEST_F(SharedComponents, ManualUpdatesRunNewestFirstAndSurviveRemovalMidWalk) {
    std::string calls;
    std::vector<Ref<Caller>> callers;
    for (const char name : {'A', 'B', 'C'}) {
        callers.push_back(SceneObject::Create("caller")->AddComponent<Caller>());
        callers.back()->step = [&, name] {
            calls += name;
            // The first frame gives CBA. In the second, C's call completes "CBAC" and destroys A
            // in the middle of the walk; B still gets its turn and A does not, which ends in
            // CBACB.
            if (calls == "CBAC") DestroyNow(callers[0]);
        };
    }
    World::Step(0.1f);
    World::Step(0.1f);
    EXPECT_EQ(calls, "CBACB");
}

TEST_F(SharedComponents, RepeatMakesItsCopies) {
    for (const auto& [forever, copies] : {std::pair{"false", 4}, std::pair{"true", 5}}) {
        const ObjectRef parent = SceneObject::Create("parent");
        Make(fmt::format("<Repeat name='spark' DestoryTime='10' RepeatForever='{}'/>", forever), parent);
        // 32 steps of 0.25 s make 8 s, less than the copies' 10 s, so all of them are still there
        // beside the original. The 40 further steps reach 18 s, when only the original remains.
        for (int i = 0; i < 32; ++i) World::Step(0.25f);
        EXPECT_EQ(parent->ChildCount(), 1 + copies);
        for (int i = 0; i < 40; ++i) World::Step(0.25f);
        ASSERT_EQ(parent->ChildCount(), 1);
        EXPECT_TRUE(parent->Child(0)->ActiveSelf());
    }
}

TEST_F(SharedComponents, ThePoolGivesBackTheOldestAtItsPlaceInTheWorld) {
    const ObjectRef older = SceneObject::Create("coin"), parent = Make("<Node name='parent' at='5 0'/>");
    ObjectPool::GetInstance().RecyclePrefab("coin", older);
    ObjectPool::GetInstance().RecyclePrefab("coin", SceneObject::Create("coin"));
    EXPECT_FALSE(older->ActiveSelf());
    EXPECT_EQ(ObjectPool::GetInstance().GetPrefab("coin", "effect", "coin", parent), older);
    EXPECT_TRUE(older->ActiveSelf());
    // The coin stood at 0 in the world and the parent stands at 5, so keeping its place gives a
    // local x of 0 - 5 = -5.
    EXPECT_EQ(older->LocalPosition().x, -5);
}

TEST(IDAllocator, ReusesIdsInTheOrderFreed) {
    IDAllocator ids(1, 3);
    // The range 1 to 3 holds three ids; 0 is the answer once they are used up.
    for (const int id : {1, 2, 3, 0}) EXPECT_EQ(ids.Alloc(), id);
    // Id 2 is freed twice but must be handed out once, or two owners would share it; the third
    // Alloc below therefore gives 0.
    for (const int id : {2, 1, 2}) ids.Free(id);
    for (const int id : {2, 1, 0}) EXPECT_EQ(ids.Alloc(), id);
}

TEST(JsonUtility, ListsConvertThroughText) {
    // A number in quotes converts like a bare one, a fraction is refused rather than cut to 1, and
    // a null value gives an empty list.
    EXPECT_EQ(JsonUtility::ToList<int>(Json::Parse(R"([1, "2"])")), (std::vector{1, 2}));
    EXPECT_ANY_THROW(JsonUtility::ToList<int>(Json::Parse("[1.5]")));
    EXPECT_TRUE(JsonUtility::ToList<std::string>(Json()).empty());
}

TEST(ReorderableArray, ChecksItsIndices) {
    ReorderableArray<int> list;
    list.CopyFrom(std::vector{7, 8, 7});
    // Index 3 equals the size, which Insert accepts as appending. Remove then takes the first 7
    // alone, leaving 8, 7, 9, and RemoveAt(3) throws because it needs an existing element.
    list.Insert(3, 9);
    EXPECT_TRUE(list.Remove(7));
    EXPECT_EQ(list.ToArray(), (std::vector{8, 7, 9}));
    EXPECT_ANY_THROW(list.RemoveAt(3));
    std::vector<int> target(3);
    // Three elements from index 1 on would need four places, and the target has three.
    EXPECT_ANY_THROW(list.CopyTo(target, 1));
}

}  // namespace
}  // namespace reef
