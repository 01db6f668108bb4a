#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace Engine {

/// Owns an object of the graphics device, whose context must outlast it.
class GlObject {
public:
    /// A new object of a kind that is made and deleted in arrays, such as a texture or a buffer.
    template <auto Generate, auto Delete>
    static GlObject Make() {
        GLuint name = 0;
        Generate(1, &name);
        return {name, [](GLuint doomed) { Delete(1, &doomed); }};
    }

    GlObject(GLuint name, void (*destroy)(GLuint)) : m_Name(name), m_Destroy(destroy) {}
    GlObject(GlObject&& other) noexcept : m_Name(std::exchange(other.m_Name, 0)), m_Destroy(other.m_Destroy) {}
    GlObject& operator=(GlObject&&) = delete;
    ~GlObject() {
        if (m_Name != 0) m_Destroy(m_Name);
    }

    operator GLuint() const { return m_Name; }

private:
    GLuint m_Name;
    void (*m_Destroy)(GLuint);
};

}  // namespace Engine
