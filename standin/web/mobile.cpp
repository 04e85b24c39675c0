// Accounts with a mobile number: SMS codes, which go to the log, passwords, and binding a number to a guest.

#include "engine/base/clock.h"
#include "engine/io/big_endian.h"
#include "engine/io/crypto.h"
#include "engine/text/strings.h"
#include "standin/web/login.h"

namespace reef::standin {
namespace {

constexpr size_t kMobileDigits = 11, kShortestPassword = 6;
constexpr uint64_t kCodes = 1'000'000;
constexpr double kCodeSeconds = 300;
constexpr int kGuesses = 5;

struct SmsCode {
    std::string digits;
    double expiry = 0;
    int guessesLeft = kGuesses;
};

using SmsCodes = std::map<std::string, SmsCode>;

SmsCodes& WaitingCodes(Backend& backend) {
    auto& codes = backend.State<SmsCodes>();
    std::erase_if(codes, [](const auto& entry) {
        return entry.second.guessesLeft == 0 || entry.second.expiry < Clock::SteadySeconds();
    });
    return codes;
}

/// Uses the code up when it is the right one.
void CheckCode(const WebCall& call, const std::string& mobile) {
    SmsCodes& codes = WaitingCodes(call.backend);
    const auto code = codes.find(mobile);
    if (code == codes.end()) throw Refusal{"验证码已失效，请重新获取"};
    --code->second.guessesLeft;
    if (!Crypto::SecretsEqual(code->second.digits, call.Param("vcode"))) throw Refusal{"验证码错误"};
    codes.erase(code);
}

WebReply SendCode(const WebCall& call) {
    const std::string mobile = call.Param("mobile");
    if (mobile.size() != kMobileDigits || !Strings::IsDigits(mobile)) throw Refusal{"请输入正确的手机号"};
    const uint64_t secret = BigEndianReader(Crypto::RandomBytes(sizeof(uint64_t))).I64();
    const std::string digits = fmt::format("{:06}", secret % kCodes);
    WaitingCodes(call.backend)[mobile] = {digits, Clock::SteadySeconds() + kCodeSeconds};
    fmt::print(stderr, "stand-in: the SMS code for {} is {}\n", mobile, digits);  // whatever the log's level
    return Success();
}

/// Whoever has the number's code owns its account, which is made when there is none.
int ProvenAccount(const WebCall& call) {
    const std::string mobile = call.Param("mobile");
    CheckCode(call, mobile);
    const std::optional<int> account = call.backend.accounts.OfMobile(mobile);
    return account ? *account : call.backend.accounts.CreateForMobile(mobile);
}

WebReply ByCode(const WebCall& call) { return LogIn(call.backend.accounts, ProvenAccount(call)); }

WebReply ByPassword(const WebCall& call) {
    Accounts& accounts = call.backend.accounts;
    const std::optional<int> account = accounts.OfMobile(call.Param("mobile"));
    if (!account || !accounts.HasPassword(*account, call.Param("password"))) throw Refusal{"手机号或密码错误"};
    return LogIn(accounts, *account, Strings::TryParseInt(call.Param("userId")).value_or(0));
}

WebReply SetPassword(const WebCall& call) {
    if (call.Param("password").size() < kShortestPassword) throw Refusal{"密码不能少于6位"};
    call.backend.accounts.SetPassword(ProvenAccount(call), call.Param("password"));
    return Success();
}

WebReply Bind(const WebCall& call) {
    Accounts& accounts = call.backend.accounts;
    const int account = Caller(call, "passwd")->accountId;
    const std::string mobile = Strings::Replace(call.Param("snsId"), "mobile:", "");
    CheckCode(call, mobile);
    if (accounts.OfMobile(mobile).value_or(account) != account) throw Refusal{"该手机号已绑定其他账号"};
    accounts.BindMobile(account, mobile);
    return Success();
}

const Route kRoutes[] = {
    {"open/v4/user/sendSmsVerifyCode", {Signed::WithCode, &SendCode}},
    {"open/v5/user/ios/senscode", {Signed::WithCode, &SendCode}},
    {"open/v4/user/checkSmsVerifyCode", {Signed::WithCode, &ByCode}},
    {"open/v4/user/ios/checkpd", {Signed::WithCode, &ByPassword}},
    {"open/v4/user/ios/changepd", {Signed::WithCode, &SetPassword}},
    {"open/v6/user/ios/dobbsnid", {Signed::WithCode, &Bind}},
};

}  // namespace

std::string SmsCodeOf(Backend& backend, const std::string& mobile) {
    const SmsCodes& codes = WaitingCodes(backend);
    return codes.contains(mobile) ? codes.at(mobile).digits : "";
}

}  // namespace reef::standin
