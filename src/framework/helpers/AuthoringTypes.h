#pragma once

#include <string>
#include <vector>

#include "engine/content/TypeInfo.h"
#include "engine/scene/SceneBehaviour.h"
#include "framework/Framework.h"

namespace OrrinCommon {

/// A mark for `TypeInfo::ClassMarks` that tells a code generator which classes to derive from a generic one. The
/// running game does not read it.
struct AutoGenerateAttribute {
    std::string typeNameFormat;
    bool mergeFiles = false;
    std::vector<std::string> typeNames;
};

/// A behaviour that only holds a value, for trying out how a T is authored. Content names a class derived from it.
template <class T>
class TestClass : public SceneBehaviour {
public:
    static void Describe(TypeInfo<TestClass>& type) { type.Field("data", &TestClass::m_Data); }

    const T& Data() const { return m_Data; }

private:
    T m_Data{};
};

}  // namespace OrrinCommon
