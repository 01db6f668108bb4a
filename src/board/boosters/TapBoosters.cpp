/*
 * Turns a click on a booster item into its effect and uses the item up. `OnClick` filters out the
 * clicks that must not count, the derived `OnTap` decides whether this one does, and the effect
 * goes out through global events or the game clock. Destroying the item is the last step, so an
 * early return from `OnTap` leaves the booster on its slot for another tap.
 */
#include "board/boosters/TapBoosters.h"

#include <cstdint>
#include <stdexcept>

#include "board/core/BoardSlot.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Math.h"
#include "events/records/EconomyEvents.h"
#include "events/records/ItemEvents.h"
#include "framework/variables/Variable.h"
#include "framework/variables/VariableKinds.h"
#include "items/instance/ItemManager.h"
#include "items/templates/DesignerMarks.h"
#include "shell/time/Saturating.h"

namespace BoardManagement::inline Components {
namespace {

using ResourceManagement::DelayNextEnergyEarnEvent;
using ResourceManagement::EarnInfiniteEnergyEvent;
using TimeManagement::SaturatingAdd;

constexpr float kMillisecondsPerMinute = 60 * 1000;

}  // namespace

void TapBooster::GetEventListeners(EventListenerCollection& listeners) {
    listeners.AddListener(Bind<&TapBooster::OnClick>(this), Priority::Normal);
}

void TapBooster::RemoveEventListeners(EventListenerCollection& listeners) {
    listeners.RemoveListener(Bind<&TapBooster::OnClick>(this));
}

void TapBooster::OnClick(ClickEvent& evt) {
    // Both `OnTap` overrides dereference `evt.slot` without a test of their own, so a click
    // without a slot has to stop here.
    if (evt.result == EventResult::Canceled || !evt.slot) return;
    if (Item()->IsLockedOrHidden()) return;
    OnTap(evt);
}

void EnergyBoost::Describe(TypeInfo<EnergyBoost>& type) {
    type.Field("Minutes", &EnergyBoost::Minutes)
        .Add(ItemDesigner::ShowInDesignerAttribute{"Minutes", "Infinite energy duration"});
}

void EnergyBoost::FillTemplateParameters(ItemComponent& other) const {
    As<EnergyBoost>(other).Minutes = Minutes;
}

void EnergyBoost::OnValidate() const {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(Minutes > 0)) throw std::invalid_argument("an energy boost lasts some minutes");
}

void EnergyBoost::OnTap(ClickEvent& evt) {
    // Selection grants it only on the selected slot, and the inventory never.
    const auto permission = CollectablePermissionEvent::Get(evt.slot).SendGlobal(evt.slot->EventChannel());
    // Without the grant no energy is given and the booster stays.
    if (permission->result != EventResult::Success) return;
    EarnInfiniteEnergyEvent::Get(Minutes).SendGlobal();
    ItemManager::DestroyItem(Item());
}

void TimeSkipper::Describe(TypeInfo<TimeSkipper>& type) {
    type.Field("Minutes", &TimeSkipper::Minutes).Add(ItemDesigner::ShowInDesignerAttribute{"Minutes"});
}

void TimeSkipper::FillTemplateParameters(ItemComponent& other) const {
    As<TimeSkipper>(other).Minutes = Minutes;
}

void TimeSkipper::OnValidate() const {
    // The default of 0 fails this check, so each template has to set its own duration.
    if (!(Minutes > 0)) throw std::invalid_argument("a time skipper skips some minutes");
}

void TimeSkipper::OnTap(ClickEvent& evt) {
    if (evt.slot->EventChannel() != Channel::kBoard) return;
    // Sent before the clock moves, so that the next energy gain is already put off by these
    // minutes when the new time takes effect.
    DelayNextEnergyEarnEvent::Get(Minutes).SendGlobal();
    LongVariable& gameTime = *Var::Get<LongVariable>("GameTime");
    // Fractions of a minute count: 1.5 minutes become 90,000 ms.
    const auto skipped = ToInt<int64_t>(Minutes * kMillisecondsPerMinute);
    // A sum past the 64-bit range stops at the limit instead of overflowing.
    gameTime.SetValue(SaturatingAdd(gameTime.Value(), skipped));
    ItemManager::DestroyItem(Item());
}

}  // namespace BoardManagement::inline Components
