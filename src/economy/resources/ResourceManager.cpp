#include "economy/resources/ResourceManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Enum.h"
#include "events/accessors/Level.h"
#include "framework/helpers/RequireFields.h"
#include "framework/steps/Conditional.h"
#include "shell/analytics/Analytics.h"
#include "shell/developer/ContextMenuManager.h"
#include "shell/helpers/StringBuilderPool.h"
#include "shell/time/Saturating.h"
#include "shell/time/TimeManager.h"

namespace ResourceManagement {
namespace {

using ContextMenu::ContextMenuItem;
using ContextMenu::ContextMenuManager;
using Kestrune::Analytics;
using LevelProgression::GainExperienceEvent;
using LevelProgression::Level;
using LevelProgression::LevelUpEvent;
using TimeManagement::SaturatingAdd;
using TimeManagement::SaturatingSubtract;
using TimeManagement::TimeManager;
using Utility::StringBuilderPool;

constexpr std::string_view kSpentEnergyKey = "spent_energy_since_last_level";
constexpr float kMillisecondsPerMinute = 60'000;
constexpr int64_t kTickMilliseconds = 1000;
/// Leaves the board's first frames to the board.
constexpr int kCatchUpFrames = 3;
constexpr float kPanelScaleDuration = 0.35F;
/// Turned on its side, it reads as the sign of infinity.
constexpr std::string_view kInfinityText = "8";
constexpr float kInfinityTurnDegrees = 90;
constexpr int32_t kDebugAmounts[] = {10, 50, 100, 500, 1000, 10000};

/// A balance that would overflow stays at the largest or smallest one.
int32_t Added(int32_t balance, int64_t amount) {
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(std::clamp<int64_t>(balance + amount, Limits::min(), Limits::max()));
}

}  // namespace

void ResourceManager::Describe(TypeInfo<ResourceManager>& type) {
    type.Field("m_Gold", &ResourceManager::m_Gold);
    type.Field("m_Diamond", &ResourceManager::m_Diamond);
    type.Field("m_Energy", &ResourceManager::m_Energy);
    type.Field("m_Experience", &ResourceManager::m_Experience);
    type.Field("DebugOptionsEventResources", &ResourceManager::m_DebugOptionsEventResources);
    type.Field("m_EnergyEarnTimeText", &ResourceManager::m_EnergyEarnTimeText);
    type.Field("m_EnergyText", &ResourceManager::m_EnergyText);
    type.Field("m_EnergyEarnTimerPanel", &ResourceManager::m_EnergyEarnTimerPanel);
}

int32_t ResourceManager::SpentEnergySinceLastLevel() const {
    return m_SerializationContext->GetInt(kSpentEnergyKey, 0);
}

void ResourceManager::SetSpentEnergySinceLastLevel(int32_t value) const {
    m_SerializationContext->SetInt(kSpentEnergyKey, value);
    m_SerializationContext->Push();
}

Ref<IntVariable> ResourceManager::GetResourceVariable(ResourceType type) const {
    switch (type) {
        case ResourceType::Gold: return m_Gold;
        case ResourceType::Energy: return m_Energy;
        case ResourceType::Experience: return m_Experience;
        case ResourceType::Diamond: return m_Diamond;
        case ResourceType::None: break;
    }
    throw std::invalid_argument(fmt::format("Cannot find variable for resource type {}", EnumName(type)));
}

void ResourceManager::OnValidate() {
    RequireFields({{"m_Gold", m_Gold},
                   {"m_Diamond", m_Diamond},
                   {"m_Energy", m_Energy},
                   {"m_Experience", m_Experience},
                   {"DebugOptionsEventResources", m_DebugOptionsEventResources},
                   {"m_EnergyEarnTimeText", m_EnergyEarnTimeText},
                   {"m_EnergyText", m_EnergyText},
                   {"m_EnergyEarnTimerPanel", m_EnergyEarnTimerPanel}});
    m_EnergyObserver = m_EnergyText->Node().GetComponent<IntObserver>();
    if (!m_EnergyObserver) throw std::invalid_argument("m_EnergyText needs an IntObserver");
}

void ResourceManager::OnCreate() {
    OnValidate();
    m_SerializationContext = &SerializationContext::Default();
    m_GlobalSettings = &GlobalSettings::Get();
    m_OldEnergy = m_Energy->Value();
    m_Energy->OnModified().AddListener(Bind<&ResourceManager::OnEnergyModified>(this));
    m_InfiniteEnergyDeadline = Var::Get<LongVariable>("InfiniteEnergyDeadline");

    GEM::AddListener(Bind<&ResourceManager::OnEarnResource>(this));
    GEM::AddListener(Bind<&ResourceManager::OnSpendResource>(this));
    GEM::AddListener(Bind<&ResourceManager::OnLevelUp>(this));
    GEM::AddListener(Bind<&ResourceManager::OnEarnInfiniteEnergy>(this));
    GEM::AddListener(Bind<&ResourceManager::OnDelayNextEnergyEarn>(this));
    m_DebugOptionsEventResources->AddListener(Bind<&ResourceManager::OnDebugOptionsRequested>(this));
}

void ResourceManager::OnStart() {
    m_EnergyEarnTimerPanel->SetLocalScale(Vec3(0));
    Conditional::WaitFrames(kCatchUpFrames).Do(Bind<&ResourceManager::StartRegeneration>(this));
}

void ResourceManager::OnEarnResource(EarnResourceEvent& evt) const {
    if (evt.type == ResourceType::Experience) {
        GainExperienceEvent::Get(evt.amount).SendGlobal();
        return;
    }
    const Ref<IntVariable> variable = GetResourceVariable(evt.type);
    evt.result = EventResult::Success;
    variable->SetValue(Added(variable->Value(), evt.amount));
    Variable::SavePrefsStore();
}

void ResourceManager::OnSpendResource(SpendResourceEvent& evt) const {
    const Ref<IntVariable> variable = GetResourceVariable(evt.type);
    if (evt.type == ResourceType::Energy && IsInfiniteEnergyRunning()) {
        evt.result = EventResult::Success;
        return;
    }
    if (variable->Value() < evt.amount) {
        evt.result = EventResult::Canceled;
        return;
    }
    evt.result = EventResult::Success;
    // Saved in this frame, with whatever was bought: a game killed a moment later must not have it for free.
    variable->SetValue(Added(variable->Value(), -int64_t{evt.amount}));
    Variable::SavePrefsStore();
    if (evt.type != ResourceType::Diamond) return;
    Analytics::SetParam("amount", evt.amount);
    Analytics::Event("gemspent_" + (evt.context.empty() ? std::string("unknown") : evt.context), Level::Current());
}

void ResourceManager::OnEarnInfiniteEnergy(EarnInfiniteEnergyEvent& evt) const {
    m_InfiniteEnergyDeadline->SetValue(TimeManager::GetTimeDelayedMinutes(evt.Minutes));
    Variable::SavePrefsStore();
}

void ResourceManager::OnDelayNextEnergyEarn(DelayNextEnergyEarnEvent& evt) {
    const int64_t delay = SaturatingSubtract(TimeManager::GetTimeDelayedMinutes(evt.Minutes), TimeManager::GetTime());
    m_NextEnergyEarnTime = SaturatingAdd(m_NextEnergyEarnTime, delay);
    StoreNextEnergyEarnTime();
}

/// Every decrease counts, whoever makes it: a spend, or a feature that lowers the variable itself.
void ResourceManager::OnEnergyModified(int32_t energy) {
    if (energy < m_OldEnergy) {
        SetSpentEnergySinceLastLevel(Added(SpentEnergySinceLastLevel(), int64_t{m_OldEnergy} - energy));
    }
    m_OldEnergy = energy;
}

void ResourceManager::OnDebugOptionsRequested(const std::any& /*args*/) {
    ContextMenuManager::Instance()->Show({
        {"Add Gold...", {this, [this] { ShowAmountsMenu(m_Gold); }}},
        {"Add Gem...", {this, [this] { ShowAmountsMenu(m_Diamond); }}},
        {"Add Energy...", {this, [this] { ShowAmountsMenu(m_Energy); }}},
    });
}

/// The amounts go straight into the variable, past analytics, and wait for the next commit of the game clock.
void ResourceManager::ShowAmountsMenu(Ref<IntVariable> variable) {
    std::vector<ContextMenuItem> items;
    for (const int32_t amount : kDebugAmounts) {
        items.push_back({std::to_string(amount),
                         {variable, [variable, amount] { variable->SetValue(Added(variable->Value(), amount)); }}});
    }
    ContextMenuManager::Instance()->Show(items);
}

void ResourceManager::StartRegeneration() {
    const int64_t now = TimeManager::GetTime();
    const int64_t firstDue = SaturatingAdd(now, EnergyInterval());
    m_NextEnergyEarnTime = m_SerializationContext->GetLong(kNextEnergyEarnTimeKey, -1);
    // A game time that could not be read starts again from 0, and must not leave a due time days ahead of it.
    m_NextEnergyEarnTime = m_NextEnergyEarnTime < 0 ? firstDue : std::min(m_NextEnergyEarnTime, firstDue);
    StoreNextEnergyEarnTime();

    TryEarnEnergy();
    UpdateEarnEnergy();
    TimeManager::StartPeriodicInvocation(Bind<&ResourceManager::OnRegenerationTick>(this), kTickMilliseconds);
}

void ResourceManager::TryEarnEnergy() {
    const int64_t now = TimeManager::GetTime();
    const int64_t interval = EnergyInterval();
    // The interval that falls due at the due time itself counts from that moment. More than 32 bits of them are as
    // many as any cap can take: cutting them down to 32 bits could leave none, and then the due time never moves.
    using Limits = std::numeric_limits<int32_t>;
    const int64_t due =
        std::clamp<int64_t>(SaturatingAdd(SaturatingSubtract(now, m_NextEnergyEarnTime), interval) / interval,
                            Limits::min(), Limits::max());
    const int64_t room = int64_t{RoundToInt(m_GlobalSettings->EnergyEarnMaxEnergyAmount)} - m_Energy->Value();
    const int64_t earned = std::min(room, due);
    if (earned >= 1) {
        // A fractional amount that rounds to nothing still uses the intervals up.
        m_Energy->SetValue(
            Added(m_Energy->Value(), ToInt(m_GlobalSettings->EnergyEarnAmount * static_cast<float>(earned))));
        m_NextEnergyEarnTime = SaturatingAdd(m_NextEnergyEarnTime, interval * earned);
        // In the frame that stores the due time it moved: a game killed then has neither lost the intervals nor can
        // earn them again.
        Variable::SavePrefsStore();
    }
    StoreNextEnergyEarnTime();
    RefreshTimerText(now);
}

void ResourceManager::UpdateEarnEnergy() {
    const bool isInfinite = IsInfiniteEnergyRunning();
    const bool isFull = static_cast<float>(m_Energy->Value()) >= m_GlobalSettings->EnergyEarnMaxEnergyAmount;
    if (m_EnergyEarnTimerVisible) {
        if (!isFull || isInfinite) return TryEarnEnergy();
        m_PanelTween.Kill();
        m_PanelTween = Tweens::Scale(*m_EnergyEarnTimerPanel, 0, kPanelScaleDuration).SetEase(Ease::InBack);
        m_EnergyEarnTimerVisible = false;
        // Infinite energy that ends at the cap leaves no later pass to give the label back.
        return ShowEnergyBalance();
    }
    if (isFull && !isInfinite) return;

    m_PanelTween.Kill();
    m_PanelTween = Tweens::Scale(*m_EnergyEarnTimerPanel, 1, kPanelScaleDuration).SetEase(Ease::OutBack);
    m_EnergyEarnTimerVisible = true;
    const int64_t now = TimeManager::GetTime();
    if (isFull || now < m_NextEnergyEarnTime) return TryEarnEnergy();
    // The due time passed at the cap, which earns nothing: the first interval starts now. Its countdown shows at once,
    // or the panel would come in with whatever it read when it went.
    m_NextEnergyEarnTime = SaturatingAdd(now, EnergyInterval());
    StoreNextEnergyEarnTime();
    RefreshTimerText(now);
}

void ResourceManager::RefreshTimerText(int64_t now) const {
    std::string& text = StringBuilderPool::Get();
    const bool isInfinite = IsInfiniteEnergyRunning();
    if (isInfinite) {
        TimeManager::FormatShort(SaturatingSubtract(m_InfiniteEnergyDeadline->Value(), now), text);
    } else {
        const auto full = static_cast<float>(
            std::nearbyint(m_GlobalSettings->EnergyEarnTimeIntervalMinutes * kMillisecondsPerMinute));
        const auto remaining = static_cast<float>(SaturatingSubtract(m_NextEnergyEarnTime, now));
        TimeManager::FormatShort(ToInt<int64_t>(std::clamp(remaining, 0.0F, full)), text);
    }
    m_EnergyEarnTimeText->SetText(text);

    if (!isInfinite) return ShowEnergyBalance();
    m_EnergyObserver->SetEnabled(false);
    m_EnergyText->SetText(kInfinityText);
    m_EnergyText->GetTransform().SetLocalEulerAngles({0, 0, kInfinityTurnDegrees});
}

void ResourceManager::ShowEnergyBalance() const {
    m_EnergyObserver->SetEnabled(true);
    m_EnergyText->GetTransform().SetLocalEulerAngles(Vec3(0));
}

void ResourceManager::StoreNextEnergyEarnTime() const {
    m_SerializationContext->SetLong(kNextEnergyEarnTimeKey, m_NextEnergyEarnTime);
    m_SerializationContext->Push();
}

bool ResourceManager::IsInfiniteEnergyRunning() const {
    return m_InfiniteEnergyDeadline && TimeManager::GetTime() < m_InfiniteEnergyDeadline->Value();
}

int64_t ResourceManager::EnergyInterval() const {
    const float milliseconds = m_GlobalSettings->EnergyEarnTimeIntervalMinutes * kMillisecondsPerMinute;
    // Below a millisecond, it would be a division by zero.
    return std::max<int64_t>(ToInt<int64_t>(milliseconds), 1);
}

}  // namespace ResourceManagement
