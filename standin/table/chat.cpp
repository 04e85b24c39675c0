// Chat, emoji, and the emotes that one seat throws at another.

#include "engine/text/utf.h"
#include "standin/table/table.h"

namespace reef::standin {
namespace {

// Counted on the decoded text, not in bytes.
constexpr size_t kLongestLine = 60;

/// The sender shows its own line only when it comes back.
void Chat(Link& link, const Json& params) {
    // This request is registered for links, not seats, so it can come from a player who sits
    // nowhere; it is then dropped without a reply.
    if (!link.seat) return;
    // Cutting between decoding and encoding keeps the limit from splitting a UTF-8 sequence.
    const std::string line = Utf::Encode(Utf::Decode(params.String("msg")).substr(0, kLongestLine));
    link.seat->Announce("table_chat", Json::Object({{"msg", line}, {"isFace", params.Int("isFace")}}));
}

void Emote(Seat& seat, const Json& params) {
    const auto refuse = [&](std::string_view textKey) {
        seat.Reply("table_smile", Json::Object({{"code", 1}, {"msg_key", textKey}}));
    };
    const TsvRow& emote = seat.table.backend.catalogue.Row("ct_experssion", params.Int("smileId"));
    const Seat* target = seat.table.SeatAt(params.Int("toSeatId"));
    // An empty seat and the sender's own seat are refused alike, before any gold is touched.
    if (!target || target == &seat) return refuse("string_refused_nobody");
    // Payment is the last check because it takes the gold: nothing after it may refuse.
    if (!seat.player->Pay({{kGold, emote.Long("expression_cost")}})) return refuse("string_refused_gold");

    const int own = emote.Int("increase_owncharm"), other = emote.Int("increase_othercharm");
    seat.player->charm += own;
    target->player->charm = std::max(0, target->player->charm + other);  // -1 would read as "unchanged"
    // The table hears the emote's listed change beside the resulting charm, and the two can
    // differ: a target with charm 3 hit by -5 is sent toAdd -5 and toCharm 0.
    seat.Announce("table_smile", Json::Object({{"code", 0},
                                               {"smileId", emote.IntKey()},
                                               {"toSeatId", target->number},
                                               {"fromAdd", own},
                                               {"toAdd", other},
                                               {"fromCharm", seat.player->charm},
                                               {"toCharm", target->player->charm}}));
}

const Request kChat{"table_chat", &Chat};
const SeatRequest kEmote{"smile", &Emote};

}  // namespace
}  // namespace reef::standin
