/*
 * Checks the JSON value type from parsing to printing: order and precision survive, copies stay
 * independent, repeated names are noticed, and the typed readers convert a value, fall back or
 * throw. The last test feeds it broken, deeply nested and badly encoded text.
 */
#include "engine/io/json.h"

#include <gmock/gmock.h>

#include "engine/base/error.h"

namespace reef {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(Json, KeepsMemberOrderAndLongIntegers) {
    // The long integer is 2^53 + 1, which a double would round to an even neighbour.
    const std::string text = R"({"z":9007199254740993,"a":[true,null,"鱼"],"m":{"x":-1.5}})";
    const Json parsed = Json::Parse(text);
    EXPECT_EQ(parsed.Dump(), text);
    EXPECT_EQ(parsed.Long("z"), 9007199254740993);
    EXPECT_EQ(parsed.Members().at(1).key, "a");

    Json built = Json::Object({{"z", 0}, {"a", Json::Array({true, nullptr, "鱼"})}});
    // Setting a name that exists replaces its value in place, so "z" stays first.
    built.Set("m", Json().Set("x", -1.5)).Set("z", 9007199254740993);
    EXPECT_EQ(built.Dump(), text);
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
}

TEST(Json, ChangingOneValueNeverChangesAnother) {
    Json parent = Json::Parse(R"({"list":[1]})");
    const Json copy = parent;
    Json list = parent.At("list");
    list.Push(2);
    // This stores the parent as it is now, not a cycle. The stored value keeps its list when the
    // next line removes the outer one, and the 2 pushed before went into `list` alone.
    parent.Set("self", parent);
    EXPECT_TRUE(parent.Remove("list"));
    EXPECT_EQ(list.Dump(), "[1,2]");
    EXPECT_EQ(copy.Dump(), R"({"list":[1]})");
    EXPECT_EQ(parent.Dump(), R"({"self":{"list":[1]}})");

    const Json orphan = Json::Parse(R"({"a":{"b":"still here"}})").At("a");
    EXPECT_EQ(orphan.String("b"), "still here");
}

TEST(Json, AParsedObjectTellsANameThatItsTextRepeated) {
    const Json parsed = Json::Parse(R"({"a":1,"m":{"x":1,"y":2,"x":3},"list":[{"k":1},{"k":1,"k":2}],"a":4})");
    EXPECT_EQ(parsed.RepeatedName(), "a");
    EXPECT_EQ(parsed.Long("a"), 4) << "the later member is kept";
    EXPECT_EQ(parsed.At("m").RepeatedName(), "x");
    EXPECT_EQ(parsed.At("m").Int("x"), 3);
    EXPECT_EQ(parsed.At("list").At(0).RepeatedName(), std::nullopt);
    EXPECT_EQ(parsed.At("list").At(1).RepeatedName(), "k");
    EXPECT_EQ(Json::Parse(R"({"a":{"b":1},"c":{"b":1}})").RepeatedName(), std::nullopt);

    Json changed = parsed.At("m");
    // Changing a copy clears the repeated name in that copy; the parsed original still reports it.
    changed.Set("z", 0);
    EXPECT_EQ(changed.RepeatedName(), std::nullopt);
    EXPECT_EQ(parsed.At("m").RepeatedName(), "x");
    EXPECT_EQ(Json::Object({{"x", 1}}).RepeatedName(), std::nullopt);
}

TEST(Json, ReadersConvertOrThrow) {
    const Json o = Json::Parse(R"({"null":null,"text":" 12 ","word":"abc","half":2.5,"yes":true,"two":2,"list":[1],
                                   "big":4294967296,"huge":18446744073709551615,"vast":1e300})");
    EXPECT_EQ(o.Long("absent", 7), 7);
    EXPECT_EQ(o.Int("null", 7), 7);
    EXPECT_EQ(o.Int("text"), 12);
    EXPECT_EQ(o.Int("half"), 2);
    EXPECT_EQ(o.Double("yes"), 1);
    EXPECT_TRUE(o.Bool("two"));
    // A null reads as empty text here and the fallback is not used, while Int above does return
    // its fallback for a null.
    EXPECT_EQ(o.String("null", "fallback"), "");
    EXPECT_EQ(o.String("yes"), "True");
    EXPECT_EQ(o.String("half"), "2.5");
    EXPECT_EQ(o.String("list"), "[\n  1\n]");

    // "huge" is 2^64 - 1, beyond a signed 64-bit integer. A null throws when no fallback is given,
    // and each message names the key.
    for (const char* key : {"null", "word", "list", "huge", "vast"}) {
        EXPECT_THAT([&] { o.Long(key); }, ThrowsMessage<Error>(HasSubstr(key)));
    }
    // 4294967296 is 2^32: it fits a Long but not an Int.
    EXPECT_THROW(o.Int("big"), Error);
    EXPECT_THROW(o.Float("vast"), Error);
    EXPECT_THROW(o.Bool("null"), Error);
    EXPECT_THROW(o.Get("absent").Int("x"), Error);
    EXPECT_THROW(o.At("list").At(1), Error);
    EXPECT_THROW(o.Elements(), Error);
}

TEST(Json, SurvivesHostileText) {
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    for (const std::string& bad : {std::string(), std::string("{\"a\":1} x"), std::string("\"\\"), std::string("1e999"),
                                   std::string("\"\xFF\""), nested(Json::kMaxDepth + 1), nested(100'000)}) {
        EXPECT_FALSE(Json::TryParse(bad)) << bad.substr(0, 20);
    }
    EXPECT_TRUE(Json::TryParse(nested(Json::kMaxDepth)));
    // Brackets inside a string do not count as depth, and the escaped quote before them does not
    // end the string.
    EXPECT_TRUE(Json::TryParse("\"\\\"" + std::string(500, '[') + "\""));
    // Parsing refuses a stray byte, but printing replaces it with U+FFFD, so the output is valid
    // UTF-8.
    EXPECT_EQ(Json("a\xFF").Dump(), "\"a\uFFFD\"");
    EXPECT_THAT([] { Json::Parse(R"({"token":"secret)"); }, ThrowsMessage<Error>(Not(HasSubstr("secret"))));
}

}  // namespace
}  // namespace reef
