// The trace's JSON written straight into the line must read byte for byte as the JSON library
// writes the same document, or traces recorded before would stop matching.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/trace_json.h"

namespace {

using json = nlohmann::ordered_json;

// Builds the expected text for a body. The body has no outer braces, so they are added here, and
// parsing runs with exceptions off so that malformed text comes back as discarded instead of
// throwing. ordered_json keeps the fields in the order they were written.
std::string ByLibrary(const std::string& body) {
    json doc = json::parse("{" + body + "}", nullptr, false);
    if (doc.is_discarded()) doc = json{{"invalidInspectOutput", body}};
    // The replace handler is needed because dump throws on invalid UTF-8 by default. Indent -1
    // gives one compact line, and the false leaves non-ASCII text such as Korean unescaped.
    return doc.dump(-1, ' ', false, json::error_handler_t::replace);
}

TEST(TraceJson, InspectedFieldsReadAsTheLibraryWritesThem) {
    struct Case {
        std::string body;
        bool direct;  // written without the library
    };
    // Accepted bodies are compared after the library's normalisation, not with their own spelling:
    // 1e+06 must come out as 1000000.0 and the integer -0 as 0.
    const Case cases[] = {
        {R"("a":1,"b":-0,"c":1e+06,"d":1.5e-05,"e":16.6499,"f":0.1,"g":-3,"h":5e-324,"i":1.79769e+308,"j":0.228866)", true},
        {R"("s":"\u0008\u000c\t\n\r\"\\/","k":"콤보 종료","empty":"")", true},
        {R"("v":[1,2.5,[],{}],"o":{"x":null,"y":true,"z":false,"w":{"deep":[[0.25]]}})", true},
        {R"("\u0001key":"x")", true},
        {"\"bad\":\"\xff\"", false},             // invalid UTF-8 is replaced by the library
        {"\"surrogate\":\"\xed\xa0\x80\"", false},
        {"\"cut\":\"\xea\xb0\"", false},
        {R"("a":1,"a":2)", false},               // the later value, in the first place
        {R"("o":{"a":1,"a":[2]})", false},
        {R"("n":123456789012345678901234)", false},
        {R"("a":)", false},
        {R"("a":1.)", false},
        {R"("a":01)", false},
        {R"("a":1,)", false},
        {R"("a":.5)", false},
        {R"("a":1e)", false},
        {R"("a":tru)", false},
        {R"("a":"\u00e9")", false},
        {R"("a":"unterminated)", false},
        {"", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // The text already in the line shows that an accepted body is appended after it and that a
        // refused one leaves no partial output behind.
        std::string out = "prefix";
        const bool direct = app::AppendInspected(out, c.body);
        EXPECT_EQ(direct, c.direct);
        if (direct) EXPECT_EQ(out, "prefix" + ByLibrary(c.body));
        else EXPECT_EQ(out, "prefix") << "a refused body leaves the line as it was";
    }
}

TEST(TraceJson, StringsAndNumbersReadAsTheLibraryWritesThem) {
    // Unlike an inspected body, a string with broken UTF-8 is not refused here: its output must
    // carry the library's replacement characters. Byte 0x7f stays raw, while 0x01 and 0x1f are
    // escaped.
    for (std::string text : {std::string("plain"), std::string("탭\t줄\n따옴표\"역\\"), std::string("\x01\x1f\x7f"),
                             std::string("bad \xff byte"), std::string("\xc0\x80 overlong"), std::string("end \xe2\x82")}) {
        SCOPED_TRACE(text);
        std::string out;
        app::AppendJsonString(out, text);
        EXPECT_EQ(out, json(text).dump(-1, ' ', false, json::error_handler_t::replace));
    }
    // These are doubles, so 1.0 keeps its fraction and -0.0 its sign.
    for (double v : {0.0, -0.0, 1.0, 0.1, 16.666667, 1e-7, 123456789.0, 1e21, -2.5e-300}) {
        SCOPED_TRACE(v);
        std::string out;
        app::AppendJsonNumber(out, v);
        EXPECT_EQ(out, json(v).dump());
    }
    std::string out;
    // JSON has no NaN, and the library also writes null for it.
    app::AppendJsonNumber(out, std::nan(""));
    EXPECT_EQ(out, "null");
}

}  // namespace
