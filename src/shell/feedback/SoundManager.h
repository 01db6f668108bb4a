#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/SceneBehaviour.h"
#include "events/records/DragEvents.h"
#include "events/records/EconomyEvents.h"
#include "events/records/ItemEvents.h"
#include "events/records/SceneEvents.h"
#include "framework/variables/VariableKinds.h"
#include "shell/feedback/Sound.h"

namespace Sounds {

/// Plays a sound for what happens in the game, on the audio sources of its node in turn. It listens last, when
/// everybody else has answered, and never answers itself.
class SoundManager final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<SoundManager>& type);

    /// Does nothing while the player has switched the sounds off. A missing or inaudible sound is only logged.
    void PlayOneShot(Ref<Sound> sound, float volume = 1, float pitch = 1);

private:
    void OnValidate() override;
    void OnCreate() override;

    template <auto Handler>
    void Listen();
    /// The handler of an event that always sounds the same.
    template <class Event, Ref<Sound> SoundManager::*Field>
    void PlayFor(Event& evt);

    void OnMerge(BoardManagement::MergeEvent& evt);
    void OnSceneChangeRequest(SceneManagement::SceneChangeRequestEvent& evt);
    void OnSourceSpawn(BoardManagement::SourceSpawnEvent& evt);
    void OnPurchaseItem(Shop::PurchaseItemEvent& evt);
    void OnCollectableUsed(BoardManagement::CollectableUsedEvent& evt);
    void OnSellItem(BoardManagement::SellItemEvent& evt);

    Ref<Sound> m_NavSound;
    Ref<Sound> m_RewardEarnedSound;
    Ref<Sound> m_RewardClaimedSound;
    Ref<Sound> m_LevelUpSound;
    Ref<Sound> m_OrderFinishedSound;
    Ref<Sound> m_SourceSound;
    /// Never played: a source recharges in silence.
    Ref<Sound> m_SourceRechargedSound;
    Ref<Sound> m_RoomItemUnlockSound;
    Ref<Sound> m_RoomItemPreviewSound;
    Ref<Sound> m_PurchaseItemSuccessSound;
    Ref<Sound> m_PurchaseItemFailSound;
    Ref<Sound> m_CatalogueSwitchSound;
    Ref<Sound> m_ShowInfoSound;
    Ref<Sound> m_CollectableUsedEnergy;
    Ref<Sound> m_CollectableUsedDiamond;
    Ref<Sound> m_CollectableUsedGold;
    Ref<Sound> m_CollectableUsedExperience;
    Ref<Sound> m_ItemSoldSound;
    Ref<Sound> m_ItemTrashSound;
    Ref<Sound> m_PopupExitSound;
    Ref<Sound> m_EnergyShop1Sound;
    Ref<Sound> m_EnergyShop2Sound;
    Ref<Sound> m_DiamondShop1Sound;
    Ref<Sound> m_DiamondShop2Sound;

    /// Without it every merge plays `m_MergeSound`, the higher the further into the list it would have been.
    bool m_UseExplicitMergeSounds = true;
    Ref<Sound> m_MergeSound;
    /// For chains of more than ten levels, and for the others. The last sound is that of making a chain's top level,
    /// so short chains begin further in, and the lowest merges of a chain that outgrows its list are silent.
    std::vector<Ref<Sound>> m_MergeSounds;
    std::vector<Ref<Sound>> m_MergeSounds10;

    std::vector<Ref<AudioSource>> m_AudioSources;
    size_t m_SourceIndex = 0;
    Ref<BoolVariable> m_SoundsDisabled;
};

}  // namespace Sounds
