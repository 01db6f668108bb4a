#pragma once

#include <memory>
#include <vector>

#include "board/tutorial/TutorialStep.h"
#include "engine/content/Asset.h"

namespace BoardManagement {

/// The authored steps of the board's scripted tutorial, in the order in which the player meets them.
class TutorialStepsContainer final : public DataAsset {
public:
    static void Describe(TypeInfo<TutorialStepsContainer>& type);

    const std::vector<std::shared_ptr<TutorialStep>>& Steps() const { return m_TutorialSteps; }

private:
    std::vector<std::shared_ptr<TutorialStep>> m_TutorialSteps;
};

}  // namespace BoardManagement
