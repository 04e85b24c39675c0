// Accounts with a mobile number: SMS codes, passwords, and binding a number to a guest. No SMS is sent: the game's own
// server shows a code on its player's terminal. Sends, code guesses and password tries are limited for each number and
// each caller, so that a code or a password cannot be found by trying.

#include "engine/base/clock.h"
#include "engine/io/big_endian.h"
#include "engine/io/crypto.h"
#include "engine/text/strings.h"
#include "standin/web/limits.h"
#include "standin/web/login.h"

namespace reef::standin {
namespace {

constexpr size_t kMobileDigits = 11, kShortestPassword = 6;
constexpr uint64_t kCodes = 1'000'000;
constexpr double kCodeSeconds = 300;
constexpr int kGuesses = 5;

constexpr char kTooOften[] = "操作过于频繁，请稍后再试";

// Failures are counted for the number together with the address that tries it, so that a stranger's tries never shut
// the owner out; the address alone has a wider limit over all numbers.
constexpr RateLimit kSendsToNumber{"sends to a number", 5, 3600}, kSendsOfCaller{"sends of a caller", 10, 3600};
constexpr RateLimit kWrongCodesForNumber{"wrong codes for a number", 10, 3600},
    kWrongCodesOfCaller{"wrong codes of a caller", 20, 3600};
constexpr RateLimit kWrongPasswordsForNumber{"wrong passwords for a number", 5, 900},
    kWrongPasswordsOfCaller{"wrong passwords of a caller", 20, 900};
constexpr RateLimit kPasswordChecksForNumber{"password checks for a number", 10, 900},
    kPasswordChecksOfCaller{"password checks of a caller", 30, 900};

/// Throws unless the number and the caller may try once more; `Count` counts a try against both.
class Gate {
public:
    Gate(const WebCall& call, const RateLimit& ofNumber, const RateLimit& ofCaller, const std::string& mobile)
        : accounts(call.backend.accounts),
          ofNumber(ofNumber),
          ofCaller(ofCaller),
          numberAndCaller(mobile + " " + call.peer),
          caller(call.peer) {}

    void Check() const {
        if (!ofNumber.Allows(accounts, numberAndCaller) || !ofCaller.Allows(accounts, caller)) throw Refusal{kTooOften};
    }
    void Count() const {
        ofNumber.Count(accounts, numberAndCaller);
        ofCaller.Count(accounts, caller);
    }

private:
    Accounts& accounts;
    const RateLimit &ofNumber, &ofCaller;
    const std::string numberAndCaller, caller;
};

struct SmsCode {
    std::string digits;
    double expiry = 0;
    int guessesLeft = kGuesses;
};

/// By the number and the address that asked for the code: only that caller can use it or use it up, so that nobody
/// else's sends or guesses spoil the owner's code.
using SmsCodes = std::map<std::pair<std::string, std::string>, SmsCode>;

SmsCodes& WaitingCodes(Backend& backend) {
    auto& codes = backend.State<SmsCodes>();
    std::erase_if(codes, [](const auto& entry) {
        return entry.second.guessesLeft == 0 || entry.second.expiry < Clock::SteadySeconds();
    });
    return codes;
}

/// Uses the code up when it is the right one.
void CheckCode(const WebCall& call, const std::string& mobile) {
    const Gate gate(call, kWrongCodesForNumber, kWrongCodesOfCaller, mobile);
    gate.Check();
    SmsCodes& codes = WaitingCodes(call.backend);
    const auto code = codes.find({mobile, call.peer});
    if (code == codes.end()) throw Refusal{"验证码已失效，请重新获取"};
    --code->second.guessesLeft;
    if (!Crypto::SecretsEqual(code->second.digits, call.Param("vcode"))) {
        gate.Count();
        throw Refusal{"验证码错误"};
    }
    codes.erase(code);
}

WebReply SendCode(const WebCall& call) {
    const std::string mobile = call.Param("mobile");
    if (mobile.size() != kMobileDigits || !Strings::IsDigits(mobile)) throw Refusal{"请输入正确的手机号"};
    const Gate gate(call, kSendsToNumber, kSendsOfCaller, mobile);
    gate.Check();
    gate.Count();
    const uint64_t secret = BigEndianReader(Crypto::RandomBytes(sizeof(uint64_t))).I64();
    const std::string digits = fmt::format("{:06}", secret % kCodes);
    WaitingCodes(call.backend)[{mobile, call.peer}] = {digits, Clock::SteadySeconds() + kCodeSeconds};
    if (call.backend.smsToTerminal) fmt::print(stderr, "The SMS code for {} is {}.\n", mobile, digits);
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
    const std::string mobile = call.Param("mobile");
    const Gate gate(call, kWrongPasswordsForNumber, kWrongPasswordsOfCaller, mobile),
        checks(call, kPasswordChecksForNumber, kPasswordChecksOfCaller, mobile);
    gate.Check();
    checks.Check();
    const std::optional<int> account = accounts.OfMobile(mobile);
    const auto kept = account ? accounts.PasswordOf(*account) : std::nullopt;
    if (kept) checks.Count();
    if (!kept || !call.WithoutLock([&] { return kept->Is(call.Param("password")); })) {
        gate.Count();
        throw Refusal{"手机号或密码错误"};
    }
    return LogIn(accounts, *account, Strings::TryParseInt(call.Param("userId")).value_or(0));
}

WebReply SetPassword(const WebCall& call) {
    if (call.Param("password").size() < kShortestPassword) throw Refusal{"密码不能少于6位"};
    const int account = ProvenAccount(call);
    const auto password = call.WithoutLock([&] { return Accounts::Password::Of(call.Param("password")); });
    call.backend.accounts.SetPassword(account, password);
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
    const SmsCode* newest = nullptr;
    for (const auto& [key, code] : WaitingCodes(backend)) {
        if (key.first == mobile && (!newest || code.expiry > newest->expiry)) newest = &code;
    }
    return newest ? newest->digits : "";
}

}  // namespace reef::standin
