// The player's own changes on the profile: sex, head picture and name. The first rename is free, later ones cost
// diamonds.

#include "standin/hall/profile.h"

#include "engine/text/regex.h"
#include "engine/text/utf.h"

namespace reef::standin {
namespace {

constexpr int64_t kRenameCost = 500;  // the rename window tells this figure
constexpr int kWidestName = 15;       // a name must be narrower
constexpr char32_t kFirstIdeograph = 0x4E00, kLastIdeograph = 0x9FBB;
constexpr std::string_view kRenamed = "renamed";

int Width(std::string_view name) {
    int width = 0;
    for (const char32_t c : Utf::Decode(name)) width += c >= kFirstIdeograph && c <= kLastIdeograph ? 2 : 1;
    return width;
}

/// Letters, digits and ideographs; no markup, no spaces, no control characters.
bool IsDecent(std::string_view name) {
    static const Regex kDecent(R"(^[\p{L}\p{N}_·]+$)");
    return kDecent.IsMatch(name);
}

void SetSex(Link& link, const Json& params) {
    const int sex = params.Int("sex");
    const bool known = sex == 0 || sex == 1;
    if (known) link.player->notes.Set("sex", sex);
    link.Send("user", "setSex", Json::Object({{"code", known ? 0 : 1}, {"sex", sex}}));
}

bool RenameIsFree(const Player& player) { return !player.notes.Has(kRenamed); }

void AskRename(Link& link, const Json&) {
    link.Send("user", "freeSetName", Json::Object({{"code", RenameIsFree(*link.player) ? 0 : 1}}));
}

void SetName(Link& link, const Json& params) {
    enum { kRenamedNow, kEmpty, kIndecent, kDiamondsShort, kSame };
    Player& player = *link.player;
    const std::string name = params.String("name");
    const bool free = RenameIsFree(player);
    const auto code = name.empty()                                       ? kEmpty
                      : Width(name) >= kWidestName || !IsDecent(name)    ? kIndecent
                      : name == player.name                              ? kSame
                      : !free && !player.Pay({{kDiamonds, kRenameCost}}) ? kDiamondsShort
                                                                         : kRenamedNow;
    if (code == kRenamedNow) {
        player.name = name;
        player.notes.Set(kRenamed, true);
    }
    link.Send("user", "setName", Json::Object({{"code", code}, {"name", name}, {"isFree", free ? 1 : 0}}));
}

/// Only the pictures that the client has, under whatever folder it names.
void SetHeadPicture(Link& link, const Json& params) {
    static const Regex kPicture(R"((^|/)head_[1-6]\.png$)");
    const std::string purl = params.String("purl");
    const bool known = kPicture.IsMatch(purl);
    if (known) link.player->notes.Set("head", purl.substr(purl.rfind('/') + 1));
    link.Send("user", "setPurl", Json::Object({{"code", known ? 0 : 1}, {"purl", purl}, {"isUpload", 0}}));
}

const Request kRequests[] = {
    {"user/setSex", &SetSex},
    {"user/freeSetName", &AskRename},
    {"user/setName", &SetName},
    {"user/setPurl", &SetHeadPicture},
};

}  // namespace
}  // namespace reef::standin
