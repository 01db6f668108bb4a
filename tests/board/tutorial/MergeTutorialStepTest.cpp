#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/BoardTest.h"
#include "board/components/Hidden.h"
#include "board/components/Locked.h"
#include "board/tutorial/MergeTutorialStep.h"

namespace BoardManagement {
namespace {

/// A row of nine slots on which the step looks for the pair that it teaches with.
class MergeTutorialStepTest : public BoardTest {
protected:
    /// The board draws nothing here, so the covers and padlocks of its items report that they have no picture.
    ~MergeTutorialStepTest() override { m_Log.Take(LogLevel::Exception, "graphic not successful"); }

    MergeTutorialStepTest() {
        WriteContent("data/Items/Tea.yaml", ChainYaml("Tea", 1, 3));
        WriteContent("data/Items/Rock.yaml", ChainYaml("Rock", 2, 3));
    }

    void SetUp() override { AddBoard(9, 1); }

    /// "Tea1!" is locked, "Tea1?" hidden, "." an empty slot.
    static void Lay(const std::vector<const char*>& items) {
        for (size_t i = 0; i < items.size(); ++i) {
            const std::string_view what = items[i];
            if (what == ".") continue;
            const auto prototype =
                ItemManager::InstantiateFromTemplate(Template(what.substr(0, what.find_first_of("!?"))));
            if (what.ends_with('!')) prototype->AddComponent<Locked>();
            if (what.ends_with('?')) prototype->AddComponent<Hidden>();
            ItemManager::CreateItem(Slot(static_cast<int>(i)), prototype);
        }
    }

    /// "from -> to" by slot index, or "none".
    static std::string Found(const std::vector<const char*>& preferred) {
        std::vector<Ref<ItemTemplate>> templates;
        templates.reserve(preferred.size());
        for (const char* name : preferred) templates.push_back(Template(name));
        const auto pair = MergeTutorialStep::FindPair(Grid().GetSlots(), templates);
        return pair ? fmt::format("{} -> {}", pair->first->GetIndex(), pair->second->GetIndex()) : "none";
    }
};

TEST_F(MergeTutorialStepTest, PicksAPairThatWouldMergeAndPrefersALockedTarget) {
    const struct {
        std::vector<const char*> board;
        std::vector<const char*> preferred;
        const char* found;
    } cases[] = {
        {{"Tea1", "Rock1"}, {}, "none"},
        {{"Tea1!", "Tea1!"}, {}, "none"},
        {{"Tea1", "Tea1?"}, {}, "none"},
        {{"Tea1", "Tea1", "Rock1", "Rock1!"}, {}, "2 -> 3"},
        {{"Rock1!", "Tea1", "Rock1", "Tea1"}, {}, "2 -> 0"},
        {{"Tea1", "Tea1", "Tea1"}, {}, "0 -> 1"},
        {{"Tea1", "Tea1", "Tea1!"}, {}, "0 -> 2"},
        // At the top of its chain nothing merges, so the next pair is taken.
        {{"Tea3", "Tea3", "Rock2", "Rock2"}, {}, "2 -> 3"},
        {{"Tea1!", "Tea1"}, {"Rock1", "Tea1"}, "1 -> 0"},
        {{"Tea1", "Tea1", "Rock1", "Rock1"}, {"Rock1"}, "2 -> 3"},
        {{"Tea1", "Tea1"}, {"Rock1"}, "none"},
        {{"Tea3", "Tea3"}, {"Tea3"}, "none"},
    };
    for (const auto& [board, preferred, found] : cases) {
        for (const Ref<BoardSlot>& slot : Grid().GetSlots()) {
            if (slot->HasItem()) ItemManager::DestroyItem(slot->GetItem());
        }
        Lay(board);
        EXPECT_EQ(Found(preferred), found) << fmt::format("{}", fmt::join(board, " "));
    }
}

}  // namespace
}  // namespace BoardManagement
