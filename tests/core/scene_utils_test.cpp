/*
 * Exercises helpers for scene objects, images, numbers and web pictures on real objects in the
 * world. Many of them finish their work later, so the tests step the world for removals, fades and
 * rolling numbers, and call FinishHttp for downloads. Pictures are served by a local web server
 * and files go to temporary folders. One test calls the helpers from a Lua script to check them
 * under their script names.
 */
#include <gmock/gmock.h>

#include "battle/effects/sorting/sorting_node.h"
#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "boot/hot/qhx_behaviour.h"
#include "core/global.h"
#include "core/utils/gain_numbers.h"
#include "core/utils/scene_helpers.h"
#include "core/utils/ui_helpers.h"
#include "core/utils/web_images.h"
#include "engine/anim/particle_system.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/script/lua_host.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "tests/support/packed_content.h"
#include "tests/support/test_web_server.h"

namespace reef::Utils {
namespace {

using testing::ElementsAre;

// Puts the component on a new object, at the top of the world if no parent is given.
template <class T>
Ref<T> Make(ObjectRef parent = {}) {
    return SceneObject::Create("node", parent)->AddComponent<T>();
}

TEST(SceneUtils, ClearChildrenSparesTheTemplateUnlessTold) {
    const ObjectRef list = SceneObject::Create("list");
    const ObjectRef first = SceneObject::Create("row", list);
    // A duplicate joins its original's parent, so the list holds three rows.
    Duplicate(Duplicate(first));
    ASSERT_EQ(list->ChildCount(), 3);
    ClearChildren(list, false);
    // The cleared children are gone only after a frame has passed.
    World::Step(0.02f);
    EXPECT_THAT(list->Children(), ElementsAre(first.Get()));
    ClearChildren(list, true);
    World::Step(0.02f);
    EXPECT_TRUE(IsDestroy(first));
}

TEST(SceneUtils, SetParentKeepsTheOffsetsFromTheAnchors) {
    const ObjectRef panel = SceneObject::Create("panel"), child = SceneObject::Create("child");
    panel->SetSize({200, 100});
    child->SetAnchors({0, 0}, {0, 1});
    child->SetOffsets({10, 5}, {30, -5});
    SetParent(child, panel);
    // The anchors span the panel's left edge over its full height. The width is 30 - 10 = 20 and
    // the height 100 - 5 - 5 = 90. The middle lies 20 to the right of the left edge, which is at
    // -100 from the panel's centre, hence -80 below.
    EXPECT_EQ(child->Size(), Vec2(20, 90));
    EXPECT_EQ(child->LocalPosition(), Vec3(-80, 0, 0));
}

TEST(SceneUtils, GreyStopsAtAGapButAFadeDoesNot) {
    const auto root = Make<Image>(), child = Make<Image>(root->Object());
    // The object between has no image of its own; it is the gap at which greying must stop.
    const auto beyondGap = Make<Image>(SceneObject::Create("gap", root->Object()));
    SetGray(root, false);
    EXPECT_TRUE(root->SharedMaterial() && !child->SharedMaterial());
    SetGray(root, true);
    EXPECT_TRUE(child->SharedMaterial() && !beyondGap->SharedMaterial());
    // False does not spare the child here as it did for SetGray: its material is cleared as well.
    SetNormal(root, false);
    EXPECT_FALSE(child->SharedMaterial());

    // The fade takes 0.1 s. The loop after it compares with an absolute time, so it relies on the
    // clock starting at 0 for this test.
    FadeTo(root->Object(), 0.25f, 0.1f);
    while (Time::Now() < 0.2) World::Step(0.02f);
    EXPECT_FLOAT_EQ(beyondGap->Alpha(), 0.25f);
}

// Through the scripts' names, which is how the hot-update module reaches them.
TEST(SceneUtils, AScriptPreparesAModelForTheUiAndDropsItsOwnBehaviours) {
    // The script builds a model with a sprite, a particle system and two behaviours, converts it
    // for the UI and then removes the behaviours whose class name starts with "ui.".
    LuaHost lua;
    lua.Run(R"(
        model = World.Create("model")
        World.Create("body", model):AddComponent "SpriteRenderer"
        World.Create("sparks", model):AddComponent "ParticleSystem"
        model:AddComponent("QhxBehaviour").ClassName = "ui.ShipModel"
        model:AddComponent("QhxBehaviour").ClassName = "lobby.Banner"
        Utils.Convert2UINode(model, true, true, true, true)
        Utils.RemoveQhxComponent(model, "ui."))",
            "model");
    // A step of no length lets the removals take effect without any time passing.
    World::Step(0);
    const ObjectRef model = World::Find("model"), body = World::Find("model/body"),
                    sparks = World::Find("model/sparks");
    for (const ObjectRef& object : {model, body, sparks}) EXPECT_EQ(object->Layer(), LayerNumber("UI"));
    EXPECT_EQ(model->LocalScale(), Vec3(100));
    EXPECT_TRUE(model->GetComponent<SortingNode>() && body->GetComponent<SortingNode>());
    EXPECT_FALSE(sparks->GetComponent<SortingNode>());
    // The script gave the model itself no particle system, so the conversion added this one, and
    // it must be switched off.
    const auto quiet = model->GetComponent<ParticleSystem>();
    ASSERT_TRUE(quiet);
    EXPECT_FALSE(quiet->Enabled());
    const auto behaviours = model->GetComponents<QhxBehaviour>();
    ASSERT_EQ(behaviours.size(), 1u);
    EXPECT_EQ(behaviours[0]->ClassName, "lobby.Banner");
}

TEST(SceneUtils, AHeadPictureFallsBackToTheBottle) {
    MountPackedContent();
    const auto head = Make<Image>();
    std::vector<std::string> warnings;
    Log::Observe([&](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info) warnings.emplace_back(line);
    });
    // The sprite's name is the last part of the address without its extension, so a full link and
    // a bare head_5 are treated alike. A name that the atlas lacks ends at the bottle.
    for (const auto& [url, sprite] : {std::pair{"https://heads.example/u/head_3.png", "head/head_3"},
                                      {"head_5", "head/head_5"},
                                      {"https://heads.example/u/lost.jpg", "head/fish_head_bottle"},
                                      {"", "head/fish_head_bottle"}}) {
        SetHeadSprite(url, head);
        ASSERT_TRUE(head->GetSprite()) << url;
        EXPECT_EQ(head->GetSprite()->name, sprite);
    }
    // The observer writes to a local list, so it is removed before that goes out of scope.
    Log::Observe({});
    // A lost picture is worth a line; a player who never chose one is not.
    EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr("lost")));
    // No image at all must be tolerated; the call passes by not failing.
    SetHeadSprite("head_1", nullptr);
}

