/*
 * Copies the text in one pass: at each index PrintableSequence either measures a whole sequence,
 * which is copied unchanged, or returns 0, and then just that one byte is escaped and the scan
 * goes on at the next.
 */
#include "engine/printable.h"

#include <cstdint>

namespace engine {
namespace {

// Length of the valid UTF-8 sequence at s[i] that is not a control character, or 0.
size_t PrintableSequence(std::string_view s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    if (b >= 0x20 && b < 0x7f) return 1;
    size_t len = 0;
    uint32_t cp = 0;
    // 0xc0 and 0xc1 could only begin overlong two-byte forms, and bytes above 0xf4 only code
    // points past U+10FFFF, so none of them is taken as a lead byte.
    if (b >= 0xc2 && b <= 0xdf) len = 2, cp = b & 0x1f;
    else if (b >= 0xe0 && b <= 0xef) len = 3, cp = b & 0x0f;
    else if (b >= 0xf0 && b <= 0xf4) len = 4, cp = b & 0x07;
    else return 0;
    // A sequence cut off by the end of the text is refused here, before the loop would read past
    // it.
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3f);
    }
    // For example e0 80 af decodes to 0x2f, which fits in one byte, not three.
    const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    const bool surrogate = cp >= 0xd800 && cp <= 0xdfff;
    // C1 controls (U+0080..U+009F) include the one-byte CSI some terminals obey.
    const bool c1 = cp >= 0x80 && cp <= 0x9f;
    if (overlong || surrogate || c1 || cp > 0x10ffff) return 0;
    return len;
}

}  // namespace

std::string Printable(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (const size_t n = PrintableSequence(text, i)) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        const unsigned char b = static_cast<unsigned char>(text[i++]);
        if (b == '\t') out += "\\t";
        else if (b == '\r') out += "\\r";
        else if (b == '\n') out += "\\n";
        else out += {'\\', 'x', kHex[b >> 4], kHex[b & 15]};
    }
    return out;
}

}  // namespace engine
