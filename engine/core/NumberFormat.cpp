/*
 * Turns numbers into text by working on decimal digits, so rounding acts on the digits that are
 * shown rather than on the binary value. A float or integer first becomes a Decimal; render then
 * parses the pattern, rounds the Decimal at the last decimal place shown, and joins sign, prefix,
 * integer part, decimals and suffix. The general form skips the pattern and picks fixed or
 * exponent notation by size. NaN and infinities are answered before a Decimal is made, since it
 * cannot hold them.
 */
#include "engine/core/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

// Significant digits a float is shown with; finer digits are noise of the binary value.
constexpr int kFloatDigits = 7;
// Enough decimals for the exact expansion of any float, subnormals included.
constexpr int kExactFloatDecimals = 120;
// The general form is written without exponent for 10^-4 <= |x| < 10^7.
constexpr int kMinFixedExponent = -4;
constexpr std::string_view kPatternChars = "0#,.";

// value = 0.d1 d2 d3 ... × 10^point. No leading zeros, no trailing zeros; zero has no digits.
struct Decimal {
    // Can be set on a zero too, from -0.0 or after rounding, so check digits before showing a
    // minus.
    bool negative = false;
    std::string digits;
    // 12.5 has digits "125" and point 2; 0.05 has digits "5" and point -1.
    int point = 0;
};

// Leaves the value alone, because point counts from the front: "1200" and "12", both with point 4,
// are 1200.
void trimTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
}

// Keeps the first `keep` digits, rounding half away from zero.
void roundAt(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The value is under a tenth of the last kept place, so it becomes zero: 0.04 rounded to a
    // whole number has point -1 and so keep -1.
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        // With keep 0 this starts at -1 and goes straight to the insert: 0.5 becomes digits "1"
        // with point 1.
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            // The carry ran past the first digit: 9.99 cut to two digits goes from "99" to "00" to
            // "100" with point 2, trimmed to "1", which is 10.
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    trimTrailingZeros(d);
}

// Rounds twice on the way to the screen: 2.67499995... becomes "2675" here, and only then does a
// two-decimal pattern round it to 2.68.
Decimal fromFloat(float value) {
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0.0f) return d;
    char text[kExactFloatDecimals + 16];
    auto written = std::to_chars(text, text + sizeof text, std::fabs(static_cast<double>(value)),
                                 std::chars_format::scientific, kExactFloatDecimals);
    const std::string_view exact(text, written.ptr - text);  // "d.ddd...e+XX"
    const size_t e = exact.find('e');
    d.digits.push_back(exact[0]);
    d.digits.append(exact.substr(2, e - 2));
    int exponent = 0;
    const char* expBegin = exact.data() + e + 1;
    // from_chars accepts a minus sign but not a plus.
    if (*expBegin == '+') ++expBegin;
    std::from_chars(expBegin, exact.data() + exact.size(), exponent);
    // Scientific form has one digit before the point and Decimal has none, hence the extra one.
    d.point = exponent + 1;
    trimTrailingZeros(d);
    roundAt(d, kFloatDigits);
    return d;
}

Decimal fromInt(std::int32_t value) {
    Decimal d;
    d.negative = value < 0;
    // Widened first, since the magnitude of the lowest 32-bit integer does not fit in 32 bits.
    d.digits = std::to_string(std::llabs(static_cast<long long>(value)));
    // Must be taken before trimming: 1200 needs point 4, though only "12" remains.
    d.point = static_cast<int>(d.digits.size());
    trimTrailingZeros(d);
    return d;
}

