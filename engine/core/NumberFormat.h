#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers as the game shows them: '.' decimal point, ',' thousands separator, on every device.
namespace engine {

// The nearest whole number, halves going to the even neighbour (2.5 → 2, 3.5 → 4, -2.5 → -2).
// NaN gives 0; values beyond the 32-bit range give its nearest end.
std::int32_t roundToInt(float value);
// The same rounding, kept as a float.
float roundHalfEven(float value);

// Formats with a digit pattern, written bare ("#,0.0") or in braces ("{0:#,0.0}"):
//   '0' a digit always shown, '#' a digit shown only when significant,
//   ',' between integer places turns on thousands grouping, '.' the decimal point.
// The value is rounded half away from zero at the last decimal place the pattern shows; a
// result that rounds to zero carries no minus sign. Text before the first or after the last
// pattern character is copied as it stands.
// A float is first taken to the 7 significant digits it is shown with, so 2.675f with two
// decimals shows 2.68 (its binary value is 2.67499995...). Whole numbers are exact.
std::string formatNumber(float value, std::string_view pattern);
std::string formatNumber(std::int32_t value, std::string_view pattern);

// A float with no pattern: up to 7 significant digits, no grouping, trailing zeros dropped
// ("7.5", "10", "0.1", "185.7001"); exponent form from 10 million and below 0.0001
// ("1.234568E+07", "1E-05").
std::string generalNumber(float value);

}  // namespace engine
