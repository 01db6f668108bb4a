/*
 * Keeps the list of enabled constraints and the table of published rectangles, and solves by
 * applying the constraints in passes. Registering and removing only mark the engine through `Run`,
 * so that many changes within a frame share the solve in `OnUpdate`. During a solve the
 * constraints come back here through `TryGetPosition` to look up the rectangles they refer to.
 */
#include "shell/layout/LayoutEngine.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/TypeInfo.h"
#include "engine/device/Screen.h"
#include "shell/layout/LayoutConstraint.h"
#include "shell/layout/LayoutObject.h"
#include "shell/layout/ReferencePoint.h"

namespace UI {
namespace {

struct LayoutRegistry {
    std::map<std::string, Ref<LayoutObject>> objectsById;
    std::vector<Ref<LayoutConstraint>> constraints;
};

LayoutRegistry& Registry() {
    return Runtime::Get<LayoutRegistry>();
}

Ref<LayoutObject> FindObject(const std::string& id) {
    const auto& objects = Registry().objectsById;
    const auto found = objects.find(id);
    return found != objects.end() ? found->second : nullptr;
}

}  // namespace

void LayoutEngine::Describe(TypeInfo<LayoutEngine>& type) {
    type.Field("Iterations", &LayoutEngine::m_Iterations);
}

void LayoutEngine::Run() {
    if (HasInstance()) Instance()->m_IsDirty = true;
}

void LayoutEngine::RunInternal() {
    if (!HasInstance()) return;
    const std::vector<Ref<LayoutConstraint>>& constraints = Registry().constraints;
    // If the first constraint follows a rectangle that the second places, and the second follows
    // one that the third places, pass one settles the third, pass two the second and pass three
    // the first.
    for (int pass = Instance()->m_Iterations; pass > 0; --pass) {
        // NOLINTNEXTLINE(modernize-loop-convert): the hooks of a resized rectangle may switch constraints on and off.
        for (size_t i = 0; i < constraints.size(); ++i) constraints[i]->Apply();
    }
}

void LayoutEngine::OnLayoutConstraintCreated(LayoutConstraint& constraint) {
    std::vector<Ref<LayoutConstraint>>& constraints = Registry().constraints;
    if (std::ranges::find(constraints, Ref<LayoutConstraint>(constraint)) != constraints.end()) return;
    constraints.emplace_back(constraint);
    Run();
}

void LayoutEngine::OnLayoutConstraintDestroyed(LayoutConstraint& constraint) {
    std::erase(Registry().constraints, Ref<LayoutConstraint>(constraint));
    Run();
}

void LayoutEngine::OnLayoutObjectCreated(LayoutObject& object) {
    // Dropping the old entry first lets an object register again, and marks the engine even when
    // the id turns out to be taken.
    OnLayoutObjectDestroyed(object);
    if (Registry().objectsById.emplace(object.Id(), object).second) return;
    Log::Exception(std::logic_error(
        fmt::format("LayoutObject with the same id already added. {}, {}", object.Id(), object.Node().Path())));
}

void LayoutEngine::OnLayoutObjectDestroyed(LayoutObject& object) {
    // Goes by the object and not by its id, so an object whose id was already taken does not
    // remove the holder's entry.
    std::erase_if(Registry().objectsById, [&object](const auto& entry) { return entry.second.Get() == &object; });
    Run();
}

Vec3 LayoutEngine::GetPosition(const ReferencePoint& point) {
    if (const Ref<LayoutObject> object = FindObject(point.id)) return object->PositionAt(point.anchor);
    Log::Message("LayoutObject with id {} does not exist", point.id);
    return Vec3(0);
}

bool LayoutEngine::TryGetPosition(const ReferencePoint& point, Vec3& position) {
    const Ref<LayoutObject> object = point.id.empty() ? nullptr : FindObject(point.id);
    position = object ? object->PositionAt(point.anchor) : Vec3(0);
    return object && std::isfinite(position.x) && std::isfinite(position.y);
}

void LayoutEngine::OnValidate() {
    if (m_Iterations < 1) throw std::invalid_argument("Iterations must be at least 1");
}

void LayoutEngine::OnUpdate() {
    if (std::exchange(m_LastScreenSize, Screen::Size()) != Screen::Size()) RunInternal();
    // The flag is cleared before the solve: a constraint that is switched on or off during it sets
    // the flag again and gets a solve in the next step.
    if (std::exchange(m_IsDirty, false)) RunInternal();
}

}  // namespace UI
