#include "framework/collections/RuntimeCollection.h"

#include <array>

#include "framework/helpers/StringExtensions.h"

namespace OrrinCommon::inline Collections {

void StringCollection::Describe(TypeInfo<StringCollection>& type) {
    type.Extends<RuntimeCollectionOf>();
    type.Field("data", &StringCollection::m_Data);
    type.Operation("Parse", &StringCollection::Parse);
}

void StringCollection::Parse() {
    m_Data = std::string(StringExtensions::Trim(m_Data));
    std::erase(m_Data, '\r');

    Clear();
    for (size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = m_Data.find('\n', start);
        AddRange(std::array{StringExtensions::Trim(std::string_view(m_Data).substr(start, end - start))});
    }
}

}  // namespace OrrinCommon::inline Collections
