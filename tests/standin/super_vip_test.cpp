/*
 * Plays a guest's day with the VIP gift: the login brings a tip, a claim pays the gift, and a
 * second claim or a later login finds nothing left. Connect prepares the guest, Claim sends the
 * request and takes its answer, and the stored player is compared before and after to see what was
 * really paid.
 */
#include <gmock/gmock.h>

#include "engine/text/strings.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

class StandInSuperVip : public StandInTest {
protected:
    StandInSuperVip() { SetRules("standin.robots=0\nstandin.schedule=none"); }

    /// A guest of that VIP level, connected once the level is set, with the login's messages still in the inbox.
    TestClient& Connect(const std::string& device, int vip) {
        // The login has to come first, because it yields the user id that Change needs. The
        // returned reference points into clients and lasts no longer than that entry.
        const Json login = LogInGuest(device);
        Change(static_cast<int>(Strings::ParseInt(login.String("userId"))), fmt::format(R"({{"vip": {}}})", vip));
        return clients.emplace_back(*server, login);
    }

    Json Claim(TestClient& client) {
        client.Ask("user", "get_vip_privilege");
        return client.TakeOne("user_get_vip_privilege");
    }
};

TEST_F(StandInSuperVip, TheGiftOfTheDayIsTippedAtLoginAndPaidOnce) {
    TestClient& vip = Connect("super-device", 3);
    const std::vector<Json> tips = vip.Take("user_vip_privilege_tip");
    ASSERT_EQ(tips.size(), 1);
    EXPECT_EQ(tips[0].Int("state"), 1);

    const Player before = PlayerOf(vip.userId);
    const Json paid = Claim(vip);
    EXPECT_EQ(paid.Int("code"), 0);
    const Player after = PlayerOf(vip.userId);
    EXPECT_EQ(paid.At("rwx").Dump(), R"({"item:13101":3,"item:13102":3,"item:13103":1})")
        << "three lock cards, three freeze cards and a summon";
    for (const auto& [name, count] : paid.At("rwx").Members()) {
        ASSERT_TRUE(name.starts_with("item:1")) << name;
        // Cutting six characters drops "item:1", so "item:13101" becomes 3101, the id under which
        // the player's own count is kept.
        const int item = static_cast<int>(Strings::ParseInt(name.substr(6)));
        EXPECT_EQ(after.Count(item) - before.Count(item), count.AsLong()) << name;
    }

    const Json again = Claim(vip);
    EXPECT_EQ(again.Int("code"), 1);
    EXPECT_TRUE(again.At("rwx").Members().empty());
    // Comparing the whole description catches a refused claim that still changes something other
    // than the three items.
    EXPECT_EQ(PlayerOf(vip.userId).Describe(), after.Describe());

    // A later login of the same day is told that nothing waits.
    TestClient& back = clients.emplace_back(*server, LogInGuest("super-device"));
    const std::vector<Json> later = back.Take("user_vip_privilege_tip");
    ASSERT_EQ(later.size(), 1);
    EXPECT_EQ(later[0].Int("state"), 0);
}

TEST_F(StandInSuperVip, AnOrdinaryVipIsNeitherTippedNorPaid) {
    TestClient& vip = Connect("ordinary-device", 2);
    EXPECT_TRUE(vip.Take("user_vip_privilege_tip").empty());
    const Player before = PlayerOf(vip.userId);
    // Code 2 means not entitled, as opposed to code 1 for a gift already taken.
    EXPECT_EQ(Claim(vip).Int("code"), 2);
    EXPECT_EQ(PlayerOf(vip.userId).Describe(), before.Describe());
}

}  // namespace
}  // namespace reef::standin
