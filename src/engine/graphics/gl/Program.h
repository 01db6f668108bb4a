#pragma once

#include <vector>

#include "engine/graphics/Material.h"
#include "engine/graphics/gl/GlObject.h"

namespace Engine {

/// A shader compiled for the batches that have a certain number of textures. The last of them also stands in for all
/// higher slots, so the program for one texture can show a quad of any slot.
class Program {
public:
    /// Where the vertex shader takes the parts of a `DrawList::Vertex` from.
    enum Attribute : GLuint { kPosition, kUv, kColor, kSlotAndEdge, kMutingAndSharpening };

    /// No shader means the plain one. Throws `ContentError` when it is faulty.
    Program(const Shader* shader, int textureCount);

    void Use(Vec2 screenSize, const Material* material) const;

private:
    struct Property {
        PropertyId id;
        GLint location;
        GLenum type;
    };

    void FindProperties(const Shader& shader);

    GlObject m_Program;
    GLint m_ScreenSizeLocation = -1;
    std::vector<Property> m_Properties;
};

}  // namespace Engine
