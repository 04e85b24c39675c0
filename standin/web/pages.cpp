// The agreement's version and the pages that the client shows.

#include "standin/web/route.h"

namespace reef::standin {
namespace {

// These three paths serve both as routes and as the links that Version hands out, so the two
// cannot drift apart.
constexpr char kServicePath[] = "vx3/web/protocol.html";
constexpr char kPolicyPath[] = "vx3/web/privacy.html";
constexpr char kChildPolicyPath[] = "agreement/qv/qv_18_policy.html";

// The title fills both the title element and the heading. Neither argument is escaped, so both
// must be ready HTML; braces in them are harmless, as only the format string is parsed for them.
WebReply Page(std::string_view title, std::string_view body) {
    return {"text/html; charset=utf-8",
            fmt::format("<!DOCTYPE html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>{0}</title></head>"
                        "<body><h1>{0}</h1>{1}</body></html>",
                        title, body)};
}

// The paths have no leading slash, so the links are right only while Root() ends with one.
WebReply Version(const WebCall& call) {
    return Json::Object({{"version", call.backend.agreementVersion},
                         {"service_url", call.Root() + kServicePath},
                         {"policy_url", call.Root() + kPolicyPath},
                         {"child_policy_url", call.Root() + kChildPolicyPath}});
}

WebReply Service(const WebCall&) {
    return Page("用户协议",
                "<h2>一、关于本服务</h2><p>你连接的是随游戏提供的本地服务器，仅供娱乐和测试。</p>"
                "<h2>二、虚拟物品</h2><p>金币、钻石和道具都是虚拟的，不能用真实货币购买，也不能兑换任何财物。</p>"
                "<h2>三、账号</h2><p>游客账号与这台设备绑定。绑定手机号后，可以在其他设备上登录。</p>"
                "<h2>四、文明游戏</h2><p>请友善对待同桌的玩家，合理安排游戏时间。</p>");
}

// The text makes promises about storage that the code has to keep: certification, for instance,
// reads the name and card number and stores only the resulting state. Whoever makes the server
// keep more must change this page too.
WebReply Policy(const WebCall&) {
    return Page(
        "隐私政策",
        "<h2>一、保存的信息</h2><p>服务器保存你的游戏进度和你绑定的手机号。设备标识、密码和登录凭证只保存摘要。</p>"
        "<h2>二、不保存的信息</h2><p>实名认证的姓名和证件号只用于判断是否成年，统计数据收到后即丢弃。</p>"
        "<h2>三、信息的去向</h2><p>所有信息都留在运行服务器的电脑上，不会交给任何第三方。</p>");
}

// The age of fourteen is only wording here; certification draws its line for minors at eighteen.
WebReply ChildPolicy(const WebCall&) {
    return Page("儿童隐私政策",
                "<p>未满十四周岁的儿童，请在监护人的陪同下阅读本政策，并在征得同意后使用。</p>"
                "<p>除《隐私政策》列出的内容外，服务器不收集儿童的任何信息。认证为未成年人的账号会受到游戏限制。</p>");
}

// The text names the data folder's subfolder, so it must change if that is ever renamed.
WebReply Cancellation(const WebCall&) {
    return Page(
        "注销账号",
        "<p>账号保存在服务器数据目录的 server 文件夹里。关闭服务器并删除这个文件夹，就会注销其中的全部账号。</p>");
}

// The gift code is part of the text, so a change to the codes that the server accepts has to be
// repeated here.
WebReply Notice(const WebCall&) {
    return Page("欢迎出海",
                "<h2>怎么玩</h2><p>选一个渔场入座，点击海面开炮，按住可以连发。倍数越高，每炮花费越多，奖励也越多。</p>"
                "<h2>技能</h2><p>锁定能紧追一条鱼，冰冻让鱼群停下，召唤引来黄金鱼，狂暴让炮火更猛。</p>"
                "<h2>新渔场</h2><p>用钻石解锁更高的炮倍，就能前往更深的海域，挑战更强的首领。</p>"
                "<h2>见面礼</h2><p>在大厅菜单里输入兑换码 REEFSHOT，可以领取一份礼包。</p>"
                "<p>这是本地服务器，游戏中不涉及任何真实货币。</p>");
}

// None of these handlers looks up a caller, so the pages can be read before any login.
const Route kRoutes[] = {
    {"agreement/qv/byVersion.json", {Signed::No, &Version}},
    {kServicePath, {Signed::No, &Service}},
    {kPolicyPath, {Signed::No, &Policy}},
    {kChildPolicyPath, {Signed::No, &ChildPolicy}},
    {"template/appCancel/note.html", {Signed::No, &Cancellation}},
    {"notice.html", {Signed::No, &Notice}},
};

}  // namespace
}  // namespace reef::standin