// The digit at place `index` of d.digits, where places outside the digits are zeros.
char digitAt(const Decimal& d, int index) {
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

struct Pattern {
    std::string_view prefix;
    std::string_view suffix;
    bool hasPlaces = false;
    bool grouping = false;
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
};

std::string_view stripBraces(std::string_view text) {
    constexpr std::string_view open = "{0:";
    if (text.size() > open.size() && text.starts_with(open) && text.ends_with('}'))
        return text.substr(open.size(), text.size() - open.size() - 1);
    return text;
}

// Only the first unbroken run of pattern characters is read; later ones belong to the suffix. The
// views point into the caller's text, which must outlive the Pattern.
Pattern parsePattern(std::string_view text) {
    text = stripBraces(text);
    Pattern p;
    const size_t begin = text.find_first_of(kPatternChars);
    if (begin == std::string_view::npos) {
        p.prefix = text;
        return p;
    }
    size_t end = text.find_first_not_of(kPatternChars, begin);
    if (end == std::string_view::npos) end = text.size();
    p.prefix = text.substr(0, begin);
    p.suffix = text.substr(end);

    bool inDecimals = false;
    bool seenZero = false;
    bool commaPending = false;
    int integerPlaces = 0;
    for (char c : text.substr(begin, end - begin)) {
        if (c == '.') {
            inDecimals = true;
        } else if (c == ',') {
            commaPending = !inDecimals && integerPlaces > 0;
        } else if (inDecimals) {
            p.hasPlaces = true;
            ++p.maxDecimals;
            // The last '0' sets the minimum, so "0.0#" shows at least one decimal and at most two.
            if (c == '0') p.minDecimals = p.maxDecimals;
        } else {
            p.hasPlaces = true;
            ++integerPlaces;
            // A comma counts only between two integer places.
            p.grouping = p.grouping || commaPending;
            commaPending = false;
            seenZero = seenZero || c == '0';
            // Every place from the first '0' on is always shown.
            if (seenZero) ++p.minIntegerDigits;
        }
    }
    return p;
}

void insertGrouping(std::string& integer) {
    // Works from the right, so an insert never shifts the places still to come: "1234567" gets
    // commas at 4, then at 1.
    for (int i = static_cast<int>(integer.size()) - 3; i > 0; i -= 3) integer.insert(i, 1, ',');
}

std::string integerPart(const Decimal& d, const Pattern& p) {
    std::string integer;
    // Adds nothing for values below 1, so "#.0" shows 0.5 as ".5".
    for (int i = 0; i < d.point; ++i) integer.push_back(digitAt(d, i));
    // Padding comes before grouping, so the added zeros are grouped too: 5 with "0,000" gives
    // "0,005".
    if (static_cast<int>(integer.size()) < p.minIntegerDigits)
        integer.insert(0, p.minIntegerDigits - integer.size(), '0');
    if (p.grouping) insertGrouping(integer);
    return integer;
}

std::string decimalPart(const Decimal& d, const Pattern& p) {
    std::string decimals;
    // The index is negative for zeros right after the point: 0.05 has point -1, so its first
    // decimal is place -1, a '0'.
    for (int i = 0; i < p.maxDecimals; ++i) decimals.push_back(digitAt(d, d.point + i));
    while (static_cast<int>(decimals.size()) > p.minDecimals && decimals.back() == '0')
        decimals.pop_back();
    return decimals;
}

std::string render(Decimal d, std::string_view patternText) {
    const Pattern p = parsePattern(patternText);
    std::string out;
    // Without a '0' or '#' the pattern has no room for the number, and only its text is shown.
    if (!p.hasPlaces) {
        out.append(p.prefix).append(p.suffix);
        return out;
    }
    // Must precede the sign test and both parts: -0.04 with "0.0" loses its digits here and so
    // shows "0.0" without a minus.
    roundAt(d, d.point + p.maxDecimals);
    if (d.negative && !d.digits.empty()) out.push_back('-');
    out.append(p.prefix);
    out.append(integerPart(d, p));
    const std::string decimals = decimalPart(d, p);
    if (!decimals.empty()) out.append(".").append(decimals);
    out.append(p.suffix);
    return out;
}

// NaN and infinities have no digits; they show as words whatever the pattern.
bool nonFinite(float value, std::string& text) {
    if (std::isnan(value)) {
        text = "NaN";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-Infinity" : "Infinity";
    } else {
        return false;
    }
    return true;
}

// Needs at least one digit, so zero must be handled by the caller.
std::string exponentForm(const Decimal& d) {
    std::string out(1, d.digits[0]);
    if (d.digits.size() > 1) out.append(".").append(d.digits, 1);
    const int exponent = d.point - 1;
    out.append(exponent < 0 ? "E-" : "E+");
    const std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < 2) out.push_back('0');
    return out + digits;
}

std::string fixedForm(const Decimal& d) {
    const int size = static_cast<int>(d.digits.size());
    // The three cases are a point before, after and inside the digits: "5" with point -1 is 0.05,
    // "12" with point 4 is 1200, "125" with point 2 is 12.5.
    if (d.point <= 0) return "0." + std::string(-d.point, '0') + d.digits;
    if (d.point >= size) return d.digits + std::string(d.point - size, '0');
    return d.digits.substr(0, d.point) + "." + d.digits.substr(d.point);
}

}  // namespace

std::int32_t roundToInt(float value) {
    if (std::isnan(value)) return 0;
    // Two to the 31st, exactly representable as a float.
    constexpr float kLimit = 2147483648.0f;
    const float rounded = roundHalfEven(value);
    // Both ends are tested before the cast, which is undefined for values out of range. The top
    // test includes the limit, one above the largest integer; the bottom one leaves it out, as
    // -2147483648 fits.
    if (rounded >= kLimit) return std::numeric_limits<std::int32_t>::max();
    if (rounded < -kLimit) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
}

// The game never changes the floating-point rounding mode, so nearbyint rounds halves to even.
float roundHalfEven(float value) {
    return std::nearbyint(value);
}

std::string formatNumber(float value, std::string_view pattern) {
    std::string text;
    if (nonFinite(value, text)) return text;
    return render(fromFloat(value), pattern);
}

std::string formatNumber(std::int32_t value, std::string_view pattern) {
    return render(fromInt(value), pattern);
}

std::string generalNumber(float value) {
    std::string text;
    if (nonFinite(value, text)) return text;
    const Decimal d = fromFloat(value);
    if (d.digits.empty()) return "0";
    const int exponent = d.point - 1;
    // Judged on the rounded digits: 0.0001f is slightly below 0.0001 in binary, but rounds up to
    // exponent -4 and stays "0.0001".
    const bool useExponent = exponent >= kFloatDigits || exponent < kMinFixedExponent;
    return (d.negative ? "-" : "") + (useExponent ? exponentForm(d) : fixedForm(d));
}

}  // namespace engine
