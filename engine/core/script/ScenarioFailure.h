#pragma once

#include <stdexcept>

namespace engine {

// Why a scenario stops: a line that cannot be read, a step that cannot be done or an
// expectation that does not hold. The message says it plainly; the runner adds the file and
// the line.
class ScenarioFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
