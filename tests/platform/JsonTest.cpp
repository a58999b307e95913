/*
 * Checks how JSON is written and how forgivingly it is read. Parse accepts much that is not strict
 * JSON, ParseWholeObject insists on an object at the start, and ParseFirstNode looks for one
 * behind other text. Failure gives a value that tests false, so callers need no exception
 * handling.
 */
#include <gmock/gmock.h>

#include "platform/Json.h"

namespace ember {
namespace {

TEST(Json, WritesTheStoredForm) {
    EXPECT_EQ(Json::Object().ToString(), "{}");
    EXPECT_EQ(Json::Array().ToString(), "[  ]");
    EXPECT_EQ(Json::Array().Add("1").Add(Json::Object()).ToString(), R"([ "1", {} ])");
    // Setting a again replaces its value but keeps its place before b. The slash and é are written
    // unescaped.
    EXPECT_EQ(Json::Object().Set("a", "0").Set("b", "\"\\\b\t\n\f\r/é").Set("a", "1").ToString(),
              R"({"a":"1", "b":"\"\\\b\t\n\f\r/é"})");
}

TEST(Json, ADocumentTravelsAsTextInsideAnother) {
    const std::string inner = Json::Object().Set("0:1", "say \"hi\"\n{[,]}\\").ToString();
    EXPECT_EQ(Json::Parse(Json::Object().Set("d", inner).ToString())["d"].Text(), inner);
}

// Members with an empty key or text are dropped, and a later duplicate wins in the first one's
// place. Blanks outside quotes vanish. A quoted key keeps its blanks if a comma ends the member,
// but loses them before a node or a closing bracket, so " b " becomes b. In a text cut short, the
// unfinished c:2 is lost.
TEST(Json, ReadsLeniently) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a": "x y", b : 2})", R"({"a":"x y", "b":"2"})"},
        {R"({"a":"", "":1, b:null})", R"({"b":"null"})"},
        {"{a:1,b:3,a:2}", R"({"a":"2", "b":"3"})"},
        {R"({" a ":1, " b ":[1,,2}, " c ":3])", R"({" a ":"1", "b":[ "1", "2" ], "c":"3"})"},
        {"{a:\"x\r\ny\", b:1\\z2}", R"({"a":"xy", "b":"12"})"},
        {"{a:1\\é2, b:\"\\é\"}", R"({"a":"12", "b":"é"})"},
        {R"({a:"\u00e9\ud83d\udd25\/"})", R"({"a":"é🔥/"})"},
        {"{a:{b:1,c:2", R"({"a":{"b":"1"}})"},
        {"junk{a:1}{b:2}junk", R"({"a":"1"})"},
        {"{{a:1},b:2}", R"({"b":"2"})"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(Json::Parse(text).ToString(), written) << text;
}

TEST(Json, BrokenTextHasNoRoot) {
    for (const char* text :
         {"", "error", "{a:1}}", R"({a:"x})", R"({a:"\u12"})", R"({a:"\u-123"})", "{a:\"\\"}) {
        EXPECT_FALSE(Json::Parse(text)) << text;
    }
    // Extreme nesting must fail cleanly and not exhaust the stack.
    EXPECT_FALSE(Json::Parse(std::string(1'000'000, '[')));
    EXPECT_FALSE(Json::ParseObject("[1]"));
}

TEST(Json, AWholeObjectOpensTheTextAndMayHaveATail) {
    const std::pair<const char*, const char*> read[] = {
        {" {a:1}\n", R"({"a":"1"})"},
        {R"({"g":"45"}<!-- served in 0.02s -->)", R"({"g":"45"})"},
        {R"({"g":"45"} <script>var s = {a: "{"};</script>)", R"({"g":"45"})"},
        {"{a:{b:1}} tail: ok, [done]", R"({"a":{"b":"1"}})"},
        {"{a:1} {", R"({"a":"1"})"},
        {R"({"g":"45"}<!-- node [3 -->)", R"({"g":"45"})"},
        {"{g:45}\n<!-- cache{ -->", R"({"g":"45"})"},
    };
    for (const auto& [text, written] : read)
        EXPECT_EQ(Json::ParseWholeObject(text).ToString(), written) << text;
    // Brackets left open in the tail are harmless, but a surplus closing brace or an open quote
    // there spoils the whole text. Unlike in Parse, a brace may not close a list.
    for (const char* text : {"", "[1]", "<p>{a:1}</p>", "x {a:1}", "{a:1", "{a:{b:1}", "{a:[1}",
                             "{a:1} <!-- } -->", R"({a:1} it")"}) {
        EXPECT_FALSE(Json::ParseWholeObject(text)) << text;
    }
}

TEST(Json, TheFirstNodeIsFoundAfterOtherTextWithTheKeysOfItsMembers) {
    std::vector<std::string> keys;
    const Json root =
        Json::ParseFirstNode(R"(Notice: line 3 {"error":"", "g":"45", l:{a:""}, "":1} {z:1})", &keys);
    EXPECT_EQ(root.ToString(), R"({"g":"45", "l":{}})");
    // The key list includes error, whose empty text kept it out of the node, but neither the empty
    // key nor the nested a.
    EXPECT_THAT(keys, testing::ElementsAre("error", "g", "l"));
    for (const char* text : {"x {a:1", "} {a:1}", "x \"{a:1}"})
        EXPECT_FALSE(Json::ParseFirstNode(text)) << text;
}

TEST(Json, StrictReadsTellMissingAndMalformedFromZero) {
    const Json root = Json::Parse("{zero:0, real:2.0, list:[7]}");
    EXPECT_EQ(root["zero"].TryInt(), 0);
    EXPECT_EQ(root["real"].TryNumber(), 2);
    // 2.0 is a number but not an integer text: TryInt reports that, while AsInt falls back to 0.
    EXPECT_EQ(root["real"].TryInt(), std::nullopt);
    EXPECT_EQ(root["real"].AsInt(), 0);
    EXPECT_EQ(root["list"].TryText(), "");
    EXPECT_EQ(root.At(2).At(0).AsInt(), 7);
    EXPECT_FALSE(root["list"].At(1));
    EXPECT_EQ(root["none"]["deeper"].TryText(), std::nullopt);
}

}  // namespace
}  // namespace ember
