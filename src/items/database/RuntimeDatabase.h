#pragma once

#include <optional>
#include <string>
#include <vector>

#include "events/accessors/ResourceType.h"
#include "events/records/Payloads.h"
#include "framework/singletons/SingletonBehaviour.h"
#include "items/database/ItemIndex.h"

namespace Engine {
class Material;
}

namespace AssetManagement {

/// Knows every item template and chain, and the sprites and materials that features share. It lasts the run.
///
/// Templates are known by identity, so the private copy of a live item is a stranger here: ask with its `Original`.
/// A lookup that has no "none" for an answer throws `std::out_of_range`.
class RuntimeDatabase final : public SingletonBehaviourOf<RuntimeDatabase> {
public:
    static void Describe(TypeInfo<RuntimeDatabase>& type);

    /// In authored order.
    const Templates& GetItemTemplates();
    const Chains& GetItemChains() const { return m_ItemChains; }

    Ref<ItemTemplate> GetItemTemplate(int id);
    /// None when there is no such template.
    Ref<ItemTemplate> FindItemTemplate(int id);
    Ref<ItemChain> GetItemChain(int id);
    static int GetId(Ref<ItemTemplate> item) { return item->id; }
    static int GetId(Ref<ItemChain> chain) { return chain->id; }

    /// By ascending level. Null for a chain that is neither listed nor named by a template.
    const Templates* GetItemsOfChain(Ref<ItemChain> chain);
    /// None, with a line in the log, for a template that is unknown or in no chain.
    Ref<ItemChain> GetChainOfItem(Ref<ItemTemplate> item);
    /// -1 for a chain without members.
    int GetChainMaxLevel(Ref<ItemChain> chain);
    /// Both answer none to none.
    Ref<ItemTemplate> GetLevelOf(Ref<ItemChain> chain, int level);
    Ref<ItemTemplate> GetFirstLevelOf(Ref<ItemTemplate> item);
    /// What two of this item merge into. None, with a line in the log, at the end of its chain.
    Ref<ItemTemplate> GetNextLevel(const BoardManagement::ItemInstance& item);

    /// What a source's drop table holds, in its order. Null for a template without one.
    const Templates* GetItemsOfSource(Ref<ItemTemplate> source);
    const Templates* GetItemsOfSourceById(int id);
    /// Whose drop tables hold any member of the chain. Null for a chain that is not listed.
    const Templates* GetSourcesOfChain(Ref<ItemChain> chain);
    /// Whether any member of the chain has a drop table.
    bool CheckIfSourceChain(int chainId);

    /// These two go through all templates on every call. The answer is by ascending level.
    Templates GetSourcesOfItem(Ref<ItemTemplate> item);
    Templates GetCollectibleByType(ResourceType type);

    Ref<Sprite> GetIcon(int templateId);
    Ref<Sprite> GetResourceIcon(ResourceType type) const;
    Ref<Sprite> GetPaymentIcon(PaymentType type) const;

    /// Stands in wherever a picture is missing.
    Ref<Sprite> NullSprite() const { return m_NullSprite; }
    Ref<Sprite> GoldSprite() const { return m_GoldSprite; }
    Ref<Sprite> DiamondSprite() const { return m_DiamondSprite; }
    Ref<Sprite> FreeSprite() const { return m_FreeSprite; }
    Ref<Sprite> RewardedSprite() const { return m_RewardedSprite; }
    Ref<Sprite> BubbleSprite() const { return m_BubbleSprite; }
    Ref<Sprite> EnergySprite() const { return m_EnergySprite; }
    Ref<Sprite> ExperienceSprite() const { return m_ExperienceSprite; }
    Ref<Sprite> TimerSprite() const { return m_TimerSprite; }
    Ref<Sprite> OpenChestIcon() const { return m_OpenChestIcon; }
    Ref<Sprite> TrashIcon() const { return m_TrashIcon; }
    Ref<Sprite> ShineIcon() const { return m_ShineIcon; }

    Ref<Material> LockedItemMaterial() const { return m_LockedItemMaterial; }
    Ref<Material> FillRevealMaterial() const { return m_FillRevealMaterial; }
    Ref<Material> UIFastMaterial() const { return m_UIFastMaterial; }
    Ref<Material> UIWiggleMaterial() const { return m_UIWiggleMaterial; }
    Ref<Material> UIRotate2RadPerSecMaterial() const { return m_UIRotate2RadPerSecMaterial; }

protected:
    void OnValidate() override;
    void OnCreate() override;

private:
    const ItemIndex& Index();

    Ref<Sprite> m_NullSprite;
    Ref<Sprite> m_GoldSprite;
    Ref<Sprite> m_DiamondSprite;
    Ref<Sprite> m_FreeSprite;
    Ref<Sprite> m_RewardedSprite;
    Ref<Sprite> m_BubbleSprite;
    Ref<Sprite> m_EnergySprite;
    Ref<Sprite> m_ExperienceSprite;
    Ref<Sprite> m_TimerSprite;
    Ref<Sprite> m_OpenChestIcon;
    Ref<Sprite> m_TrashIcon;
    Ref<Sprite> m_ShineIcon;

    Ref<Material> m_LockedItemMaterial;
    Ref<Material> m_FillRevealMaterial;
    Ref<Material> m_UIFastMaterial;
    Ref<Material> m_UIWiggleMaterial;
    Ref<Material> m_UIRotate2RadPerSecMaterial;

    Templates m_ItemTemplates;
    Chains m_ItemChains;
    /// Folders of data assets whose templates and chains join the two lists, unless they are in them already.
    std::vector<std::string> m_Folders;

    /// Built on creation, or for whoever asks sooner.
    std::optional<ItemIndex> m_Index;
};

}  // namespace AssetManagement
