/*
 * Checks how chip amounts are shortened to 万 (ten thousand) and 亿 (hundred million), and how a
 * rolling counter steps to its total. The rolls run on real scene frames, and Shown records each
 * change of the text.
 */
#include "activities/board/ballinko_numbers.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"
#include "tests/activities/activity_fixture.h"

namespace reef {
namespace {

class PinballNumbers : public ActivityFixture {
protected:
    /// Every text that the counter shows, frame by frame, until it has been still for a second.
    static std::vector<std::string> Shown(const Text& text) {
        std::vector<std::string> shown;
        for (int still = 0; still < 60;) {
            Run(0.001f);  // one frame
            // An empty text is not recorded at first, so a counter should start blank; any old
            // text would count as its first value.
            const bool changed = shown.empty() ? !text.GetText().empty() : text.GetText() != shown.back();
            still = changed ? 0 : still + 1;
            if (changed) shown.push_back(text.GetText());
        }
        return shown;
    }
};

TEST_F(PinballNumbers, ChipsAreWrittenInTenThousandsAndHundredMillions) {
    using namespace BallinkoNumbers;
    // AbbrWan rounds and drops trailing zeros, AbbrWanStatic keeps a fixed number of decimals, and
    // AbbrWanInt and AbbrWanADDN cut: 12.3456 becomes 12.34万, not 12.35万.
    const std::pair<std::string, std::string> kCases[] = {
        {AbbrWan(999'999), "999999"},
        {AbbrWan(12'345'678), "1234.57万"},
        {AbbrWanInt(12'345'678), "1234万"},
        {AbbrWan(1'230'000), "123万"},
        {AbbrWan(300'000'000), "3亿"},
        {AbbrWanStatic(300'000'000, 1), "3.0亿"},
        {AbbrWanStatic(1'500'000, 2), "150.00万"},
        {AbbrWanADDN(9'999), "9999"},
        {AbbrWanADDN(123'456), "12.34万"},
        {PlainAbbrWan(15'000), "1.5万"},
        {PlainAbbrWan(9'999), "9999"},
    };
    for (const auto& [shown, expected] : kCases) EXPECT_EQ(shown, expected);
}

TEST_F(PinballNumbers, ACounterRollsToItsTotalInTheFormatOfTheTotal) {
    using namespace BallinkoNumbers;
    const ObjectRef holder = SceneObject::Create("counter");
    const Ref<Text> text = holder->AddComponent<Text>();
    // One step is 12,345,678 / 20 = 617,283.9, shown cut to 617283. Two steps make 1,234,567.8,
    // past a million, hence 123.46万.
    RollCounter(kProRoll, 0.2f, text, 0, 12'345'678, 20);
    const std::vector<std::string> shown = Shown(*text);
    ASSERT_EQ(shown.size(), 19u) << "the final text follows the nineteenth value in the same frame";
    EXPECT_EQ(shown[0], "617283") << "a twentieth, in plain digits below a million";
    EXPECT_EQ(shown[1], "123.46万") << "from a million on, with the total's two decimals";
    EXPECT_EQ(shown.back(), "1234.57万");

    text->SetText("");
    RollCounter(kPlainRoll, 0, text, 100, 100, 20);
    EXPECT_THAT(Shown(*text), ElementsAre("100")) << "an empty roll shows its one value throughout";
}

TEST_F(PinballNumbers, ASlowFrameTakesTheCountOnOneStepAndTheLastValueComesOnTime) {
    using namespace BallinkoNumbers;
    const ObjectRef holder = SceneObject::Create("counter");
    const Ref<Text> text = holder->AddComponent<Text>();
    RollCounter(kPlainRoll, 0, text, 0, 5000, 20);
    World::Step(1 / 16.f);
    // Steps are 5000 / 20 = 250. A slow frame moves the count by one of them and does not catch
    // up, or the text would already be past 250.
    World::Step(1 / 3.f);  // the longest frame: five steps' time
    EXPECT_EQ(text->GetText(), "250");
    World::Step(1 / 16.f);
    EXPECT_EQ(text->GetText(), "500");
    // Values lost to the slow frame are skipped at the end, not played late.
    Run(1.5f);
    EXPECT_EQ(text->GetText(), "5,000") << "the last value comes when the time is up";
}

}  // namespace
}  // namespace reef
