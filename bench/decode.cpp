// decode_vs_bare: a mix of JSON replies from scrambled bytes to delivered records, over a bare inflate and parse of the
// same bodies.

#include <nlohmann/json.hpp>
#include <zlib.h>

#include "bench/benchmark.h"
#include "engine/io/compression.h"
#include "net/net_center.h"
#include "net/net_coder.h"
#include "net/record.h"

namespace reef::bench {
namespace {

// With the 17 bodies of a mix, a round decodes 340 bodies.
constexpr int kMixesPerRound = 20;
constexpr int kRounds = 101;

struct Row {
    int id = 0, level = 0;
    int64_t chip = 0;
    std::string name;
    bool ready = false;
    std::vector<int> died;
    OrderedMap<int, int> seconds;

    static void Describe(Keys<Row>& k) {
        REEF_OPTIONAL(id, level, chip, name, ready, seconds);
        // This key is declared required, so SampleText has to write it in every row.
        REEF_REQUIRED(died);
    }
};

/// Shaped like the game's records, and reading every key that is sent.
struct MsgSample : MsgBase {
    int gameId = 0, code = 0, seatId = 0, skillId = 0;
    int64_t userId = 0, chip = 0;
    double nowServerTime = 0;
    std::vector<Row> rows;

    static void Describe(Keys<MsgSample>& k) {
        REEF_OPTIONAL(gameId, userId, code);
        // SampleText sends a code of 0, so that reading goes on to the keys below.
        k.StopUnlessZero(REEF_FIELD(code));
        REEF_OPTIONAL(seatId, skillId, nowServerTime, rows);
        // The dotted name reaches into the nested `ud` object that SampleText builds.
        k.Optional("ud.chip", REEF_FIELD(chip));
    }
};

// The listener in MeasureDecode must use the same name, which also matches the cmd "bench" and the
// action "sample" in the text.
REEF_REPLY("bench_sample", MsgSample);

std::string SampleText(int rowCount) {
    Json result = Json::Object({{"action", "sample"},
                                {"gameId", 28},
                                {"userId", 100'234},
                                {"code", 0},
                                {"seatId", 2},
                                {"skillId", 5101},
                                {"nowServerTime", 1798286400.25},
                                {"ud", Json::Object({{"chip", 5'123'456'789}})}});
    Json rows = Json::Array();
    for (int i = 0; i < rowCount; ++i) {
        // The values differ from row to row. The chip is widened before it is multiplied, because
        // from row 3 on, at 2,962,962,963, it no longer fits an int.
        rows.Push(Json::Object({{"id", 3100 + i},
                                {"level", i * 7 % 60},
                                {"chip", int64_t{i} * 987'654'321},
                                {"name", fmt::format("渔夫{}", i * 7919)},
                                {"ready", i % 3 == 0},
                                {"died", Json::Array({i * 13, i * 17, i * 19})},
                                {"seconds", Json::Object({{"3901", i * 3600}})}}));
    }
    // Without rows the key is left out altogether, so a short push carries no empty list.
    if (rowCount > 0) result.Set("rows", rows);
    return Json::Object({{"cmd", "bench"}, {"result", result}}).Dump();
}

void MeasureDecode() {
    // Mostly short pushes, some lists and one snapshot.
    const int rowCounts[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 4, 4, 12, 40};
    const FrameCodec codec(0x5eed);
    std::vector<std::string> streams, scrambled;
    for (int mix = 0; mix < kMixesPerRound; ++mix) {
        for (const int rowCount : rowCounts) {
            // Read from the inside out: the deflated text is kept in `streams` for the bare side,
            // then copied to `scrambled` and scrambled there in place. Both sides thus work on the
            // same bodies.
            codec.XorCodeing(scrambled.emplace_back(streams.emplace_back(Deflate(SampleText(rowCount)))));
        }
    }

    size_t delivered = 0;
    // Only a message whose chip arrived is counted, so the check after the loop also covers the
    // nested key.
    NetCenter::Listen("bench_sample", [&](const MsgSample& msg) { delivered += msg.chip > 0; });
    const auto ours = [&] {
        // The body is taken by value, so the scrambled bytes stay as they are for the next round.
        // The copy is part of our time.
        for (std::string body : scrambled) {
            NetCenter::OnRecv(NetCoder::Decode(codec, body).value());
            NetCenter::Update();
        }
        // Exchanging puts the counter back to zero for the next round while the old count is
        // checked.
        if (std::exchange(delivered, 0) != scrambled.size()) Fail("a reply was lost");
    };

    // One inflater for every body, as the client keeps one.
    z_stream inflater{};
    if (inflateInit(&inflater) != Z_OK) Fail("inflate: out of memory");
    // Allocated once and outside the timing, at the largest size, so the bare side never has to
    // grow a buffer.
    std::string text(NetCoder::kMaxInflatedSize, '\0');
    const auto bare = [&] {
        for (const std::string& stream : streams) {
            // A reset keeps the inflater's memory but clears its totals, so `total_out` below is
            // the length of this body alone.
            inflateReset(&inflater);
            inflater.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
            inflater.avail_in = static_cast<uInt>(stream.size());
            inflater.next_out = reinterpret_cast<Bytef*>(text.data());
            inflater.avail_out = static_cast<uInt>(text.size());
            // With Z_FINISH the whole body must come out in a single call, and anything but the
            // stream's end counts as a failure.
            if (inflate(&inflater, Z_FINISH) != Z_STREAM_END) Fail("a body was cut short");
            if (!nlohmann::ordered_json::parse(text.data(), text.data() + inflater.total_out).is_object())
                Fail("a body was lost");
        }
    };
    Report("decode_vs_bare", Compare(ours, bare, kRounds).Ratio());
    inflateEnd(&inflater);
}

const Benchmark kDecode{{"decode_vs_bare"}, MeasureDecode};

}  // namespace
}  // namespace reef::bench
