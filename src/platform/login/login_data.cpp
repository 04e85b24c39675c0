/*
 * Keeps the state of the one-tap login and turns service replies into account data. The single
 * `LoginData` instance is exposed by name together with a JSON reader and `AdoptAccount`, which
 * spreads a login record over `Me` and `Global`.
 */
#include "platform/login/login_data.h"

#include "core/global.h"
#include "engine/io/json_value.h"
#include "engine/text/strings.h"
#include "platform/bridge/account_service.h"
#include "player/me.h"

namespace reef {

LoginData LoginData::inst;

REEF_EXPOSE(LoginData, s) {
    s.Property(
        "inst", +[] { return &LoginData::inst; });
    // A service's reply as a table; an empty one for a text that is no JSON.
    s.Function(
        "ReadReply", +[](std::string_view text) { return Json::TryParse(text).value_or(Json::Object()); });
    s.Function(
        "AdoptAccount", +[](const Value& record) { AdoptAccount(ToJson(record)); });
}

void LoginData::Describe(Members<LoginData>& m) {
    REEF_FIELDS(LoginData, shanyanPregetSuccess, shanyanShowFailed);
    m.Property("hasShanyan", &LoginData::hasShanyan);
    m.Property("shanyanAvailable", &LoginData::shanyanAvailable);
}

bool LoginData::hasShanyan() const {
    using AccountService::kOneTapLogin;
    return Global::loginTypeAuto == kOneTapLogin || Global::loginTypeLeft == kOneTapLogin ||
           Global::loginTypeRight == kOneTapLogin;
}

// The values are matched to the fields by position, so their order must follow the declaration in
// `UserListData`; two swapped strings would still compile.
UserListData UserListData::Read(const Json& entry) {
    return {entry.Int("id"),        entry.String("userName"), entry.String("purl"),
            entry.String("mobile"), entry.String("token"),    entry.String("userPwd")};
}

void AdoptAccount(const Json& record) {
    Me::userId = record.Int("userId");
    Global::jwttoken = record.String("jwttoken");
    Global::userPwd = record.String("userPwd");
    // A mobile number that is empty or not numeric becomes 0.
    Me::mobile = Strings::TryParseLong(record.String("mobile")).value_or(0);
    Global::token = record.String("token");
    Global::authorCode = record.String("authorCode");
    // A record without the list leaves the earlier `Global::userList` in place, whereas the fields
    // above are overwritten each time.
    if (record.Has("userList")) Global::userList = record.At("userList");
}

}  // namespace reef