TEST(SceneUtils, AWebViewFrameCountsPixelsFromTheTopLeft) {
    // The UI is made half as large as the screen, so one unit is two pixels.
    Position::uiWidth = Screen::Size().x / 2;
    Position::uiHeight = Screen::Size().y / 2;
    const Vec2 centre = Screen::Size() / 2.f;
    // The arguments are two opposite corners, measured upwards from the centre. A y of 50 becomes
    // 100 pixels above the centre and is the top, and 10 becomes 20 pixels above and is the
    // bottom, because the frame counts downwards.
    EXPECT_EQ(GetWebViewFrame({0, 10}, {100, 50}), (Rect{centre + Vec2(0, -100), centre + Vec2(200, -20)}));
}

TEST(GainNumbers, RollThroughEvenStepsToTheExactAmount) {
    Global::Inst();
    const auto label = Make<Text>();
    RollNumber(0.1f, label, 0, 1000, 3);
    std::vector<std::string> shown{""};
    while (Time::Now() < 1) {
        World::Step(0.01f);
        // Keeps a text only when it changes, so the list holds the steps and not the frames.
        if (label->GetText() != shown.back()) shown.push_back(label->GetText());
    }
    // The step is 1000 / 3 in whole numbers, 333. Three of them would end at 999, so the last step
    // is set to the amount itself.
    EXPECT_THAT(shown, ElementsAre("", "333", "666", "1,000"));

    // A count of 0 steps must neither fail nor stall, but end on the amount.
    RollNumber(0.1f, label, 5, 7, 0);
    while (Time::Now() < 2) World::Step(0.01f);
    EXPECT_EQ(label->GetText(), "7");
}

TEST(GainNumbers, TurnRedFromTheLimitIfTheFontHasARedVariant) {
    MountPackedContent();
    const auto label = Make<Text>();
    const auto fontFor = [&](int64_t gain) {
        SetCommonGainNumberFnt(label, gain);
        return label->GetFont()->Name();
    };
    label->SetFont(Font::Find("fnt_gold"));
    EXPECT_EQ(fontFor(Game::chipMultipleColorLimit), "fnt_gold_to_red");
    // The second call finds the red font already set and must not look for a red variant of that.
    // One below the limit brings the gold font back, so the limit itself counts as red.
    EXPECT_EQ(fontFor(Game::chipMultipleColorLimit), "fnt_gold_to_red");
    EXPECT_EQ(fontFor(Game::chipMultipleColorLimit - 1), "fnt_gold");
    // A font without a red variant is left in place rather than replaced by nothing.
    label->SetFont(std::make_shared<Font>(Font{.name = "no_variant"}));
    EXPECT_EQ(fontFor(Game::chipMultipleColorLimit), "no_variant");
}

