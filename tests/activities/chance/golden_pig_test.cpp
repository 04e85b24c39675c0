// The golden pig's turntable, banners, record rows and reels.

#include "activities/chance/golden_pig.h"

#include "activities/chance/golden_pig/golden_pig_record.h"
#include "activities/chance/golden_pig/golden_pig_reward.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/random.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/text/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "tests/activities/activity_fixture.h"

namespace reef {
namespace {

using GoldenPigWheel = ActivityFixture;

// The first argument is the pointer, the second the symbol. Sectors are 60 degrees wide, so
// pointer 1 reaches the middle of the first at 30. The others already rest 30 degrees further back
// each, which their offsets leave out: for pointer 2 and symbol 2, 120 + 30 = 150, the middle of
// the third sector.
TEST_F(GoldenPigWheel, EachPointerIsOffsetToTheMiddleOfItsSymbolsSector) {
    EXPECT_EQ(GoldenPigReward::GoldenTotalAngleOffset(1, 1), 30);
    EXPECT_EQ(GoldenPigReward::GoldenTotalAngleOffset(2, 2), 120);
    EXPECT_EQ(GoldenPigReward::GoldenTotalAngleOffset(3, 3), 210);
    EXPECT_EQ(GoldenPigReward::GoldenTotalAngleOffset(1, 6), 90);
    // With A = 1500 (m = 60) and symbol 6 the first pointer turns by 60 - 1080 - 90.
    EXPECT_EQ(60 - 1080 - GoldenPigReward::GoldenTotalAngleOffset(1, 6), -1110);
    // Symbols run from 1 to 6; anything else throws instead of giving an angle.
    EXPECT_THROW(GoldenPigReward::GoldenTotalAngleOffset(1, 7), std::exception);

    // Wherever the wheel stops, pointer k resting at -30 (k - 1) degrees and turned as the wheel's rest demands lies
    // over its symbol's sector, up to the 29 degrees that it may wander either way.
    for (const int wheel : {1500, 1620, 1999}) {
        for (int k = 1; k <= 3; ++k) {
            for (int symbol = 1; symbol <= 6; ++symbol) {
                // From the middle of a sector it is 30 degrees to either edge, so 29 is the widest
                // whole number that stays clear of the neighbours.
                for (const float jitter : {-29.f, 0.f, 29.f}) {
                    const float rest = -30.f * static_cast<float>(k - 1);
                    // The pointers turn backwards by three, four and five whole turns, which do
                    // not change the sector they end on.
                    const float turn = static_cast<float>(wheel % 360) - 360.f * static_cast<float>(k + 2) -
                                       GoldenPigReward::GoldenTotalAngleOffset(k, symbol) + jitter;
                    const float pointer = rest + turn;
                    // Subtracting the pointer gives its place on the wheel. For wheel 1500,
                    // pointer 1 and symbol 6 without jitter, 1500 + 360 + 1110 = 2970, which is 90
                    // after eight whole turns and so lies in sector 2.
                    EXPECT_EQ(GoldenPigReward::SectorAt(static_cast<float>(wheel) + 360 - pointer),
                              GoldenPigReward::rewardDics.at(symbol))
                        << wheel << " " << k << " " << symbol << " " << jitter;
                }
            }
        }
    }
}

// The wheel's two turns and the pointers come to rest where the draws say, however few frames a second the machine
// draws: a slow machine used to lose the last frame of the wheel's backswing, and its pointers stood on other symbols.
TEST_F(GoldenPigWheel, ThePointersStopOnTheirSymbolsAtAnyFrameRate) {
    // The same seed for each frame rate gives the same draws, so the rests can be compared with
    // each other.
    constexpr uint64_t kSeed = 17;
    // One symbol for each pointer, in the pointers' order.
    GoldenPig::slotList = {6, 1, 4};
    std::vector<float> rests;
    for (const float fps : {16.f, 30.f, 60.f}) {
        Sit(28002);
        const auto turntable = Asset::LoadPrefab(World::Find("/main_canvas"), "ui_golden_pig", "golden_pig_reward")
                                   ->GetComponent<GoldenPigReward>();
        // A seat other than the player's own.
        turntable->SetSeatId(Game::seatId + 1);
        // Seeded after loading and right before Init, so random numbers used by the loading cannot
        // shift the draws.
        Random::Seed(kSeed);
        turntable->Init();
        // Steps the world directly with the frame length under test; at 16 frames a second that is
        // 0.0625 s a step.
        for (float t = 0; t < 14; t += 1 / fps) World::Step(1 / fps);
        const float wheel = turntable->Object().Find("art/wheel")->LocalAngle();
        // fmod keeps the sign of its argument, so ten whole turns are added first to bring a
        // negative angle into 0 to 360.
        rests.push_back(std::fmod(wheel + 3600, 360.f));
        for (int k = 1; k <= 3; ++k) {
            const float hand = turntable->Object().Find(fmt::format("art/hand{}", k))->LocalAngle();
            EXPECT_EQ(GoldenPigReward::SectorAt(wheel + 360 - hand),
                      GoldenPigReward::rewardDics.at(GoldenPig::slotList.at(static_cast<size_t>(k - 1))))
                << fps << " frames a second, pointer " << k;
        }
        // The old turntable has to be gone before the next one is loaded under the same canvas.
        Destroy(turntable->Object());
        Run(0.1f);
    }
    EXPECT_NEAR(rests[0], rests[2], 0.01f) << "16 against 60 frames a second";
    EXPECT_NEAR(rests[1], rests[2], 0.01f) << "30 against 60 frames a second";
    EXPECT_THAT(errors, IsEmpty());
}

// A sector includes its upper edge but not its lower one: 60 is still sector 1 and 61 is sector 2.
// Zero therefore counts as 360 and belongs to sector 6. Negative angles wrap round, so -61 is 299
// and lands in sector 5.
TEST_F(GoldenPigWheel, TheWheelsRestLightsTheLastSectorAndNoneIsOutOfRange) {
    for (const auto& [angle, sector] : std::vector<std::pair<float, int>>{
             {0, 6}, {360, 6}, {720, 6}, {0.5f, 1}, {60, 1}, {61, 2}, {300, 5}, {359.9f, 6}, {-1, 6}, {-61, 5}}) {
        EXPECT_EQ(GoldenPigReward::SectorAt(angle), sector) << angle;
    }
}

// The pairs sit on both sides of each change of unit. Fractions are dropped: 200,000 s is 2.3 days
// and is told as 2.
TEST_F(GoldenPigWheel, AnAgeIsToldInTheLargestWholeUnit) {
    for (const auto& [seconds, key, count] :
         std::vector<std::tuple<int64_t, std::string, int64_t>>{{59, "string_Xmiaoqian", 59},
                                                                {60, "string_Xfenzhongqian", 1},
                                                                {3599, "string_Xfenzhongqian", 59},
                                                                {3600, "string_Xxiaoshiqian", 1},
                                                                {86399, "string_Xxiaoshiqian", 23},
                                                                {86400, "string_Xtianqian", 1},
                                                                {200000, "string_Xtianqian", 2}}) {
        EXPECT_EQ(GoldenPigRecordItem::formatTime(seconds), Config::StrFormat(key, count)) << seconds;
    }
    EXPECT_EQ(GoldenPigRecordItem::formatTime(90000), "1天前") << "not hours";
    // The bars do not follow the order of the shares, so each of the three is pinned.
    EXPECT_EQ(GoldenPigRecordItem::GetSpoilBg(60), "bar1");
    EXPECT_EQ(GoldenPigRecordItem::GetSpoilBg(20), "bar2");
    EXPECT_EQ(GoldenPigRecordItem::GetSpoilBg(40), "bar3");
}

TEST_F(GoldenPigWheel, ARecordRowTellsThePrizeInPlainDigits) {
    const auto row =
        Asset::LoadPrefab<GoldenPigRecordItem>(World::Find("/main_canvas"), "ui_activity_golden_pig", "record_item");
    ASSERT_TRUE(row);
    MsgAuPigRecordItemData data;
    data.name = "渔友";
    data.spoils = 20;
    // Too large for 32 bits, and it must appear without the thousands separators that the pool
    // banner uses.
    data.lotteryChip = 1'234'567'890'123;
    row->Init(data);
    const auto text = [&](std::string_view path) {
        return row->Object().FindDeep(path)->GetComponent<Text>()->GetText();
    };
    EXPECT_EQ(text("prize"), "获得1234567890123金币");
    EXPECT_EQ(text("spoil"), Config::StrFormat("string_guafenjiangchiX", 20));
}

TEST_F(GoldenPigWheel, TheBannerShowsItsRoomsPoolAndNothingForAPoolThatIsMissing) {
    // Takes the seat before the banner is built, since the room decides which pool it shows: 28002
    // the first of the list, 28005 the third.
    const auto banner = [](int roomKind) {
        Sit(roomKind);
        return Template::Compile(R"(<Node><GoldenPigPanel fntPool="@pool" textPool="@text"/>
                                      <Label name="pool" text="0"><UIRollPool/></Label><Label name="text" text=""/></Node>)",
                                 "test")
            ->Instantiate(World::Find("/main_canvas"));
    };
    GoldenPig::coLotteryPool = {"1200", "3400"};
    const ObjectRef low = banner(28002);
    Run(0.1f);
    EXPECT_EQ(low->Find("text")->GetComponent<Text>()->GetText(), "1,200");
    // The third pool is not known yet: the banner counts from nothing, and takes the pool when it comes.
    const ObjectRef high = banner(28005);
    Run(0.1f);
    EXPECT_EQ(high->Find("text")->GetComponent<Text>()->GetText(), "");
    // The list is replaced before the event, which carries no amount itself, so the banner has to
    // find the new pool in place.
    GoldenPig::coLotteryPool = {"1200", "3400", "5600000"};
    EventCenter::Trigger("pig_lottery_pool");
    Run(3);
    // The rolling number contains commas that would stop the parse; text that is no number counts
    // as 0 and fails the check.
    EXPECT_GT(Strings::TryParseLong(Strings::Replace(high->Find("pool")->GetComponent<Text>()->GetText(), ",", ""))
                  .value_or(0),
              1000)
        << "it rises towards the pool";
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(GoldenPigWheel, TheArrivalBannerSoundsItsFanfareOnceAndLeavesAfterItsSweep) {
    Sit(28005);
    GoldenPig::coLotteryPool = {"1200", "3400", "5600000"};
    const int before = AudioEngine::TimesStarted("golden_pig_coming");
    const ObjectRef banner = Asset::LoadPrefab(World::Find("/main_canvas"), "ui_golden_pig", "pig_coming");
    ASSERT_TRUE(banner);
    Run(0.1f);
    EXPECT_EQ(AudioEngine::TimesStarted("golden_pig_coming") - before, 1);
    EXPECT_EQ(banner->Find("band/pool")->GetComponent<Text>()->GetText(), "5,600,000");
    // Some 3.4 s after loading the banner has destroyed itself, and the reference turns false.
    Run(3.3f);
    EXPECT_FALSE(banner) << "gone at the end of its sweep";
    EXPECT_EQ(AudioEngine::TimesStarted("golden_pig_coming") - before, 1);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(GoldenPigWheel, AReelShowsItsSymbolBetweenItsNeighboursOnlyForAWholeResult) {
    const ObjectRef reel = Template::Compile(R"(<Node>
            <GoldenPigSlotMovie slotTag="2" icon1="@a" icon2="@b" icon3="@c"/>
            <Image name="a"/><Image name="b"/><Image name="c"/></Node>)",
                                             "test")
                               ->Instantiate(World::Find("/main_canvas"));
    const auto sprite = [&](std::string_view name) {
        // An image without a sprite yields an empty name, which is how the test sees that nothing
        // was set.
        const SpritePtr& shown = reel->Find(name)->GetComponent<Image>()->GetSprite();
        return shown ? shown->Name() : std::string();
    };
    // Two symbols are no whole result, so the reel leaves its images empty even after 7 s.
    GoldenPig::slotList = {1, 2};
    Run(7);
    EXPECT_EQ(sprite("a"), "");
    GoldenPig::slotList = {3, 4, 6};
    GoldenPig::slotScoreDouble = 1;
    // Listens from here on, so the end of the reel is recorded for the last check, which allows it
    // exactly once.
    Hear({"game_pig_slot_end"});
    // The second attempt uses a fresh copy that starts with the whole result in place. It is
    // cloned before the first reel is destroyed, as it needs that one as its source.
    const ObjectRef again = Clone(*reel, World::Find("/main_canvas"));
    Destroy(*reel);
    Run(7);
    // Reads from the copy, because the earlier helper looks at the reel that was destroyed.
    const auto image = [&](std::string_view name) {
        const SpritePtr& shown = again->Find(name)->GetComponent<Image>()->GetSprite();
        return shown ? shown->Name() : std::string();
    };
    EXPECT_THAT(image("a"), testing::EndsWith("golden_pig_clownfish"));
    EXPECT_THAT(image("b"), testing::EndsWith("golden_pig_puffer"));
    EXPECT_THAT(image("c"), testing::EndsWith("golden_pig_wealth"));
    EXPECT_THAT(heard, ElementsAre("game_pig_slot_end"));
}

}  // namespace
}  // namespace reef
