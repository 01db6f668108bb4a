#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace BoardManagement {

/// The file data/Items/Tea.yaml with "Chain" and the templates "Tea1", "Tea2" and so on. Their ids are 100 times the
/// chain's plus the level. `more` goes on with their lists of components: ", Icon".
inline std::string ChainYaml(std::string_view name, int id, int levels, std::string_view more = {}) {
    std::string yaml = fmt::format("- {{name: Chain, ItemChain: {{id: {}, visibleName: {}}}}}\n", id, name);
    for (int level = 1; level <= levels; ++level) {
        yaml += fmt::format(
            "- {{name: {0}{1}, ItemTemplate: {{id: {2}, visibleName: {0} {1}, "
            "m_Components: [ChainMember: {{chain: Items/{0}/Chain, level: {1}}}, Draggable{3}]}}}}\n",
            name, level, id * 100 + level, more);
    }
    return yaml;
}

}  // namespace BoardManagement
