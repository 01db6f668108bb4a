/*
 * Answers game events by choosing a sound and playing it on one of the node's audio sources. All
 * of them go through PlayOneShot, which checks the player's switch and drops unusable sounds
 * before it takes the next source, so handlers can pass on a reference without testing it. Events
 * with one fixed sound share a handler template that takes the field as an argument, while the
 * others first look at the event's data. For merges, the sound or its pitch depends on how close
 * the level is to the top of the item's chain.
 */
#include "shell/feedback/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"
#include "events/records/CatalogueEvents.h"
#include "events/records/InterfaceEvents.h"
#include "events/records/RoomEvents.h"
#include "events/settings/GlobalSettings.h"
#include "items/components/Roles.h"
#include "items/database/RuntimeDatabaseExtensions.h"
#include "items/instance/IItemSlot.h"
#include "items/instance/ItemInstance.h"

namespace Sounds {
namespace {

constexpr float kLowestAudibleVolume = 0.01F;
// A chain whose top level is exactly 10 still counts as short.
constexpr int kTopOfShortChains = 10;

// The result belongs to the whole chain of the item's original template, not to the level of the
// item itself.
int TopLevelOf(const BoardManagement::ItemInstance& item) {
    return AssetManagement::MaxLevel(AssetManagement::Chain(AssetManagement::Original(item.Template())));
}

// The factor on the merge sound's pitch. With a positive exponent, an index of 0 or less gives
// exactly 1. With 0.1 per level and an exponent of 1, for example, an index of 3 gives 1.3.
float MergePitch(ptrdiff_t index) {
    const GlobalSettings& settings = GlobalSettings::Get();
    // A negative number has no fractional power.
    const float steps = std::max(static_cast<float>(index), 0.0F);
    return 1 + settings.MergePitchPerLevel * std::pow(steps, settings.MergePitchLevelExponent);
}

}  // namespace

void SoundManager::Describe(TypeInfo<SoundManager>& type) {
    type.Field("m_NavSound", &SoundManager::m_NavSound);
    type.Field("m_RewardEarnedSound", &SoundManager::m_RewardEarnedSound);
    type.Field("m_RewardClaimedSound", &SoundManager::m_RewardClaimedSound);
    type.Field("m_LevelUpSound", &SoundManager::m_LevelUpSound);
    type.Field("m_OrderFinishedSound", &SoundManager::m_OrderFinishedSound);
    type.Field("m_SourceSound", &SoundManager::m_SourceSound);
    type.Field("m_SourceRechargedSound", &SoundManager::m_SourceRechargedSound);
    type.Field("m_RoomItemUnlockSound", &SoundManager::m_RoomItemUnlockSound);
    type.Field("m_RoomItemPreviewSound", &SoundManager::m_RoomItemPreviewSound);
    type.Field("m_PurchaseItemSuccessSound", &SoundManager::m_PurchaseItemSuccessSound);
    type.Field("m_PurchaseItemFailSound", &SoundManager::m_PurchaseItemFailSound);
    type.Field("m_CatalogueSwitchSound", &SoundManager::m_CatalogueSwitchSound);
    type.Field("m_ShowInfoSound", &SoundManager::m_ShowInfoSound);
    type.Field("m_CollectableUsedEnergy", &SoundManager::m_CollectableUsedEnergy);
    type.Field("m_CollectableUsedDiamond", &SoundManager::m_CollectableUsedDiamond);
    type.Field("m_CollectableUsedGold", &SoundManager::m_CollectableUsedGold);
    type.Field("m_CollectableUsedExperience", &SoundManager::m_CollectableUsedExperience);
    type.Field("m_ItemSoldSound", &SoundManager::m_ItemSoldSound);
    type.Field("m_ItemTrashSound", &SoundManager::m_ItemTrashSound);
    type.Field("m_PopupExitSound", &SoundManager::m_PopupExitSound);
    type.Field("m_EnergyShop1Sound", &SoundManager::m_EnergyShop1Sound);
    type.Field("m_EnergyShop2Sound", &SoundManager::m_EnergyShop2Sound);
    type.Field("m_DiamondShop1Sound", &SoundManager::m_DiamondShop1Sound);
    type.Field("m_DiamondShop2Sound", &SoundManager::m_DiamondShop2Sound);
    type.Field("useExplicitMergeSounds", &SoundManager::m_UseExplicitMergeSounds);
    type.Field("m_MergeSound", &SoundManager::m_MergeSound);
    type.Field("m_MergeSounds", &SoundManager::m_MergeSounds);
    type.Field("m_MergeSounds10", &SoundManager::m_MergeSounds10);
}

void SoundManager::PlayOneShot(Ref<Sound> sound, float volume, float pitch) {
    if (m_SoundsDisabled->Value()) return;
    // Only the sound's own volume is compared, not the caller's factor. A sound dropped here does
    // not use up a turn of the sources.
    if (!sound || !sound->Clip() || sound->Volume() < kLowestAudibleVolume) {
        return Log::Message("Ignoring sound {}", sound ? sound->Name() : "");
    }

    AudioSource& source = *m_AudioSources.at(m_SourceIndex);
    // With three sources the index runs 0, 1, 2, 0. Pitch is set on the source, so taking turns
    // lets sounds overlap and puts off the moment when a new one bends an older one.
    m_SourceIndex = (m_SourceIndex + 1) % m_AudioSources.size();
    Helpers::PlayOneShot(source, *sound, volume, pitch);
}

template <auto Handler>
void SoundManager::Listen() {
    GEM::AddListener(Bind<Handler>(this), Priority::VeryLow);
}

template <class Event, Ref<Sound> SoundManager::*Field>
void SoundManager::PlayFor(Event& /*evt*/) {
    // The field is read when the event arrives, so the sound played is the one it holds at that
    // moment.
    PlayOneShot(this->*Field);
}

void SoundManager::OnValidate() {
    // PlayOneShot takes the remainder by the number of sources, so there has to be at least one.
    if (!Node().GetComponent<AudioSource>()) throw std::invalid_argument("its node needs an AudioSource");
}

void SoundManager::OnCreate() {
    // The sources and the switch are fetched before any listener is added, as the handlers need
    // both.
    m_AudioSources = Node().GetComponents<AudioSource>();
    m_SoundsDisabled = Var::Get<BoolVariable>("SFXDisabled");

    using Self = SoundManager;
    Listen<&Self::OnMerge>();
    Listen<&Self::OnSceneChangeRequest>();
    Listen<&Self::OnSourceSpawn>();
    Listen<&Self::OnPurchaseItem>();
    Listen<&Self::OnCollectableUsed>();
    Listen<&Self::OnSellItem>();
    Listen<&Self::PlayFor<BoardManagement::EarnItemRewardEvent, &Self::m_RewardEarnedSound>>();
    Listen<&Self::PlayFor<BoardManagement::RewardClaimedEvent, &Self::m_RewardClaimedSound>>();
    Listen<&Self::PlayFor<LevelProgression::LevelUpEvent, &Self::m_LevelUpSound>>();
    Listen<&Self::PlayFor<Orders::OrderFinishedEvent, &Self::m_OrderFinishedSound>>();
    Listen<&Self::PlayFor<Rooms::UnlockRoomItemEvent, &Self::m_RoomItemUnlockSound>>();
    Listen<&Self::PlayFor<Rooms::PreviewRoomItemEvent, &Self::m_RoomItemPreviewSound>>();
    Listen<&Self::PlayFor<Catalogue::CataloguePanelSwitchEvent, &Self::m_CatalogueSwitchSound>>();
    Listen<&Self::PlayFor<Catalogue::ShowInfoEvent, &Self::m_ShowInfoSound>>();
    Listen<&Self::PlayFor<UI::PopupExitEvent, &Self::m_PopupExitSound>>();
}

void SoundManager::OnMerge(BoardManagement::MergeEvent& evt) {
    const auto merged = evt.targetSlot.As<BoardManagement::IItemSlot>()->GetItem();
    // Without an item in the target slot there is no chain to measure the level against, so the
    // merge makes no sound.
    if (!merged) return;

    const int top = TopLevelOf(*merged);
    const std::vector<Ref<Sound>>& sounds = top > kTopOfShortChains ? m_MergeSounds : m_MergeSounds10;
    // Lines up the end of the list with the top of the chain. With 10 sounds and a top level of 6,
    // level 5 gives 5 + 10 - 6 = 9, the last sound, and level 1 gives 5. The signed size lets the
    // index fall below 0 when the chain is longer than the list.
    const ptrdiff_t index = evt.level + std::ssize(sounds) - top;

    // The single sound needs no range check, since MergePitch treats a negative index as 0.
    if (!m_UseExplicitMergeSounds) return PlayOneShot(m_MergeSound, 1, MergePitch(index));
    if (index >= 0 && index < std::ssize(sounds)) PlayOneShot(sounds[index]);
}

void SoundManager::OnSceneChangeRequest(SceneManagement::SceneChangeRequestEvent& evt) {
    if (evt.result == EventResult::Success) PlayOneShot(m_NavSound);
}

void SoundManager::OnSourceSpawn(BoardManagement::SourceSpawnEvent& evt) {
    // Only a cancelled spawn is silent, whereas a scene change has to report success to be heard.
    if (evt.result != EventResult::Canceled) PlayOneShot(m_SourceSound);
}

void SoundManager::OnPurchaseItem(Shop::PurchaseItemEvent& evt) {
    if (!evt.success) return PlayOneShot(m_PurchaseItemFailSound);

    // The order matters, as the event's index picks from it: 0 and 1 are the energy sounds, 2 and
    // 3 the diamond ones. Any other index, negative ones included, gets the general success sound.
    const Ref<Sound> packSounds[] = {m_EnergyShop1Sound, m_EnergyShop2Sound, m_DiamondShop1Sound, m_DiamondShop2Sound};
    const bool isPack = evt.index >= 0 && evt.index < std::ssize(packSounds);
    PlayOneShot(isPack ? packSounds[evt.index] : m_PurchaseItemSuccessSound);
}

void SoundManager::OnCollectableUsed(BoardManagement::CollectableUsedEvent& evt) {
    switch (evt.collectable->GetResourceType()) {
        case ResourceType::Energy: return PlayOneShot(m_CollectableUsedEnergy);
        case ResourceType::Experience: return PlayOneShot(m_CollectableUsedExperience);
        case ResourceType::Diamond: return PlayOneShot(m_CollectableUsedDiamond);
        // Gold shares this branch with every resource type not named above, so a new type sounds
        // like gold until it gets a case.
        default: return PlayOneShot(m_CollectableUsedGold);
    }
}

void SoundManager::OnSellItem(BoardManagement::SellItemEvent& evt) {
    PlayOneShot(evt.isSold ? m_ItemSoldSound : m_ItemTrashSound);
}

}  // namespace Sounds
