#pragma once

// Every speed in the key store is in metres per second; these turn it into the units the
// player reads and the drive model caps in.
namespace units {

inline constexpr float kKphPerMetrePerSecond = 3.6f;
inline constexpr float kMphPerMetrePerSecond = 2.23693629f;
// The gauges write the mph factor as 2.2369363: in single precision it is the same number.
static_assert(kMphPerMetrePerSecond == 2.2369363f);

}  // namespace units