class WebImagesTest : public testing::Test {
protected:
    // The odd size of 3 by 2 serves as a mark: the tests recognise the downloaded picture by its
    // width or height.
    WebImagesTest() { server.SetBody(Bitmap::Filled(3, 2, {}).EncodePng()); }

    TestWebServer server;
};

TEST_F(WebImagesTest, AreCachedOnlyOnceShown) {
    const auto closed = Make<Image>(), first = Make<Image>(), second = Make<Image>();
    HttpImg(closed, server.Url("/head"));
    // The image is gone before its reply comes, so that download is not cached and the next one
    // has to ask the server again.
    DestroyNow(closed->Object());
    FinishHttp();
    HttpImg(first, server.Url("/head"));
    EXPECT_FALSE(first->GetSprite());
    FinishHttp();
    HttpImg(second, server.Url("/head"));
    // `second` has its sprite without another FinishHttp, so it came from the cache. That makes
    // two requests in all, for three images.
    ASSERT_TRUE(first->GetSprite() && second->GetSprite());
    EXPECT_EQ(second->GetSprite()->texture->Width(), 3);
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(WebImagesTest, OnlyARealPictureIsSaved) {
    const Files::TempFolder folder;
    Files::UseDataDir(folder.Path());
    // An empty address, an error reply and a body that is no picture must each leave the folder
    // empty.
    for (const std::string& url : {std::string(), server.Url("/status/404"), server.Url("/bytes/9")})
        HttpImgPngToNative(url);
    FinishHttp();
    EXPECT_THAT(Files::List(folder.Path()), ElementsAre());
    HttpImgPngToNative(server.Url("/share"));
    FinishHttp();
    EXPECT_EQ(Bitmap::Decode(Files::Read(folder / "beauty_share.png")).height, 2);
}

// A prize's or a head's picture shows the atlas's sprite at once and the web's once it has come, fetched once for
// every image that waits for it and kept in the data folder; an address of another host is never fetched.
TEST_F(WebImagesTest, APictureShowsItsSpriteAndThenTheWebsCopyKeptForNextTime) {
    MountPackedContent();
    const Files::TempFolder folder;
    Files::UseDataDir(folder.Path());
    Global::SetHosts(server.Url("/"));
    // A bare or relative address is cut down to its file name and looked up under the game's own
    // pictures, so "../head_3.png" cannot lead out of that folder. A full address is kept when it
    // is on the configured host, and another host or scheme yields no source.
    for (const auto& [address, source] :
         std::vector<std::pair<std::string, std::string>>{{"head_3.png", Global::picturesUrl + "head/head_3.png"},
                                                          {"icon/head_3.png", Global::picturesUrl + "head/head_3.png"},
                                                          {server.Url("/u/head_3.png"), server.Url("/u/head_3.png")},
                                                          {"https://heads.example/u/head_3.png", ""},
                                                          {"../head_3.png", Global::picturesUrl + "head/head_3.png"},
                                                          {"file:///etc/head_3.png", ""},
                                                          {"", ""}}) {
        EXPECT_EQ(PictureSource(address, "atlas_head"), source) << address;
    }

    const auto first = Make<Image>(), second = Make<Image>();
    ShowPicture(first, "head_3.png", "atlas_head", "fish_head_bottle");
    // Asks for the same picture while the first request is still open; the single request counted
    // below shows that the two images share it.
    ShowPicture(second, "head_3.png", "atlas_head", "fish_head_bottle");
    ASSERT_TRUE(first->GetSprite());
    EXPECT_EQ(first->GetSprite()->name, "head/head_3") << "the sprite until the picture comes";
    FinishHttp();
    for (const auto& image : {first, second}) {
        ASSERT_TRUE(image->GetSprite());
        EXPECT_EQ(image->GetSprite()->texture->Width(), 3);
    }
    EXPECT_EQ(server.Requests().size(), 1u);
    const std::vector<std::string> kept = Files::List(folder / "pictures");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Bitmap::Decode(Files::Read(folder / ("pictures/" + kept[0]))).width, 3) << "kept for the next launch";

    // A picture that does not come leaves the sprite, or the fallback.
    const auto lost = Make<Image>();
    // No sprite has this name and the server answers with an error, so the fallback stays on show.
    // The attempt still counts as the second request.
    ShowPicture(lost, server.Url("/status/404"), "atlas_head", "fish_head_bottle");
    FinishHttp();
    EXPECT_EQ(lost->GetSprite()->name, "head/fish_head_bottle");
    EXPECT_EQ(server.Requests().size(), 2u);
    // The hosts are shared by the whole process, so this test's server is not left set in them.
    Global::SetHosts("");
}

}  // namespace
}  // namespace reef::Utils
