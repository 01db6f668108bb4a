/*
 * Copies nodes, components and data assets by their described types. For a tree, the structure is
 * built first while a remap notes the counterpart of each node, transform and component; then the
 * fields are copied through that remap. The finished copy is placed under its parent last, so it
 * joins a scene with its fields already filled.
 */
#include "engine/scene/Instantiate.h"

#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

/// Copies a tree in two passes, because a field may refer to something that the first pass has not reached yet.
class TreeCopier {
public:
    std::unique_ptr<SceneNode> Copy(const SceneNode& original) {
        std::unique_ptr<SceneNode> copy = CopyStructure(original);
        for (const auto& [from, to] : m_Components) {
            m_Types.Of(*from).Copy(AddressOf(*from), AddressOf(*to), m_Remap);
        }
        return copy;
    }

    const Remap& Counterparts() const { return m_Remap; }

private:
    std::unique_ptr<SceneNode> CopyStructure(const SceneNode& original) {
        auto copy = std::make_unique<SceneNode>(original.Name());
        copy->SetActive(original.ActiveSelf());
        copy->SetLayer(original.Layer());
        copy->GetTransform().CopyFrom(original.GetTransform());
        m_Remap.Add(original, *copy);
        m_Remap.Add(original.GetTransform(), copy->GetTransform());

        // The first component is the transform, which the new node already has and which was
        // copied above.
        for (const auto& component : original.Components().subspan(1)) {
            Component& twin = copy->AddComponent(m_Types.Of(*component).CreateObject<Component>());
            m_Remap.Add(*component, twin);
            // Fields wait for the second pass; here the pair is only noted.
            m_Components.emplace_back(component.get(), &twin);
        }
        for (const auto& child : original.Children()) copy->Adopt(CopyStructure(*child));
        return copy;
    }

    const TypeRegistry& m_Types = TypeRegistry::Get();
    Remap m_Remap;
    std::vector<std::pair<const Component*, Component*>> m_Components;
};

SceneNode& Place(std::unique_ptr<SceneNode> copy, Ref<SceneNode> parent) {
    // Without a parent the copy goes below the hidden root of the active scene, which makes it a
    // top node.
    return (parent.IsSet() ? *parent : SceneManager::Get().ActiveScene().Root()).Adopt(std::move(copy));
}

}  // namespace

SceneNode& Instantiate(const SceneNode& original, Ref<SceneNode> parent) {
    return Place(TreeCopier().Copy(original), parent);
}

Component& Instantiate(const Component& original, Ref<SceneNode> parent) {
    TreeCopier copier;
    Place(copier.Copy(original.Node()), parent);
    // The copier must outlive the placing, as its remap is what leads from the original to its
    // twin. The cast holds because a component's counterpart is itself a component.
    return static_cast<Component&>(*copier.Counterparts().Find(original.GetHandle()));
}

DataAsset& Instantiate(const DataAsset& original) {
    const Type& type = TypeRegistry::Get().Of(original);
    std::unique_ptr<DataAsset> copy = type.CreateObject<DataAsset>();
    // With an empty remap no reference is redirected, so the copy refers to the same objects as
    // the original.
    type.Copy(AddressOf(original), AddressOf(*copy), Remap());
    copy->SetName(original.Name());
    return Resources::Add(std::move(copy));
}

}  // namespace Engine
