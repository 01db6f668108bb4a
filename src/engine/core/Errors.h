#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace Engine {

/// A `Ref` was followed although it is empty or its object is gone.
class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A value was asked for as a type that it does not have.
class InvalidCastError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Authored content is faulty. The message begins with the file and the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs `work` so that its failure cannot take its neighbours down: what it throws goes to `onError`, and the answer
/// is false. A `ContentError` passes through, because the game cannot go on with faulty content.
template <class Work, class OnError>
bool Guarded(Work&& work, OnError&& onError) {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        std::forward<OnError>(onError)(error);
        return false;
    }
}

/// The same, logging the failure as an exception.
template <class Work>
bool Guarded(Work&& work) {
    return Guarded(std::forward<Work>(work), [](const std::exception& error) { Log::Exception(error); });
}

}  // namespace Engine
