// Real-name certification. Of the identity card only the date of birth is read, and nothing of it is kept.

#include "engine/base/settings.h"
#include "engine/text/date_time.h"
#include "engine/text/strings.h"
#include "standin/web/route.h"

namespace reef::standin {
namespace {

const Setting kGuestsBind{
    "standin.guests_bind", "false",
    "Whether a guest must bind a mobile number before playing (\"bxb\" of the certification record)"};

constexpr size_t kCardLength = 18;
constexpr int kAdultAge = 18;
// Describe sends both as fixed values: nothing here counts the time down between calls.
constexpr int kCheckSeconds = 900, kUncertifiedSeconds = 3600;
constexpr int kIncompleteConclusion = 4;

// The text follows the state alone; a state without a case of its own, such as Adult, gets an
// empty notice.
std::string_view LimitNotice(Certification state) {
    switch (state) {
        case Certification::None: return "请先完成实名认证";
        case Certification::Minor: return "未成年人的游戏时间受到限制";
        case Certification::Incomplete: return "实名认证信息不完整";
        default: return "";
    }
}

/// Whether the service asks for its newer form, which the hot-update module draws. A player's note says so.
bool WantsNewForm(const Player& player) {
    // A player without the note, or with one that is no object, gets the older form.
    const Json note = player.notes.Get("certification");
    return note.IsObject() && note.Bool("new_form", false);
}

// Every state but None counts as verified, and of those only Minor is not an adult. A Minor thus
// gets verified true, is_adult false and remaining_time 0, while None gets false, false and 3600.
// Incomplete passes as an adult here and is told apart by its conclusion of 4, its code and its
// notice.
WebReply Describe(const WebCall& call) {
    const auto caller = Caller(call);
    const Certification state = caller->certification;
    const bool verified = state != Certification::None;
    const Json record =
        Json::Object({{"verified", verified},
                      {"is_adult", verified && state != Certification::Minor},
                      {"last_valid_conclusion", state == Certification::Incomplete ? kIncompleteConclusion : 0},
                      {"login_limited_code", state},
                      {"login_limited_msg", LimitNotice(state)},
                      {"nextCheckTime", kCheckSeconds},
                      {"remaining_time", verified ? 0 : kUncertifiedSeconds}});
    return Success(Json::Object({{"result", record},
                                 {"bxb", kGuestsBind.Flag() ? 1 : 0},
                                 {"certificationNew", WantsNewForm(*caller) ? 1 : 0}}));
}

// The last of the 18 characters is left out of the digit test, since a card's check character may
// be an X. The date is the eight digits from index 6: "20080315" gives 2008, 3 and 15. Testing the
// digits first means that ParseInt sees nothing else. A day that does not exist or lies in the
// future is refused like a malformed card.
DateTime BirthOf(const std::string& card) {
    if (card.size() == kCardLength && Strings::IsDigits(card.substr(0, kCardLength - 1))) {
        const auto number = [&](size_t start, size_t digits) { return Strings::ParseInt(card.substr(start, digits)); };
        const DateTime birth{number(6, 4), number(10, 2), number(12, 2)};
        if (birth.IsValid() && birth <= DateTime::Now()) return birth;
    }
    throw Refusal{"身份证号不正确"};
}

WebReply Certify(const WebCall& call) {
    Accounts& accounts = call.backend.accounts;
    const auto caller = Caller(call);
    if (Strings::Trim(call.Param("name")).empty()) throw Refusal{"请填写姓名"};
    DateTime comingOfAge = BirthOf(call.Param("idcard"));
    // A birth on 15 March 2008 becomes 15 March 2026, and the comparison below makes the player an
    // adult from that day on.
    comingOfAge.year += kAdultAge;
    // The result goes to every role of the account, so that changing roles does not change it; a
    // role created later copies it from its creator.
    for (const int role : accounts.Roles(caller->accountId))
        accounts.Load(role)->certification =
            comingOfAge <= DateTime::Now() ? Certification::Adult : Certification::Minor;
    return Success();
}

const Route kRoutes[] = {
    {"nautexo/user/getCertificationInfo", {Signed::WithCode, &Describe}},
    {"nautexo/user/doCertification", {Signed::No, &Certify}},
};

}  // namespace
}  // namespace reef::standin
