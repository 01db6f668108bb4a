/*
 * Turns parsed content values into typed C++ fields and copies those fields when an object is
 * cloned, with the code for each type chosen at compile time. `ContentValue::ReadInto` calls
 * `Codec<T>::Read`, and the container codecs call back into it for their elements, so a map of
 * lists of references unfolds one layer at a time. `Copy` walks the same layers and carries the
 * `Remap` down to the references at the bottom. `ValueTypeOf` packs both directions into untyped
 * function pointers for callers that hold only a `void*`.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/ContentValue.h"
#include "engine/content/References.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace Engine {

/// By default a type is a record, read and copied through its `Describe`.
template <class T>
struct Codec {
    // Checked only when no specialization below fits `T`, because a matching one replaces this
    // template before its body is instantiated.
    static_assert(
        requires { T::Describe; }, "An authored field needs a type with a Describe function or a Codec of its own");

    static void Read(const ContentValue& value, T& out) { TypeOf<T>().Read(value, &out); }
    static void Copy(const T& from, T& to, const Remap& remap) { TypeOf<T>().Copy(&from, &to, remap); }
};

/// The base for the codec of a type that holds no references.
template <class T>
struct PlainCodec {
    // With no reference inside there is nothing to redirect, so assignment is enough and the remap
    // is ignored.
    static void Copy(const T& from, T& to, const Remap&) { to = from; }
};

namespace Detail {

// Declaring an overload here is what makes a type `Plain` and so gives it a codec. The parameter
// is a non-const reference, so no number converts its way in: an `int16_t` does not match
// `int32_t&`. A new overload must stand above the concept, because its qualified call does not see
// later ones.
void ReadPlain(const ContentValue& value, bool& out);
void ReadPlain(const ContentValue& value, int32_t& out);
void ReadPlain(const ContentValue& value, uint32_t& out);
void ReadPlain(const ContentValue& value, int64_t& out);
void ReadPlain(const ContentValue& value, float& out);
void ReadPlain(const ContentValue& value, double& out);
void ReadPlain(const ContentValue& value, std::string& out);
void ReadPlain(const ContentValue& value, Vec2& out);
void ReadPlain(const ContentValue& value, Vec3& out);
void ReadPlain(const ContentValue& value, Vec4& out);
void ReadPlain(const ContentValue& value, Color& out);
void ReadPlain(const ContentValue& value, Rect& out);
void ReadPlain(const ContentValue& value, Insets& out);

// The result is cast straight to the enumeration, so it has to equal the value of the enumerator
// whose name was read.
size_t ReadEnum(const ContentValue& value, std::span<const std::string_view> names);

template <class T>
concept Plain = requires(const ContentValue& value, T& out) {
    Detail::ReadPlain(value, out);
};

template <class T>
concept Enumeration = std::is_enum_v<T>;

// Lets the list codec tell owning pointers from other elements, since a null entry is refused only
// for those.
template <class T>
inline constexpr bool kIsSharedPtr = false;
template <class T>
inline constexpr bool kIsSharedPtr<std::shared_ptr<T>> = true;

}  // namespace Detail

template <Detail::Plain T>
struct Codec<T> : PlainCodec<T> {
    static void Read(const ContentValue& value, T& out) { Detail::ReadPlain(value, out); }
};

/// An enumeration is written by the name of its member.
template <Detail::Enumeration T>
struct Codec<T> : PlainCodec<T> {
    static void Read(const ContentValue& value, T& out) {
        out = static_cast<T>(Detail::ReadEnum(value, EnumNames<T>()));
    }
};

// A reference is written as a path and never owns or clones what it points to. Null clears it, an
// asset type is loaded by path, and any other type is looked up among data assets, nodes and
// components.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const ContentValue& value, Ref<T>& out) {
        if (value.IsNull()) {
            out = nullptr;
        } else if constexpr (std::derived_from<T, Asset>) {
            out = Resources::Load<T>(value.Text("the path of an asset"));
            if (!out) FailMissingAsset(value, typeid(T));
        } else {
            // The lookup returns only an object that this test has accepted, so the second `Cast`
            // on the result cannot come back null.
            const auto accepts = [](Object& object) { return Cast<T>(&object) != nullptr; };
            out = Cast<T>(&ResolveReference(value, typeid(T), accepts));
        }
    }

    static void Copy(const Ref<T>& from, Ref<T>& to, const Remap& remap) {
        // A target that has a counterpart in the remap is replaced by it, so a clone refers to its
        // own parts. A target without one, such as an object outside the cloned group, stays
        // shared with the original.
        Object* counterpart = remap.Find(from.GetHandle());
        to = counterpart ? Ref<T>(Cast<T>(counterpart)) : from;
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const ContentValue& value, std::vector<T>& out) {
        out.clear();
        if constexpr (kIsRef<T>) {
            if (value.IsScalar()) {
                for (const ContentNode& path : ExpandWildcard(value)) value.With(path).ReadInto(out.emplace_back());
                return;
            }
        }
        for (const ContentValue& item : value.Items()) {
            // A null entry would otherwise become a null pointer in the list. A list of `Ref`
            // accepts one and stores a null reference.
            if (Detail::kIsSharedPtr<T> && item.IsNull()) item.Fail("an entry of the list is empty");
            out.push_back(item.As<T>());
        }
    }

    static void Copy(const std::vector<T>& from, std::vector<T>& to, const Remap& remap) {
        to.clear();
        for (const T& original : from) {
            // The element is built in a local and then pushed, which also works for
            // `std::vector<bool>`, whose elements cannot bind to a `T&`.
            T copy{};
            Codec<T>::Copy(original, copy, remap);
            to.push_back(std::move(copy));
        }
    }
};

template <class Key, class T, class Compare>
struct Codec<std::map<Key, T, Compare>> {
    static void Read(const ContentValue& value, std::map<Key, T, Compare>& out) {
        out.clear();
        for (const ContentValue& entry : value.Entries()) {
            const ContentNode& raw = entry.Raw();
            // The key is wrapped in a scalar node of its own so that the codec of `Key` can read
            // it, which allows enumerations and numbers as keys. It takes the file and line of the
            // entry, so a bad key is reported at its place. Should two spellings read as the same
            // `Key`, the later entry is read into the slot of the earlier one.
            const ContentNode key{
                .kind = ContentNode::Kind::Scalar, .text = raw.key, .file = raw.file, .line = raw.line};
            entry.ReadInto(out[entry.With(key).As<Key>()]);
        }
    }

    static void Copy(const std::map<Key, T, Compare>& from, std::map<Key, T, Compare>& to, const Remap& remap) {
        to.clear();
        for (const auto& [key, original] : from) Codec<T>::Copy(original, to[key], remap);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const ContentValue& value, std::optional<T>& out) {
        if (value.IsNull()) return out.reset();
        // `emplace` gives a fresh default value first, so nothing from an earlier value of the
        // field survives the read.
        value.ReadInto(out.emplace());
    }

    static void Copy(const std::optional<T>& from, std::optional<T>& to, const Remap& remap) {
        if (!from) return to.reset();
        Codec<T>::Copy(*from, to.emplace(), remap);
    }
};

/// A field of a base class or an interface names the class of its value: "ChainMember: {level: 2}". One of a final or
/// non-polymorphic class just gives the fields. Either way, cloning copies the object.
template <class T>
struct Codec<std::shared_ptr<T>> {
    // A polymorphic class that is not final may stand for a derived one, so the content has to
    // name the class. For the rest `T` is already the exact type.
    static constexpr bool kIsTagged = std::is_polymorphic_v<T> && !std::is_final_v<T>;

    static void Read(const ContentValue& value, std::shared_ptr<T>& out) {
        if (value.IsNull()) return out.reset();
        if constexpr (kIsTagged) {
            const TaggedValue tagged = TaggedValue::From(value);
            // `value` goes along so that a failure over the class name can be reported at its
            // line.
            const Type& type = TypeRegistry::Get().Require<T>(tagged.className, value);
            out = type.CreateShared<T>();
            type.Read(tagged.fields, AddressOf(*out));
        } else {
            out = std::make_shared<T>();
            value.ReadInto(*out);
        }
    }

    static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, const Remap& remap) {
        if (!from) return to.reset();
        if constexpr (kIsTagged) {
            // The type is taken from the object and not from `T`, so a derived object is copied
            // whole instead of being cut down to its base. Each pointer gets a new object: two
            // fields that shared one object before cloning hold two separate ones afterwards.
            const Type& type = TypeRegistry::Get().Of(*from);
            to = type.CreateShared<T>();
            type.Copy(AddressOf(*from), AddressOf(*to), remap);
        } else {
            to = std::make_shared<T>();
            Codec<T>::Copy(*from, *to, remap);
        }
    }
};

// Each `T` has one static table, so the returned reference stays valid for the whole run. The
// lambdas capture nothing, which is what lets them become plain function pointers.
template <class T>
const ValueType& ValueTypeOf() {
    static constexpr ValueType kType{
        .id = typeid(T),
        .create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); },
        .read = [](const ContentValue& value, void* out) { Codec<T>::Read(value, *static_cast<T*>(out)); },
        .copy = [](const void* from, void* to,
                   const Remap& remap) { Codec<T>::Copy(*static_cast<const T*>(from), *static_cast<T*>(to), remap); },
        .referent = []() -> Handle (*)(const void*) {
            // The outer lambda runs at once and yields either a function that reads the handle of
            // a `Ref` or null. A null `referent` therefore marks a type that is not itself a
            // reference, though a list or a record may still hold some.
            if constexpr (kIsRef<T>) {
                return [](const void* value) { return static_cast<const T*>(value)->GetHandle(); };
            }
            return nullptr;
        }(),
    };
    return kType;
}

}  // namespace Engine
