/*
 * Lists the merge board's classes for the type registry in a single function. The game's options
 * carry it to the engine as part of registerTypes, where it runs after the shell's types and
 * before those of the economy and the rooms.
 */
#include "board/BoardTypes.h"

#include "board/boosters/DropBoosters.h"
#include "board/boosters/ShapeShifter.h"
#include "board/boosters/TapBoosters.h"
#include "board/components/Bubble.h"
#include "board/components/Collectable.h"
#include "board/components/Hidden.h"
#include "board/components/IconRenderer.h"
#include "board/components/Locked.h"
#include "board/components/OrderCandidate.h"
#include "board/core/BoardDragManager.h"
#include "board/core/BoardGridManager.h"
#include "board/core/BoardRewardManager.h"
#include "board/core/BoardSelectionManager.h"
#include "board/core/BoardSerializationManager.h"
#include "board/core/BoardSlot.h"
#include "board/core/DescriptionManager.h"
#include "board/core/HowToPlay.h"
#include "board/core/SlotActionButton.h"
#include "board/developer/RectTest.h"
#include "board/graphics/BoardContentManager.h"
#include "board/graphics/GraphicLayer.h"
#include "board/merge/BoardMergeManager.h"
#include "board/selling/ItemSellManager.h"
#include "board/sources/AutoDrop.h"
#include "board/sources/BoxSource.h"
#include "board/sources/ChestSource.h"
#include "board/sources/DeterministicBoxSource.h"
#include "board/sources/RechargeableSource.h"
#include "board/tutorial/MergeTutorialStep.h"
#include "board/tutorial/TutorialManager.h"
#include "board/tutorial/TutorialStepsContainer.h"
#include "engine/content/TypeInfo.h"

namespace BoardManagement {

// A new board class needs its header above and a place in one of these lists. The lists name
// classes only; what a class exposes is declared beside its own code, as Duplicator::Describe does
// for MaxLevel and CanDuplicateSources.
void RegisterBoardTypes(Engine::TypeRegistry& types) {
    types.Add<BoardSlot, BoardGridManager>();
    types.Add<GraphicLayer, BoardContentManager>();
    types.Add<IconRenderer, Hidden, Locked, OrderCandidate, Collectable>();
    types.Add<BoardSelectionManager, BoardDragManager, BoardSerializationManager, BoardMergeManager>();
    types.Add<RechargeableSource>();
    types.Add<BoxSource, ChestSource, AutoDrop, DeterministicBoxSource>();
    // SuperChargedEffect is not dropped on anything itself: SuperCharger adds it at run time to
    // the source that it charges. DropBooster, the base that handles drops for Duplicator and
    // SuperCharger, has no entry of its own.
    types.Add<Duplicator, SuperCharger, SuperChargedEffect, EnergyBoost, TimeSkipper, ShapeShifter, Bubble>();
    types.Add<BoardRewardManager, DescriptionManager, SlotActionButton>();
    types.Add<ItemSellManager>();
    types.Add<RectTest>();
    types.Add<TutorialStepsContainer, MergeTutorialStep, TutorialManager, HowToPlay>();
}

}  // namespace BoardManagement
