/*
 * Drives the login, certification, share, rating and battery screens against a simulated clock and
 * checks what the player sees and what is sent to the server. Tests put static state in place
 * first, then load a prefab or window, call Run so that its components start, and act through
 * Press and Type. Results are read back from scene objects, from toasts, from the keys and
 * parameters gathered by net, or from the events in heard. Much of that state is static or global
 * and outlives a window, so loops over several cases destroy their objects and set their inputs
 * anew before the next round.
 */
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/global.h"
#include "engine/base/clock.h"
#include "engine/render/input.h"
#include "engine/scene/world.h"
#include "engine/text/date_time.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "platform/bridge/framework.h"
#include "platform/bridge/native_sdk.h"
#include "platform/certification/certification_view.h"
#include "platform/certification/certification_windows.h"
#include "platform/login/login_panel.h"
#include "platform/login/role_data.h"
#include "platform/share/share_mgr.h"
#include "player/me.h"
#include "tests/support/client_fixture.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

// Unix seconds of midnight UTC on 1 January 2026. Ages and registration times below are counted
// back from this instant.
constexpr int64_t kNewYear2026 = 1'767'225'600;

// Starts its tests at the same simulated instant with a blank certificate record; other static
// values that a test depends on are set in its own body.
class Account : public ClientFixture {
protected:
    Account() {
        // Simulate takes milliseconds, hence the factor 1000, while Advance takes seconds.
        Clock::Simulate(kNewYear2026 * 1000);
        // A fixed offset keeps day borders and formatted dates independent of the machine's time
        // zone.
        Clock::SetUtcOffset(0);
        // This does not touch Certificate::leftTime, which is static and not part of the instance,
        // so the countdown tests set it themselves.
        Certificate::inst = {};  // one test certifies the player, and the run keeps the record
    }

    /// On the wall clock and the frame clock alike.
    static void Pass(int seconds) {
        // Steps of one second keep the two clocks together. One long step would jump over the
        // moments that a countdown passes through.
        for (int i = 0; i < seconds; ++i) {
            Clock::Advance(1);
            Run(1);
        }
    }

    // Calls the method by its name, as a scene binding would, so a renamed component or method
    // shows up when the test runs and not when it is compiled. The component must exist, since the
    // result is dereferenced.
    static void Press(ObjectRef object, std::string_view component, std::string_view method) {
        Described::Of(*object->GetComponent(component)).Call(method);
    }

    // Looks the field up in the whole world, so a window left over from an earlier case could
    // receive the text instead.
    static void Type(std::string_view input, std::string_view text) {
        World::Find(input)->GetComponent<InputField>()->SetText(text);
    }

    static std::string TextAt(std::string_view path) { return World::Find(path)->GetComponent<Text>()->GetText(); }
};

TEST(LoginRules, AreAsLooseAsTheServiceExpects) {
    using namespace LoginRules;
    // Eleven digits with a leading 1 pass, and so does a stray character after them. A leading 2
    // or a length of ten fails.
    EXPECT_TRUE(IsMobile("10000000000") && IsMobile("13800138000x"));
    EXPECT_FALSE(IsMobile("23800138000") || IsMobile("1380013800"));
    // A new password needs six characters with both a letter and a digit. The second sample has 23
    // characters, so length alone does not rule it out there.
    EXPECT_TRUE(IsNewPassword("abc123") && IsNewPassword("abcdefghijklmnopqrstuv1"));
    EXPECT_FALSE(IsNewPassword("123456") || IsNewPassword("abcdef") || IsNewPassword("ab12"));
    EXPECT_TRUE(IsUpgradeCode("abcde1"));
    EXPECT_FALSE(IsUpgradeCode("12345") || IsUpgradeCode("abcdef"));
}

TEST(CertificationCountdown, ShowsDaysHoursOrMinutes) {
    // 3661 seconds are 1 hour, 1 minute and 1 second. Exactly 86400 still reads as 24 hours; the
    // day form begins one second later and drops the remainder. Negative time reads as zero.
    for (const auto& [seconds, text] :
         {std::pair{-5, "00:00"}, {600, "10:00"}, {3661, "01时01:01"}, {86400, "24时00:00"}, {86401, "1天"}})
        EXPECT_EQ(CertificationCountdownText(seconds), text);
}

