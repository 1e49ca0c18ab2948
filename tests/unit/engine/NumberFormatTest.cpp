#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/NumberFormat.h"

using engine::formatNumber;
using engine::generalNumber;
using engine::roundToInt;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

struct PatternCase {
    std::variant<float, std::int32_t> value;
    const char* pattern;
    const char* expected;
};

std::string format(const PatternCase& c) {
    return std::visit([&](auto v) { return formatNumber(v, c.pattern); }, c.value);
}

TEST(NumberFormatTest, PatternsRenderTheGamesTexts) {
    const std::vector<PatternCase> cases = {
        // Odometer and trip: grouping, one decimal always shown.
        {1234.56f, "{0:#,0.0}", "1,234.6"},
        {0.0f, "{0:#,0.0}", "0.0"},
        {125.0f * 0.621371f, "{0:#,0.0}", "77.7"},
        // Average speed and coins: whole numbers with grouping, zero shown.
        {56.6f, "{0:#,0}", "57"},
        {0.0f, "{0:#,0}", "0"},
        {12500, "{0:#,0}", "12,500"},
        {1234567, "{0:#,0}", "1,234,567"},
        // Average consumption: at least two integer digits, one optional decimal.
        {7.25f, "{0:0,#.#}", "07.3"},
        {12.5f, "{0:0,#.#}", "12.5"},
        {0.0f, "{0:0,#.#}", "00"},
        {10.0f / 125.0f * 100.0f, "{0:0,#.#}", "08"},
        {235.215f / 8.0f, "{0:0,#.#}", "29.4"},
        // Acceleration and drag times, multipliers: nothing at all for zero.
        {7.53f, "{0:#,#.#}", "7.5"},
        {12.0f, "{0:#,#.#}", "12"},
        {1.2f, "{0:#,#.#}", "1.2"},
        {2.0f, "{0:#,#.#}", "2"},
        {0.0f, "{0:#,#.#}", ""},
        {0.53f, "{0:#,#.#}", ".5"},
        // Garage figures and penalties: zero and anything below one half print as nothing.
        {0.4f, "{0:#,#}", ""},
        {0.5f, "{0:#,#}", "1"},
        {0, "{0:#,#}", ""},
        {2200, "{0:#,#}", "2,200"},
        {55000, "{0:#,#}", "55,000"},
        {354, "{0:#,#}", "354"},
        {1585.0f * 2.20462f, "{0:#,#}", "3,494"},
        {260.0f / 3.6f * 2.2369363f, "{0:#,#}", "162"},
        // Clock minutes, the short time format ("Time: 3:05"), percentages.
        {30.2f, "{0:00}", "30"},
        {5.0f, "{0:00}", "05"},
        {59.5f, "{0:00}", "60"},
        {3.0f, "##0", "3"},
        {0.0f, "##0", "0"},
        {5.0f, "00", "05"},
        {45.5f, "{0:0}", "46"},
        {2.5f, "{0:0}", "3"},
        {80.0f, "{0:0}", "80"},
        // Altitude: the float 123.45f is 123.4499969..., shown as the 7 digits 123.4500.
        {123.45f, "{0:0.#}", "123.5"},
        {12.0f, "{0:0.#}", "12"},
        {0.04f, "{0:0.#}", "0"},
        {2.675f, "0.00", "2.68"},
        // Halves away from zero on both sides; no "-0".
        {-1234.5f, "#,0", "-1,235"},
        {-1.25f, "0.0", "-1.3"},
        {-0.04f, "0.0", "0.0"},
        {-0.4f, "#,#", ""},
        {-0.0f, "0", "0"},
        {-5, "00", "-05"},
        // Rounding that carries into a new integer digit.
        {9.96f, "0.0", "10.0"},
        {999.96f, "#,0.0", "1,000.0"},
        {0.96f, "#.#", "1"},
        // A float keeps 7 significant digits; an int keeps all of them.
        {1234567.8f, "#,0.0", "1,234,568.0"},
        {kIntMax, "#,0", "2,147,483,647"},
        {kIntMin, "#,0", "-2,147,483,648"},
        // Text around the pattern stays; values without digits show as words.
        {12.34f, "Ø 0.0 km", "Ø 12.3 km"},
        {kInf, "#,0", "Infinity"},
        {-kInf, "#,0", "-Infinity"},
        {kNaN, "0.0", "NaN"},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " of " +
                     std::visit([](auto v) { return std::to_string(v); }, c.value));
        EXPECT_EQ(format(c), c.expected);
    }
}

TEST(NumberFormatTest, GeneralFormShowsUpToSevenSignificantDigits) {
    const std::vector<std::pair<float, const char*>> cases = {
        {9.5f, "9.5"},
        {13.5f, "13.5"},
        {10.0f, "10"},
        {185.7f, "185.7"},
        {0.1f, "0.1"},
        {150.0f, "150"},
        {1.0f / 3.0f, "0.3333333"},
        {2.0f / 3.0f, "0.6666667"},
        {9999999.0f, "9999999"},
        {1e7f, "1E+07"},
        {12345678.0f, "1.234568E+07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1.5e-30f, "1.5E-30"},
        {-7.5f, "-7.5"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {kInf, "Infinity"},
        {kNaN, "NaN"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(generalNumber(value), expected) << value;
}

TEST(NumberFormatTest, RoundToIntSendsHalvesToTheEvenNeighbour) {
    const std::vector<std::pair<float, std::int32_t>> cases = {
        {2.5f, 2},        {3.5f, 4},         {-2.5f, -2},     {-3.5f, -4},
        {0.5f, 0},        {1.5f, 2},         {-0.5f, 0},      {2.49f, 2},
        {2.51f, 3},       {-2.51f, -3},      {0.0f, 0},       {2147483520.0f, 2147483520},
        {1e10f, kIntMax}, {-1e10f, kIntMin}, {kInf, kIntMax}, {kNaN, 0},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(roundToInt(value), expected) << value;
    EXPECT_EQ(engine::roundHalfEven(2.5f), 2.0f);
    EXPECT_EQ(engine::roundHalfEven(-3.5f), -4.0f);
}

// Dial labels read i / labels × top of dial, rounded; halves away from zero would give 47 and 109.
TEST(NumberFormatTest, DialLabelsDependOnHalvesToEven) {
    auto labels = [](int count, float top) {
        std::vector<std::int32_t> read;
        for (int i = 0; i <= count; ++i)
            read.push_back(roundToInt(static_cast<float>(i) / static_cast<float>(count) * top));
        return read;
    };
    EXPECT_EQ(labels(10, 155.0f),
              (std::vector<std::int32_t>{0, 16, 31, 46, 62, 78, 93, 108, 124, 140, 155}));
    EXPECT_EQ(labels(8, 199.0f),
              (std::vector<std::int32_t>{0, 25, 50, 75, 100, 124, 149, 174, 199}));
}

}  // namespace
