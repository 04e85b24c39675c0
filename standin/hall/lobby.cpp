// What the client asks after its login and on entering the lobby. The lists name only features that exist.

#include "engine/base/settings.h"
#include "standin/hall/equipment.h"
#include "standin/hall/profile.h"

namespace reef::standin {
namespace {

const Setting kNoticeAtEntry{"standin.notice_at_entry", "false",
                             "Open the notice when a player first enters the lobby"};

// Walks the levels up from 1 and stops at the first one without a row, so the keys must run
// without a gap: with rows for 1, 2 and 4, only "1" and "2" are sent.
Json VipDescriptions(const Catalogue& catalogue) {
    Json texts = Json::Object();
    for (int level = 1; const TsvRow* row = catalogue.Find("ct_language_key", fmt::format("string_vip_desc_{}", level));
         ++level) {
        texts.Set(std::to_string(level), row->Text("string_zhcn"));
    }
    return texts;
}

// A type that matches nothing here and that no handler fills is still answered with code 0 and an
// empty object. The type goes back as it came, so the answer can be matched to its request.
void SendConfig(Link& link, const Json& params) {
    const Catalogue& catalogue = link.backend.catalogue;
    const std::string type = params.String("config_type");
    const bool isCannons = type.starts_with("display_gun_crg");
    Json config = Json::Object();
    if (type == "vip_desc") config = VipDescriptions(catalogue);
    if (type.starts_with("display_wing")) config = Json::ArrayOf(catalogue.Ids("ct_wing"));
    if (isCannons) config = Json::ArrayOf(catalogue.Ids("ct_paotai"));
    // Runs after the lists above are filled and before the send, since what a handler adds later
    // would miss the answer.
    OnConfig::Run(link, type, config);
    link.Send("game", "get_game_config", Json::Object({{"code", 0}, {"config_type", type}, {"config", config}}));
    if (isCannons) SendSkins(link);  // the client never asks for them
}

void SendNotice(Link& link, const Json&) {
    // The file name is appended to the root as it is, so a root that isn't empty must bring its
    // own closing slash. An empty root gives an empty notice.
    const std::string& root = link.backend.rootOfPlayer[link.player->id];
    link.Send("user", "hallNotice", Json::Object({{"notice", root.empty() ? "" : root + "notice.html"}}));
}

void SendNoticeInfo(Link& link, const Json&) {
    link.Send("game", "flap_your_face",
              Json::Object({{"state", kNoticeAtEntry.Flag()}, {"notice_list", Json::Array({"notice.html"})}}));
}

/// The requests whose answer never varies, each with its routing key and its result.
struct FixedAnswer {
    std::string request, key, result;
};

const FixedAnswer kFixedAnswers[] = {
    {"menu_list", "menu_list",
     R"({"menus": ["btn_checkin", "btn_notice", "btn_mail", "btn_huanqu", "btn_code", "btn_music"]})"},
    {"module_tip/report", "module_tip_report", R"({"modules": []})"},
    {"game/prod_list", "game_prod_list", R"({"tabs": []})"},
};

// The flag exists to run this loop during static initialisation. The table stands above it because
// objects in one source file are initialised in order, and the lambdas keep references into it,
// which hold because the table lives as long as the program.
const bool kFixedAnswersRegistered = [] {
    for (const FixedAnswer& answer : kFixedAnswers)
        Request{answer.request,
                [&answer](Link& link, const Json&) { link.Send(answer.key, Json::Parse(answer.result)); }};
    return true;
}();

const Request kRequests[] = {
    {"game/get_game_config", &SendConfig},
    {"user/hallNotice", &SendNotice},
    {"game/flap_your_face", &SendNoticeInfo},
    {"module_tip/update", [](Link& link, const Json&) { SendModuleTips(link); }},
};

}  // namespace

// The list comes from the handlers alone; when none adds anything, an empty array is still sent.
void SendModuleTips(Link& link) {
    Json modules = Json::Array();
    OnModuleTips::Run(link, modules);
    link.Send("module_tip_update", Json::Object({{"modules", modules}}));
}

}  // namespace reef::standin
