// What the hot-update module may use of the shared helpers.

#include "core/utils/device.h"
#include "core/utils/gain_numbers.h"
#include "core/utils/input_checks.h"
#include "core/utils/number_format.h"
#include "core/utils/scene_helpers.h"
#include "core/utils/server_clock.h"
#include "core/utils/time_format.h"
#include "core/utils/ui_helpers.h"
#include "core/utils/web.h"
#include "core/utils/web_images.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace reef::Utils {
namespace {

/// Scripts get a reading of the calendar as a table.
std::map<std::string, int> Fields(const DateTime& t) {
    return {{"year", t.year},     {"month", t.month},          {"day", t.day}, {"hour", t.hour}, {"minute", t.minute},
            {"second", t.second}, {"dayOfWeek", t.DayOfWeek()}};
}

}  // namespace

REEF_EXPOSE(Utils, s) {
    s.Function("GetLang", &GetLang);
    s.Function("GetGainNumberString", &GetGainNumberString);
    s.Function("GetGainNumberWithZero", &GetGainNumberWithZero);
    s.Function("GetGainNumberStringWithWan", &GetGainNumberStringWithWan);
    s.Function("MoneyFormat", &MoneyFormat);
    s.Function("FormatNumber", &FormatNumber);
    s.Function("AbbrWan", &AbbrWan);
    s.Function("AbbrWanGreatThan10000", &AbbrWanGreatThan10000);
    s.Function("FormatNumberReward", &FormatNumberReward);
    s.Function("FormatNumberWeaponMulti", &FormatNumberWeaponMulti);
    s.Function("FormatNumberToKM", &FormatNumberToKM);
    s.Function("FormatNumberToFloatKMB", &FormatNumberToFloatKMB);
    s.Function("FormatNumberToIntKMB", &FormatNumberToIntKMB);
    s.Function("RollNumber", &RollNumber);
    s.Function(
        "SetCommonGainNumberFnt", +[](Ref<Text> text, int64_t n) {
            if (const auto inWorld = text.As<WorldText>()) return SetCommonGainNumberFnt(inWorld, n);
            SetCommonGainNumberFnt(text, n);
        });

    s.Function("SetStampToDay", &SetStampToDay);
    s.Function("SetStampToDayWithRi", &SetStampToDayWithRi);
    s.Function("Timestamp2Range", &Timestamp2Range);
    s.Function("FormatDate", &FormatDate);
    s.Function("FormatCountdown", &FormatCountdown);
    s.Function("FormatCountdown2", &FormatCountdown2);
    s.Function("FormatTime", &FormatTime);
    s.Function("CalcCountdown", &CalcCountdown);
    s.Function("CalcWeekLeft", &CalcWeekLeft);
    s.Function("CalcDayLeft", &CalcDayLeft);
    s.Function("CalcLeftTime", &CalcLeftTime);
    s.Function(
        "Timestamp2Date", +[](int64_t from, int64_t to) { return Timestamp2Date(from, to); });
    s.Function(
        "Timestamp2Date", +[](int64_t time) { return Fields(Timestamp2Date(time)); });

    s.Property("Tick", &Tick);
    s.Function("GetTimeStamp", &GetTimeStamp);
    s.Function("GetTimeStampMs", &GetTimeStampMs);
    s.Function("GetCurrentTimeTicks", &GetCurrentTimeTicks);
    s.Function("GetServerNowTime", &GetServerNowTime);
    s.Function("GetServerTimeElapse", &GetServerTimeElapse);
    s.Function("ListenNextDay", &ListenNextDay);
    s.Function(
        "GetServerDateTime", +[] { return Fields(GetServerDateTime()); });

    s.Function("HttpGet", &HttpGet);
    s.Function("HttpGet2", &HttpGet2);
    s.Function("HttpImg", &HttpImg);
    s.Function("ShowPicture", &ShowPicture);
    s.Function("HttpImgPngToNative", &HttpImgPngToNative);
    s.Function("SharePicturePath", &SharePicturePath);
    s.Function("AdjustUrl", &AdjustUrl);
    s.Function("GetUrlParams", &GetUrlParams);
    s.Function("GetUrlParamsWithCode", &GetUrlParamsWithCode);
    s.Function("GetUrlParamsWithoutNicai", &GetUrlParamsWithoutNicai);
    s.Function("GetMd5", &GetMd5);
    s.Function("GetDeviceUUID", &GetDeviceUUID);

    s.Function("CheckUserNameLengthLimit", &CheckUserNameLengthLimit);
    s.Function("CheckPhoneNumberFormat", &CheckPhoneNumberFormat);
    s.Function("CheckIsNumber", &CheckIsNumber);
    s.Function("CheckVerificationCodeFormat", &CheckVerificationCodeFormat);
    s.Function("CheckPasswordFormat", &CheckPasswordFormat);
    s.Function("CheckResetPasswordFormat", &CheckResetPasswordFormat);
    s.Function("CheckIDCard15", &CheckIDCard15);
    s.Function("CheckIDCard18", &CheckIDCard18);

    s.Function("Duplicate", &Duplicate);
    s.Function("ClearChildren", &ClearChildren);
    s.Function("SetLayer", &SetLayer);
    s.Function("SetParent", &SetParent);
    s.Function("AddComponent", &AddComponent);
    s.Function("RemoveComponent", &RemoveComponent);
    s.Function("RemoveQhxComponent", &RemoveQhxComponent);
    s.Function("GetComponentInChildren", &GetComponentInChildren);
    s.Function("SetHeadSprite", &SetHeadSprite);
    s.Function("FadeTo", &FadeTo);
    s.Function("SetGray", &SetGray);
    s.Function("SetNormal", &SetNormal);
    s.Function("Convert2UINode", &Convert2UINode);
    s.Function(
        "IsDestroy", +[](const Value& o) { return o.IsNull(); });
}

}  // namespace reef::Utils
