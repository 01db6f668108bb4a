#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "board/core/BoardSlot.h"
#include "engine/core/Callback.h"

namespace BoardManagement {

/// One step of the board's scripted tutorial: it finds its own targets on the board, shows the overlay, and says when
/// the player has done what it asks. The flags are authored per step.
class TutorialStep : public std::enable_shared_from_this<TutorialStep> {
public:
    using CommonBase = TutorialStep;

    static void Describe(TypeInfo<TutorialStep>& type);

    TutorialStep() = default;
    TutorialStep(const TutorialStep&) = delete;
    TutorialStep& operator=(const TutorialStep&) = delete;
    virtual ~TutorialStep() = default;

    /// Once, when the tutorial starts.
    virtual void Initialize() = 0;
    /// Whether the step could start on the board as it stands.
    virtual bool TryBegin() = 0;
    /// Takes back everything that the step showed and registered.
    virtual void End() = 0;

    /// The main board's slots, in index order.
    const std::vector<Ref<BoardSlot>>& BoardSlots() const { return m_BoardSlots; }
    void SetBoardSlots(std::vector<Ref<BoardSlot>> slots) { m_BoardSlots = std::move(slots); }
    void SetOnCompletedInternally(Action completed) { m_OnCompletedInternally = std::move(completed); }

protected:
    /// The player has done what the step asks.
    void Complete() const { m_OnCompletedInternally(); }

    bool m_ShowHand = true;
    bool m_Highlight = true;
    bool m_ShowText = true;
    /// Keeps the player's touches off every other slot of the board.
    bool m_DisableOtherInteractions = true;

private:
    std::vector<Ref<BoardSlot>> m_BoardSlots;
    Action m_OnCompletedInternally;
};

}  // namespace BoardManagement
