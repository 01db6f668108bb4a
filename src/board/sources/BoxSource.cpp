#include "board/sources/BoxSource.h"

#include <stdexcept>

#include "board/sources/ISuperChargedEffect.h"
#include "board/sources/SourceSupport.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"
#include "events/records/EconomyEvents.h"
#include "items/instance/ItemInstance.h"
#include "items/instance/ItemManager.h"

namespace BoardManagement::inline Components {
namespace {

constexpr int kEnergyPerSpawn = 1;

}  // namespace

void BoxSource::Describe(TypeInfo<BoxSource>& type) {
    using Shown = ItemDesigner::ShowInDesignerAttribute;
    type.Extends<Source>();
    type.ClassMarks().Add(ItemDesigner::ComponentGroupAttribute{ItemDesigner::ComponentGroup::SOURCE});
    type.Field("spawnCount", &BoxSource::spawnCount)
        .Add(Shown{"Spawn Count", "The box source disappears after this many spawns"});
}

void BoxSource::OnValidate() const {
    Source::OnValidate();
    if (spawnCount < 1) throw std::invalid_argument("a box holds at least one spawn");
}

void BoxSource::GetEventListeners(EventListenerCollection& listeners) {
    Source::GetEventListeners(listeners);
    listeners.AddListener(Bind<&BoxSource::OnClick>(this));
}

void BoxSource::RemoveEventListeners(EventListenerCollection& listeners) {
    Source::RemoveEventListeners(listeners);
    listeners.RemoveListener(Bind<&BoxSource::OnClick>(this));
}

void BoxSource::Serialize(JsonWriter& writer) const {
    Source::Serialize(writer);
    writer.Member("spawnCount", spawnCount);
}

void BoxSource::Deserialize(const JsonValue& object) {
    Source::Deserialize(object);
    object.ReadMember("spawnCount", spawnCount);
}

void BoxSource::OnClick(ClickEvent& evt) {
    // A covered box is only selected: it neither spawns nor asks for energy.
    if (evt.result == EventResult::Canceled) {
        EndTutorial();
        return;
    }
    const bool free = SourceSupport::HasInfiniteEnergy();
    IntVariable& energy = SourceSupport::Energy();
    // Before the spawn asks whether the box is selected, so that the first tap on it already says what is missing.
    if (!free && energy.Value() < kEnergyPerSpawn) {
        EndTutorial();
        Log::Message("Not enough energy");
        ResourceManagement::NotEnoughResourceEvent::Get(ResourceType::Energy, kEnergyPerSpawn).SendGlobal();
        return;
    }

    const auto keepAlive = Item();
    if (!SpawnItem(evt)) return;
    --spawnCount;
    if (!free && !keepAlive->HasComponent<ISuperChargedEffect>()) energy.SetValue(energy.Value() - kEnergyPerSpawn);
    // A listener of the spawn may have taken the box off the board already.
    if (spawnCount <= 0 && IsAttached()) SourceSupport::UseUp(keepAlive);
}

}  // namespace BoardManagement::inline Components
