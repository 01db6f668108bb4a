#pragma once

#include <stdexcept>

namespace Engine {

/// JSON is malformed, is not what its reader asked for, or cannot be written.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
