// The hall's rules for real names and numbers: which limit tips may be closed, and whether a certified player is asked
// to bind a mobile number.

#include "engine/base/error.h"
#include "engine/base/settings.h"
#include "standin/hall/profile.h"
#include "standin/link/link.h"

namespace reef::standin {
namespace {

const Setting kRules{"standin.certification_rules", "{}",
                     "The hall's certification switches that are on, as JSON such as {\"openUserUpgrade\": 1}"};

void AddRules(Link&, int gameId, Json& gdata) {
    if (gameId != kHallGameId) return;
    const std::optional<Json> rules = Json::TryParse(kRules.Text());
    if (!rules || !rules->IsObject()) Fail("the setting {} is no JSON object: {}", kRules.Key(), kRules.Text());
    for (const auto& [key, value] : rules->Members()) gdata.Set(key, value.AsInt());
}

const OnGameData kAdd{&AddRules};

}  // namespace
}  // namespace reef::standin
