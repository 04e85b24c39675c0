/*
 * Checks how JSON messages become typed records. A record lists its keys in Describe() or brings
 * its own Read(), ReadMessage() follows those steps in order, and a wrong or absent required value
 * throws an Error that names the key. The registry reaches the same readers by message key or by
 * type name and returns a Value whose fields are looked up by name. The small records at the top
 * exist to cover one group of these features each.
 */
#include "net/record.h"

#include <gmock/gmock.h>

#include "net/link_records.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

int Doubled(const Json& value) { return 2 * value.AsInt(); }

struct Prize {
    std::string name;
    static Prize Read(const Json& value) { return {"prize " + value.AsString()}; }
};

struct Row {
    int rank = 0;
    std::string id;

    static void Describe(Keys<Row>& k) {
        // Number keys index an array: [3, 77] gives rank 3 and id "77", while [4] leaves the id
        // empty.
        k.Required("0", REEF_FIELD(rank));
        k.Optional("1", REEF_FIELD(id));
    }
};

struct MsgScalars : MsgBase {
    // Defaults such as -1, 7 and "unset" tell a field that was left alone from one read as zero or
    // empty.
    int count = -1;
    int64_t gold = 7;
    float ratio = 0;
    bool open = false;
    std::string text = "unset";

    static void Describe(Keys<MsgScalars>& k) { REEF_OPTIONAL(count, gold, ratio, open, text); }
};

struct MsgTwin : MsgScalars {};

struct MsgShapes : MsgBase {
    std::vector<Row> rows;
    std::optional<std::vector<int>> wings;
    OrderedMap<int, std::vector<Prize>> prizes;
    Shared<Row> best;
    Vec2 loc{0};
    std::pair<int, std::string> pair;
    std::vector<int> doubled;
    int ballNum = 0;
    Json raw;

    static void Describe(Keys<MsgShapes>& k) {
        // The keys below are looked up under this path, and the path itself must exist.
        k.Root("result.res");
        REEF_REQUIRED(rows);
        REEF_OPTIONAL(wings, prizes, best, loc, pair, raw);
        k.Optional("halves", REEF_FIELD(doubled), ListOf<Doubled>);
        // A number in a path picks an array element. An array too short for it counts as absent,
        // but a plain number on the way is an error.
        k.Optional("tabs.1.remain_count", REEF_FIELD(ballNum));
    }
};

struct MsgSteps : MsgBase {
    int code = 0, type = 0, bonus = 0, price = 0, spins = 0, total = 0;

    static void Describe(Keys<MsgSteps>& k) {
        REEF_OPTIONAL(code, type);
        // A code other than 0 ends the reading here, and the fields below keep their defaults.
        k.StopUnlessZero(&MsgSteps::code);
        // This holds up to Always(): with another type, bonus stays 0 even if the message has it.
        k.OnlyIf([](const MsgSteps& msg) { return msg.type == 1; });
        REEF_REQUIRED(bonus);
        k.Always();
        // Without an offer, price is passed over; with one, price must be in it. The move is then
        // looked up beside the offer, not inside it.
        k.InOptional("offer");
        k.Required("price", &MsgSteps::price);
        k.In("move");
        REEF_OPTIONAL(spins);
        // Runs after spins is read and gets the move object itself: spins 2 and extra 3 make 5.
        k.Then([](MsgSteps& msg, const Json& move) { msg.total = msg.spins + move.Int("extra"); });
    }
};

REEF_REPLY("test_shapes", MsgShapes);
REEF_RECORD(MsgTwin);

Json Message(std::string_view result) { return Json::Parse(fmt::format(R"({{"result": {}}})", result)); }

template <class T>
T From(std::string_view result) {
    return ReadMessage<T>(Message(result));
}

TEST(Record, ScalarsConvertAndKeepTheirDefaults) {
    const auto absent = From<MsgScalars>(R"({"Count": 3})");
    EXPECT_EQ(std::tie(absent.count, absent.gold, absent.text), std::tuple(-1, 7, "unset"));

    const auto given = From<MsgTwin>(R"({"count": "12", "gold": 5000000000, "ratio": 2, "open": 2, "text": true})");
    EXPECT_EQ(std::tie(given.count, given.gold, given.ratio, given.open, given.text),
              std::tuple(12, 5'000'000'000, 2.f, true, "True"));

    // A null keeps the default of the int count, yet turns the text empty; for the 64-bit gold
    // below it is an error.
    const auto nulls = From<MsgScalars>(R"({"count": null, "open": null, "text": null})");
    EXPECT_EQ(std::tie(nulls.count, nulls.open, nulls.text), std::tuple(-1, false, ""));
    const Json nullFlag = Json::Parse(R"({"open": null})");
    EXPECT_EQ(std::pair(MsgBase::Bool(nullFlag, "open", true), MsgBase::Int(nullFlag, "open", 4)), std::pair(true, 4));

    for (const char* bad : {R"({"gold": null})", R"({"count": "x"})", R"({"count": 5000000000})", R"({"ratio": []})",
                            "3", "null", "[]"}) {
        EXPECT_THROW(From<MsgScalars>(bad), Error) << bad;
    }
    EXPECT_THROW(ReadMessage<MsgScalars>(Json::Parse(R"({"error": {}})")), Error);
}

TEST(Record, ReadsEveryShape) {
    const auto msg = From<MsgShapes>(R"({"res": {"rows": [[3, 77], [4]], "wings": [], "best": [1, "me"],
        "prizes": {"9": ["a", "b"], "2": []}, "loc": [0.5, 2], "pair": [1, "x"], "halves": [1, 2],
        "tabs": [{}, {"remain_count": 6}], "raw": {"a": [1]}}})");
    ASSERT_EQ(msg.rows.size(), 2u);
    EXPECT_EQ(std::tie(msg.rows[0].rank, msg.rows[0].id, msg.rows[1].id), std::tuple(3, "77", ""));
    EXPECT_EQ(msg.wings, std::vector<int>());
    EXPECT_EQ(msg.best->id, "me");
    // The map keeps the order of the message, so 9 comes before 2.
    EXPECT_EQ(msg.prizes.begin()->first, 9);
    EXPECT_EQ(msg.prizes.at(9).at(1).name, "prize b");
    EXPECT_EQ(msg.loc, Vec2(0.5f, 2));
    EXPECT_THAT(msg.pair, Pair(1, "x"));
    EXPECT_THAT(msg.doubled, ElementsAre(2, 4));
    EXPECT_EQ(msg.ballNum, 6);
    EXPECT_EQ(msg.raw.Dump(), R"({"a":[1]})");

    const auto bare = From<MsgShapes>(R"({"res": {"rows": [], "best": null, "tabs": [{}]}})");
    // An absent list leaves the optional unset, whereas the [] above gave an empty list.
    EXPECT_FALSE(bare.wings);
    EXPECT_FALSE(bare.best);
}

