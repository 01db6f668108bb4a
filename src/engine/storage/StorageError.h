#pragma once

#include <stdexcept>

namespace Engine {

/// The saves cannot be reached. The message is meant for the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