TEST_F(Account, RolesAreSortedAndOldAccountsGetThePrompt) {
    RoleData& roles = RoleData::inst;
    const auto parse = [&](int daysOld) {
        Json list;
        // The ids are out of order and share one registration time, so it cannot be the earliest
        // registration that makes 5 the primary role.
        for (const int id : {9, 5, 7})
            list.Push(Json::Object({{"user_id", id}, {"regist_time", kNewYear2026 - daysOld * 86400}}));
        roles.Parse(Json::Object({{"result", Json::Object({{"code", 0}, {"data", list}})}}).Dump());
    };
    // With no creation time set for the player, the prompt depends on the registration times in
    // the list: three days are too few, four are enough.
    Me::createTime = "";
    parse(3);
    EXPECT_TRUE(roles.IsPrimaryRole(5) && !roles.IsPrimaryRole(9) && roles.ShowSwitchRole());
    EXPECT_FALSE(roles.popChoiceRoleOnce);
    parse(4);
    EXPECT_TRUE(roles.popChoiceRoleOnce);

    // Listening starts here, so the two lists parsed above are not counted.
    Hear({"role_list_update"});
    // A refused reply leaves no roles to choose from: 9, a secondary role before, now counts as
    // primary, and the update is still raised.
    roles.Parse(R"({"result": {"code": 2}})");
    EXPECT_TRUE(roles.IsPrimaryRole(9) && !roles.ShowSwitchRole());
    EXPECT_EQ(heard.size(), 1u);

    // A reply that is not JSON is an empty list all the same: the age rule runs and the update is raised.
    Me::createTime = DateTime::Now().AddDays(-5).Format("yyyy-MM-dd HH:mm:ss");
    // The flag is still true from the four-day list, so without this reset the check below would
    // pass even if the age rule never ran.
    roles.popChoiceRoleOnce = false;
    roles.Parse("<html>502 Bad Gateway</html>");
    EXPECT_TRUE(roles.roleList.empty());
    EXPECT_TRUE(roles.popChoiceRoleOnce);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(Account, TheLimitCodeChoosesTheWindow) {
    const std::pair<int, const char*> cases[] = {
        {0, nullptr}, {30004, "adultLimit"}, {30005, "adultLimit"}, {30006, "uncomplete"}, {1, "step1"}};
    for (const auto& [code, section] : cases) {
        // The record is filled before the view is created, because the view picks its window from
        // it as it starts.
        Certificate::inst.SetCertificationData(true, true, 0, 0);
        Certificate::inst.SetCertificationInfo(code, "");
        const ObjectRef host = SceneObject::Create("host");
        host->AddComponent<CertificationView>();
        Run(0.1f);
        EXPECT_TRUE(section ? bool(World::Find(section)) : UIPopup::nodes.empty()) << code;
        Destroy(host);
        // The window is destroyed apart from the host. If it stayed, the case for 30005 would find
        // the adultLimit section left by 30004 and pass for the wrong reason.
        Destroy(World::Find("auth_limit_tip1"));
        Run(0.1f);
    }
}

TEST_F(Account, TheRealNameFormComesBackAndCannotBeClosedOnceTimeIsUp) {
    // Three seconds leave the form closable at first and run out during the Pass(4) below.
    Certificate::leftTime = 3;
    SceneObject::Create("host")->AddComponent<CertificationView>();
    Run(0.1f);
    const ObjectRef first = World::Find("certification");
    EventCenter::Trigger("certification_close");
    Run(0.2f);
    // A reference tests false once its object is destroyed. The old form is therefore gone, and
    // the one found by path is a new form that still has its close button.
    EXPECT_TRUE(!first && World::Find("certification/anchor/btnClose"));
    Pass(4);
    EXPECT_EQ(TextAt("leftTime"), "0秒");
    EXPECT_FALSE(World::Find("certification/anchor/btnClose"));
}

TEST_F(Account, AMinorIsNotCertifiedAsAnAdult) {
    // Digits 7 to 14 hold the birth date. On the simulated day the first holder turns 18, while
    // the second, born a day later, is still 17. The last digit is a checksum: the weighted sums
    // 69 and 74 leave 3 and 8 modulo 11, which stand for 9 and 4, so a changed date needs a new
    // last digit.
    for (const auto& [id, adult] : {std::pair{"110101200801010019", true}, {"110101200801020014", false}}) {
        ASSERT_TRUE(CertificationForm::IsIdentityNumber(id));
        CertificationForm::OnCertified(id);
        EXPECT_TRUE(Certificate::inst.verified);
        EXPECT_EQ(Certificate::inst.is_adult, adult);
    }
}

TEST_F(Account, AMistypedCodeKeepsTheBoundNumber) {
    Me::mobile = 13800138000;
    const Ref<Certification> form = UIPopup::Load<Certification>("ui_certification", "certification");
    form->ShowCertification(CertificationKind::BindMobile);
    Run(0.1f);
    Type("mobile", "13900139000");
    Type("vcode", "123");
    // No server reply is supplied, so the short code has to be turned down by the form itself,
    // before the new number replaces the bound one.
    Press(&form->Object(), "Certification", "OnBtnReward");
    EXPECT_EQ(TakeToastText(), "手机号验证码错误");
    EXPECT_EQ(Me::mobile, 13800138000);
}

TEST_F(Account, TheOlderRealNameWindowTakesItsTipFromAScript) {
    const ObjectRef window = UIPopup::Load("ui_login", "authentication", false);
    Run(0.1f);
    // No frame runs between this and the check, so setting the property must write through to the
    // text at once.
    Described::Of(*window->GetComponent("Authentication")).Set("tips", Value("请先实名认证"));
    EXPECT_EQ(window->FindDeep("tipsText")->GetComponent<Text>()->GetText(), "请先实名认证");
}

TEST_F(Account, TheDockButtonRemindsAtTenMinutesAndAtTheEnd) {
    Hear({"certification_open"});
    // Five seconds take 602 to 597, past ten minutes, and 2 past zero. Either crossing must raise
    // the event exactly once, however long the button stays beyond it.
    for (const int seconds : {602, 2}) {
        heard.clear();
        Certificate::leftTime = seconds;
        const ObjectRef button = Asset::LoadPrefab({}, "ui_certification", "btnCertification");
        Run(0.1f);
        Pass(5);
        EXPECT_EQ(heard.size(), 1u) << seconds;
        // Removed at once, so that the first button cannot add its own event to the second count.
        DestroyNow(button);
    }
}

TEST_F(Account, TheLargeButtonsFollowTheLoginTypes) {
    // The last field spells the expected layout: a letter for each visible button, in the order
    // guest, account, automatic, followed by its anchored x.
    struct Case {
        const char *left, *right, *automatic, *shown;
    };
    // An automatic type equal to one already offered gets no third button: a, b, a shows two,
    // while a, b, c shows three and shifts the others to make room.
    for (const Case& each : {Case{"", "", "", "L0"},
                             {"a", "", "b", "L-130 A12"},
                             {"", "b", "b", "R0"},
                             {"", "b", "c", "R-14 A14"},
                             {"a", "b", "a", "L-130 R130"},
                             {"a", "b", "c", "L-120 R0 A120"}}) {
        const ObjectRef window = Asset::LoadPrefab({}, "ui_login", "loginNew");
        Global::loginTypeLeft = each.left;
        Global::loginTypeRight = each.right;
        Global::loginTypeAuto = each.automatic;
        Press(window->FindDeep("buttons"), "LoginButtons", "ShowLoginButtons");
        std::string shown;
        for (const auto& [letter, name] : {std::pair{'L', "btnGuest"}, {'R', "btnAccount"}, {'A', "btnAuto"}}) {
            const ObjectRef button = window->FindDeep(name);
            if (button->ActiveSelf()) shown += fmt::format(" {}{}", letter, button->AnchoredPosition().x);
        }
        // Each entry is added with a leading space, which is cut off here. With no button visible
        // the string is empty and substr throws, which fails the test.
        EXPECT_EQ(shown.substr(1), each.shown);
        DestroyNow(window);
    }
}

TEST_F(Account, SharingAndSuggestingReachTheServer) {
    // Set before the event, because the report sent on success takes its origin from here.
    ShareMgr::inst().curShareFrom = "invite";
    EventCenter::Trigger("weixin_share_success_ret");
    EXPECT_EQ(net.SentParams().String("from"), "invite");

    const ObjectRef window = UIPopup::Load("ui_rating", "rating_suggest");
    Run(0.1f);
    Type("suggest", std::string(60, 'x'));
    // Of the 60 characters typed 50 are kept, and the same cut text is what gets submitted.
    EXPECT_EQ(TextAt("count"), "50/50");
    Press(window, "RatingSuggest", "OnBtnSubmit");
    const Json sent = net.SentParams();
    EXPECT_EQ(sent.String("suggestion").size(), 50u);
    // With no choice ticked the field is still sent, as an empty list.
    EXPECT_EQ(sent.At("index"), Json::Array());
}

TEST_F(Account, TheRealNameAndGiftCodeFormsGiveTheirFirstFieldTheKeysAsTheyOpen) {
    struct Case {
        const char *bundle, *window, *field;
        std::optional<CertificationKind> step;
    };
    for (const Case& each : {Case{"ui_login", "authentication", "fullName"},
                             {"ui_certification", "certification", "fullName", CertificationKind::RealName},
                             {"ui_certification", "certification", "mobile", CertificationKind::BindMobile},
                             {"ui_lobby", "code_view", "input"}}) {
        const ObjectRef window = UIPopup::Load(each.bundle, each.window);
        // The step is chosen before the first frame, so the focus has to follow the step on show.
        if (each.step) window->GetComponent<Certification>()->ShowCertification(*each.step);
        Run(0.1f);
        EXPECT_TRUE(World::Find(each.field)->GetComponent<InputField>()->IsFocused())
            << each.window << " " << each.field;
        // The first two cases both look for fullName, so the earlier window must be gone before
        // the next lookup.
        DestroyNow(window);
        Run(0.1f);
    }
}

/// A platform with or without a store to rate the app in.
struct StoreBridge : SDKInterface {
    // The answer decides the flow: true makes the window wait for the player's return, false has
    // the reward claimed immediately.
    bool RatePraise() override { return hasStore; }
    bool hasStore = false;
};

TEST_F(Account, APraiseIsRewardedOnReturnFromTheStoreOrAtOnceWithoutOne) {
    struct Case {
        bool hasStore;
        int secondsAway;
        std::vector<std::string> sentOnReturn;
        bool closed;
    };
    const std::string praise = "game/five_star_praise", reward = "game/reward_tu_cao";
    // Without a store both requests go out at once. With one, ten seconds away earn the reward and
    // close the window, while three seconds send nothing and leave it open.
    for (const Case& each : {Case{false, 0, {}, true}, {true, 10, {reward}, true}, {true, 3, {}, false}}) {
        auto owned = std::make_unique<StoreBridge>();
        owned->hasStore = each.hasStore;
        Framework4Vexa::Instance()->UseBridge(std::move(owned));
        const ObjectRef window = UIPopup::Load("ui_rating", "rating_main_android");
        Run(0.1f);
        Press(window, "RatingMainAndroid", "OnBtnRating");
        // Reading the keys also takes them, so the later read on return lists just what was sent
        // since.
        const std::vector<std::string> atOnce = net.SentKeys();
        EXPECT_EQ(atOnce.front(), praise) << each.hasStore;
        EXPECT_EQ(atOnce.size() == 2 && atOnce.back() == reward, !each.hasStore) << each.hasStore;
        if (each.hasStore) {
            Run(0.1f);
            EXPECT_TRUE(window) << "the window waits for the player's return from the store";
            Pass(each.secondsAway);
            // The focus event is queued, taken up by BeginFrame and seen during Run. The second
            // BeginFrame moves past it, so the longer Run below does not meet it again.
            Input::Post({.kind = InputEvent::Kind::FocusGained});
            Input::BeginFrame();
            Run(0.1f);
            Input::BeginFrame();
            EXPECT_EQ(net.SentKeys(), each.sentOnReturn) << each.secondsAway;
        }
        Run(1);
        EXPECT_EQ(!window, each.closed) << each.hasStore << " " << each.secondsAway;
        if (window) DestroyNow(window);
        Run(0.1f);
    }
    // The framework is a singleton that outlives this test, so the stub bridge is replaced here.
    Framework4Vexa::Instance()->InitSdkInterface();
}

TEST_F(Account, TheBatteryOverlayReadsMicroUnitsAndSurvivesAnEmptyBattery) {
    struct Battery : NativeSdk {
        Value CallStatic(std::string_view, std::string_view method, const Args& arguments) override {
            // Answered before the arguments are looked at, since the other queries are told apart
            // by their first argument and this one is not.
            if (method == "getVoltage") return 4000;
            return arguments.Int(0) == 1 ? 1'500'000 : arguments.Int(0) == 2 ? 500'000 : level;
        }
        int level = 0;
    };
    const auto battery = std::make_shared<Battery>();
    NativeSdk::installed = battery;
    // 500,000 microamperes are 500 mA, and at 4000 mV that gives 2000 mW. A charge of 1,500,000 at
    // 50 percent means 3,000,000 when full, or 6 hours at this current. At level 0 the same sum
    // would divide by zero, so 0.00 is expected.
    for (const auto& [level, hours] : {std::pair{50, "6.00"}, {0, "0.00"}}) {
        battery->level = level;
        const ObjectRef overlay = Asset::LoadPrefab({}, "ui_dev", "battery");
        Run(0.1f);
        EXPECT_EQ(TextAt("current"),
                  fmt::format("<size=80>实时电流500毫安, 实时功率2000, 满电量能玩{}小时</size>", hours));
        DestroyNow(overlay);
    }
}

}  // namespace
}  // namespace reef
