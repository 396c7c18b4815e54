/*
 * Writes JSON text straight into a string, in the form nlohmann::json would give, without building
 * a document. Strings and numbers have their own append functions, and AppendInspected runs Reader
 * over the members of an object, checking and rewriting them in a single pass. Reader accepts a
 * narrow form of JSON and declines the rest, including some valid input; AppendInspected then
 * restores the output so the caller can use the library instead.
 */
#include "app/trace_json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {
namespace {

// Strict UTF-8, as the library decodes it: no overlong forms, no surrogates, nothing past U+10FFFF.
bool ValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) { ++i; continue; }
        int n;
        // These bounds hold for the first byte after the lead byte only; later ones may be
        // anything from 0x80 to 0xBF. E0 80 80 fails because E0 needs at least A0 next (overlong),
        // and ED A0 80 fails because ED allows at most 9F (surrogate).
        unsigned lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) n = 1;
        else if (c == 0xE0) n = 2, lo = 0xA0;
        else if (c == 0xED) n = 2, hi = 0x9F;
        else if (c >= 0xE1 && c <= 0xEF) n = 2;
        else if (c == 0xF0) n = 3, lo = 0x90;
        else if (c >= 0xF1 && c <= 0xF3) n = 3;
        else if (c == 0xF4) n = 3, hi = 0x8F;
        else return false;
        // The last byte of the sequence sits at i + n, so that index must exist. A two-byte lead
        // at the very end of the text is refused here.
        if (i + static_cast<size_t>(n) >= s.size()) return false;
        for (int k = 1; k <= n; ++k) {
            const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF)) return false;
        }
        i += static_cast<size_t>(n) + 1;
    }
    return true;
}

// Text known to be valid UTF-8.
void Escape(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 15];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

// A recursive reader that writes to the output while it checks the input. False means "leave this
// to the library" and may come after part of the text was written, so the caller must cut the
// output back. Whitespace between tokens is not skipped, so spaced-out JSON is declined.
class Reader {
public:
    Reader(std::string_view text, std::string& out) : s_(text), out_(out) {}

    bool Members() {  // "key":value,... up to the end or a '}'
        // keys_ is one stack shared by all nesting depths. Entries from `level` on belong to this
        // object, so an inner object may reuse an outer object's key.
        const size_t level = keys_.size();
        bool first = true;
        // Stops at a '}' without taking it. For a nested object Value takes it; at the top level
        // it is left over and AtEnd turns false.
        while (at_ < s_.size() && s_[at_] != '}') {
            if (!first && !Take(',')) return false;
            first = false;
            const size_t start = at_;
            // Also refuses a trailing comma, since after the comma a '}' or the end of the text is
            // no string.
            if (!String()) return false;
            const std::string_view raw = s_.substr(start, at_ - start);
            for (size_t k = level; k < keys_.size(); ++k)
                if (keys_[k] == raw) return false;  // the library keeps the last value in the first place
            keys_.push_back(raw);
            if (!Take(':')) return false;
            out_ += ':';
            if (!Value()) return false;
        }
        keys_.resize(level);
        return true;
    }
    bool AtEnd() const { return at_ == s_.size(); }

private:
    // Only the comma is copied to the output here; for other characters the callers write their
    // own.
    bool Take(char c) {
        if (at_ >= s_.size() || s_[at_] != c) return false;
        ++at_;
        if (c == ',') out_ += ',';
        return true;
    }

    bool Value() {
        if (at_ >= s_.size()) return false;
        const char c = s_[at_];
        if (c == '"') return String();
        if (c == '{') {
            ++at_;
            out_ += '{';
            if (!Members() || !Take('}')) return false;
            out_ += '}';
            return true;
        }
        if (c == '[') {
            ++at_;
            out_ += '[';
            bool first = true;
            while (at_ < s_.size() && s_[at_] != ']') {
                if (!first && !Take(',')) return false;
                first = false;
                if (!Value()) return false;
            }
            if (!Take(']')) return false;
            out_ += ']';
            return true;
        }
        // Only the word itself is matched, so "trueish" passes here and is declined at the next
        // character, which is neither a comma nor a closing bracket.
        for (std::string_view word : {"true", "false", "null"})
            if (s_.substr(at_, word.size()) == word) {
                at_ += word.size();
                out_ += word;
                return true;
            }
        return Number();
    }

