/*
 * Checks, repairs and cuts UTF-8 text. sanitize and isValid share one strict decoder, so they
 * agree on what is well formed. length, prefix and popBack skip decoding and just look for bytes
 * that start a code point, so their results hold only for text that is already valid.
 */
#include "engine/core/Utf8.h"

namespace engine::utf8 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Bytes after the first in a sequence have 10 as their top two bits.
bool continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Decodes one code point at text[i]; returns its byte length, or 0 if the bytes there are not
// a well-formed sequence.
std::size_t decode(std::string_view text, std::size_t i, char32_t& out) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    std::size_t len;
    // min is the smallest value that needs this length; it exposes overlong forms, such as C0 80,
    // which decodes to 0, below 0x80.
    char32_t cp, min;
    if (lead < 0x80) {
        out = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        len = 2, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        len = 3, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        len = 4, cp = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // Must come before the loop, which reads up to text[i + len - 1].
    if (i + len > text.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        unsigned char c = static_cast<unsigned char>(text[i + k]);
        if (!continuation(c)) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // E2 82 AC gives 0x2, 0x82, then 0x20AC, which is above 0x800 and passes.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    out = cp;
    return len;
}

void append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The ranges include tab, newline and DEL, so sanitize drops those too by default.
bool control(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp < 0xA0);
}

}  // namespace

std::string sanitize(std::string_view text, bool keepControls) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp;
        std::size_t len = decode(text, i, cp);
        // One replacement per bad byte: a cut-off E2 82 becomes two U+FFFD. Each takes three
        // bytes, so the output can outgrow the reserved size.
        if (len == 0) {
            append(out, kReplacement);
            ++i;  // resynchronise on the next byte
            continue;
        }
        if (keepControls || !control(cp)) out.append(text.substr(i, len));
        i += len;
    }
    return out;
}

bool isValid(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp;
        std::size_t len = decode(text, i, cp);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

std::size_t length(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if (!continuation(c)) ++n;
    return n;
}

std::string_view prefix(std::string_view text, std::size_t count) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (continuation(static_cast<unsigned char>(text[i]))) continue;
        // Stops at the start of the code point after the last one wanted, which keeps that last
        // one's trailing bytes: for 61 C3 A9 62 and count 2 it returns three bytes. The view
        // points into the caller's text.
        if (n == count) return text.substr(0, i);
        ++n;
    }
    return text;
}

void popBack(std::string& text) {
    while (!text.empty()) {
        // Tested before the pop, as the byte is gone afterwards. For C3 A9, A9 goes first and C3
        // ends the loop.
        bool lead = !continuation(static_cast<unsigned char>(text.back()));
        text.pop_back();
        if (lead) return;
    }
}

}  // namespace engine::utf8
