/*
 * Builds the JSON member list for one inspected object as text in body_. Each Field overload
 * renders its value and passes it to Raw, or to Text when the value is a string that needs
 * escaping. Both put a comma before the member unless body_ is still empty, so members stand in
 * call order and a name given twice appears twice.
 */
#include "engine/fields.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/object.h"

namespace engine {
namespace {
// Six significant digits, as printf's %.6g writes them.
std::string Number(double v) {
    // JSON has no spelling for NaN or infinity, so both become null.
    if (!std::isfinite(v)) return "null";
    char buf[32];
    // to_chars ignores the locale, so the decimal mark stays a point. 1234567 comes out as
    // 1.23457e+06. It writes no terminator, which is why the result is built from the end pointer.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
    if (ec != std::errc()) {
        std::snprintf(buf, sizeof buf, "%.6g", v);
        return buf;
    }
    return std::string(buf, end);
}
}  // namespace

namespace {
// Bytes from 0x80 up count as plain, so UTF-8 sequences are copied through whole.
bool Plain(unsigned char c) { return c >= 0x20 && c != '"' && c != '\\'; }

// Appends each run of plain bytes in one go, then escapes the single byte that stopped it. For a"b
// that is a, then \", then b.
void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (size_t i = 0; i < text.size();) {
        size_t run = i;
        while (run < text.size() && Plain(static_cast<unsigned char>(text[run]))) ++run;
        out.append(text, i, run - i);
        if (run == text.size()) break;
        i = run + 1;
        const auto c = static_cast<unsigned char>(text[run]);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}
}  // namespace

std::string Inspector::Quote(std::string_view text) {
    std::string out;
    AppendQuoted(out, text);
    return out;
}

void Inspector::Raw(std::string_view name, std::string_view json) {
    if (!body_.empty()) body_ += ',';
    AppendQuoted(body_, name);
    body_ += ':';
    body_ += json;
}

void Inspector::Text(std::string_view name, std::string_view v) {
    if (!body_.empty()) body_ += ',';
    AppendQuoted(body_, name);
    body_ += ':';
    AppendQuoted(body_, v);
}

void Inspector::Field(std::string_view name, bool v) { Raw(name, v ? "true" : "false"); }
void Inspector::Field(std::string_view name, int v) { Raw(name, std::to_string(v)); }
void Inspector::Field(std::string_view name, float v) { Raw(name, Number(v)); }
void Inspector::Field(std::string_view name, double v) { Raw(name, Number(v)); }
void Inspector::Field(std::string_view name, std::string_view v) { Text(name, v); }
void Inspector::Field(std::string_view name, const glm::vec3& v) {
    Raw(name, "[" + Number(v.x) + "," + Number(v.y) + "," + Number(v.z) + "]");
}
void Inspector::Field(std::string_view name, const std::vector<int>& v) {
    std::string s = "[";
    // The comma goes before every element but the first, so an empty vector gives [].
    for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
    Raw(name, s + "]");
}
void Inspector::Field(std::string_view name, const std::vector<float>& v) {
    std::string s = "[";
    for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + Number(v[i]);
    Raw(name, s + "]");
}
void Inspector::Field(std::string_view name, const std::vector<std::string>& v) {
    std::string s = "[";
    for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + Quote(v[i]);
    Raw(name, s + "]");
}
void Inspector::Field(std::string_view name, const GameObject* target) {
    if (target) Text(name, target->name);
    else Null(name);
}
void Inspector::Field(std::string_view name, const Component* target) {
    // A component shows under its owner's name, so two components of one object look the same
    // here.
    if (target) Text(name, target->gameObject().name);
    else Null(name);
}

}  // namespace engine