TEST(Record, AFailureNamesTheKey) {
    // A complaint leads down to the fault: "rows": "0": missing means the first element of a row.
    // The keys "1" and "01" differ as text but become the same int, so they clash as well.
    for (const auto& [result, complaint] : std::vector<std::pair<const char*, const char*>>{
             {R"({})", R"("result.res": missing)"},
             {R"({"res": {}})", R"("rows": missing)"},
             {R"({"res": {"rows": {}}})", R"("rows")"},
             {R"({"res": {"rows": [[]]}})", R"("rows": "0": missing)"},
             {R"({"res": {"rows": [], "prizes": {"x": []}}})", R"("prizes")"},
             {R"({"res": {"rows": [], "prizes": {"1": [], "01": []}}})", "twice"},
             {R"({"res": {"rows": [], "prizes": {"1": [], "1": ["a"]}}})", R"(the key "1" comes twice)"},
             {R"({"res": {"rows": [], "loc": [1]}})", R"("loc")"},
             {R"({"res": {"rows": [], "tabs": 5}})", R"("tabs.1.remain_count")"}}) {
        EXPECT_THAT([&] { From<MsgShapes>(result); }, testing::ThrowsMessage<Error>(HasSubstr(complaint))) << result;
    }
}

TEST(Record, StepsRunInOrderUnderTheirConditions) {
    EXPECT_EQ(From<MsgSteps>(R"({"code": 3, "move": {"spins": 2}})").spins, 0);

    const auto plain = From<MsgSteps>(R"({"bonus": 9, "move": {"spins": 2, "extra": 3}})");
    EXPECT_EQ(std::tie(plain.bonus, plain.price, plain.total), std::tuple(0, 0, 5));

    const auto full = From<MsgSteps>(R"({"type": 1, "bonus": 9, "offer": {"price": 4}, "move": {}})");
    EXPECT_EQ(std::tie(full.bonus, full.price), std::tuple(9, 4));

    // The first lacks the move, the second the bonus that type 1 asks for, the third the price of
    // its offer.
    for (const char* bad : {R"({})", R"({"type": 1, "move": {}})", R"({"offer": {}, "move": {}})"}) {
        EXPECT_THROW(From<MsgSteps>(bad), Error) << bad;
    }
}

TEST(Record, TheRegistryBuildsRecordsThatScriptsCanRead) {
    const Value shapes = MsgBase::Convert("test_shapes", Message(R"({"res": {"rows": [[3]], "best": [8],
        "tabs": [0, {"remain_count": 6}]}})"));
    // Fields are asked for by their C++ name, not by the path they had in the message.
    EXPECT_EQ(Described::Of(shapes).Get("ballNum").Int(), 6);
    const Value rows = Described::Of(shapes).Get("rows"), best = Described::Of(shapes).Get("best");
    EXPECT_EQ(Described::Of(rows.Items().at(0)).Get("rank").Int(), 3);
    EXPECT_EQ(Described::Of(best).Get("rank").Int(), 8);

    const Value twin = Replies::FindByName("MsgTwin")->read(Message(R"({"gold": 9})"));
    EXPECT_EQ(Described::Of(twin).Get("gold").Long(), 9);

    // An unknown key gives a null value instead of an error, and a key that differs in case is
    // unknown.
    EXPECT_TRUE(MsgBase::Convert("Test_shapes", Json()).IsNull());
    EXPECT_FALSE(MsgBase::Convert("bind_user", Json()).IsNull());
    EXPECT_THROW(Replies::Register("logout", *Replies::FindByKey("bind_user")), Error);
}

TEST(Record, LogoutReadsTheTopLevel) {
    // Unlike the records above, this one needs no result: it reads reason and the error object
    // beside it.
    const auto msg = ReadMessage<MsgLogout>(Json::Parse(R"({"reason": "kick", "error": {"code": 2, "info": "bye"}})"));
    EXPECT_EQ(std::tie(msg.reason, msg.code, msg.info), std::tuple("kick", 2, "bye"));
    EXPECT_EQ(ReadMessage<MsgLogout>(Json::Object()).info, "");
}

}  // namespace
}  // namespace reef
