#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Ref.h"
#include "framework/Framework.h"

namespace OrrinCommon {

/// An authored reference, or a list of them, by the name that content gives it.
struct RequiredField {
    template <class T>
    RequiredField(std::string_view key, Ref<T> reference) : name(key), isFilled(reference) {}

    template <class T>
    RequiredField(std::string_view key, const std::vector<Ref<T>>& references) : name(key) {
        for (const Ref<T> reference : references) isFilled = isFilled && reference;
    }

    std::string_view name;
    bool isFilled = true;
};

/// For an authoring check. Throws `std::invalid_argument` for the first reference that is empty.
inline void RequireFields(std::initializer_list<RequiredField> fields) {
    for (const RequiredField& field : fields) {
        if (!field.isFilled) throw std::invalid_argument(fmt::format("{} lacks a reference", field.name));
    }
}

}  // namespace OrrinCommon