    // JSON's number grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    bool Number() {
        const size_t start = at_;
        auto digitsFrom = [&] {
            const size_t from = at_;
            while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9') ++at_;
            return at_ - from;
        };
        if (at_ < s_.size() && s_[at_] == '-') ++at_;
        const size_t intStart = at_;
        const size_t intDigits = digitsFrom();
        // At least one digit is needed and no leading zero is allowed: 0 passes, 012 does not.
        if (intDigits == 0 || (s_[intStart] == '0' && intDigits > 1)) return false;
        bool fraction = false;
        if (at_ < s_.size() && s_[at_] == '.') {
            ++at_;
            if (digitsFrom() == 0) return false;
            fraction = true;
        }
        if (at_ < s_.size() && (s_[at_] == 'e' || s_[at_] == 'E')) {
            ++at_;
            if (at_ < s_.size() && (s_[at_] == '+' || s_[at_] == '-')) ++at_;
            if (digitsFrom() == 0) return false;
            fraction = true;
        }
        const std::string_view span = s_.substr(start, at_ - start);
        if (!fraction) {
            // Any 18-digit number fits in 64 signed bits, whose largest value has 19 digits.
            if (intDigits > 18) return false;  // leave the library's wide integers to it
            // Read as an integer, minus zero is plain 0. "-0.0" has a fraction and keeps its sign
            // below.
            if (span == "-0") out_ += '0';
            else out_ += span;
            return true;
        }
        // Decimals go through a double as the library reads them: its writer is not always the
        // shortest form (0.228866 comes back as 0.22886600000000001).
        double v = 0;
        auto [end, ec] = std::from_chars(span.data(), span.data() + span.size(), v);
        // A number too large for a double, such as 1e999, is declined here.
        if (ec != std::errc() || end != span.data() + span.size() || !std::isfinite(v)) return false;
        AppendJsonNumber(out_, v);
        return true;
    }

    // A string as the inspector escapes it, copied when the library would write it the same way,
    // else decoded and written again.
    bool String() {
        if (at_ >= s_.size() || s_[at_] != '"') return false;
        const size_t start = at_++;
        bool escaped = false, wide = false;
        while (at_ < s_.size() && s_[at_] != '"') {
            const auto c = static_cast<unsigned char>(s_[at_]);
            if (c < 0x20) return false;
            if (c == '\\') {
                escaped = true;
                // Steps over the escaped character too, so that \" does not end the string. A
                // backslash at the very end can push at_ one past the text, which is why the check
                // after the loop uses >=.
                at_ += 2;
            } else {
                wide |= c >= 0x80;
                ++at_;
            }
        }
        if (at_ >= s_.size()) return false;
        ++at_;
        const std::string_view whole = s_.substr(start, at_ - start);
        if (!escaped) {
            // The UTF-8 check is needed only if some byte was 0x80 or higher; plain ASCII is
            // copied at once, quotes included.
            if (wide && !ValidUtf8(whole)) return false;
            out_ += whole;
            return true;
        }
        std::string text;
        if (!Decode(whole.substr(1, whole.size() - 2), text) || !ValidUtf8(text)) return false;
        Escape(out_, text);
        return true;
    }

    static bool Decode(std::string_view s, std::string& text) {
        for (size_t i = 0; i < s.size();) {
            const char c = s[i++];
            if (c != '\\') {
                text += c;
                continue;
            }
            if (i >= s.size()) return false;
            const char e = s[i++];
            switch (e) {
                case '"': text += '"'; break;
                case '\\': text += '\\'; break;
                case '/': text += '/'; break;
                case 'b': text += '\b'; break;
                case 'f': text += '\f'; break;
                case 'n': text += '\n'; break;
                case 'r': text += '\r'; break;
                case 't': text += '\t'; break;
                case 'u': {
                    if (i + 4 > s.size()) return false;
                    unsigned v = 0;
                    for (int k = 0; k < 4; ++k) {
                        const char h = s[i++];
                        // Each hex digit moves the earlier ones up by four bits, so 001f adds up
                        // to 31.
                        v <<= 4;
                        if (h >= '0' && h <= '9') v |= static_cast<unsigned>(h - '0');
                        else if (h >= 'a' && h <= 'f') v |= static_cast<unsigned>(h - 'a' + 10);
                        else if (h >= 'A' && h <= 'F') v |= static_cast<unsigned>(h - 'A' + 10);
                        else return false;
                    }
                    if (v >= 0x80) return false;  // the inspector escapes control characters only
                    text += static_cast<char>(v);
                    break;
                }
                default: return false;
            }
        }
        return true;
    }

    // The text being read must outlive the Reader, as must the output string; keys_ holds views
    // into this text too.
    std::string_view s_;
    std::string& out_;
    size_t at_ = 0;
    std::vector<std::string_view> keys_;  // keys of the objects being read, innermost last
};

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    if (ValidUtf8(text)) return Escape(out, text);
    // The text is not valid UTF-8, so the library writes it and puts the replacement character
    // where bytes are wrong.
    out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AppendJsonNumber(std::string& out, double v) {
    // JSON has no NaN or infinity, and the library writes null for them too.
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buf[64];
    // This is the library's own writer, so the digits match its dump; a whole number keeps its
    // decimal, as in 2.0. It adds no terminator, hence the append up to `end`.
    char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, end);
}

bool AppendInspected(std::string& out, std::string_view body) {
    // Remembers the length so that a declined body leaves `out` exactly as it was.
    const size_t mark = out.size();
    out += '{';
    Reader r(body, out);
    // Members can succeed at a stray '}', so the whole text must also have been used up. An empty
    // body passes both tests and gives {}.
    if (!r.Members() || !r.AtEnd()) {
        out.resize(mark);
        return false;
    }
    out += '}';
    return true;
}

}  // namespace app
