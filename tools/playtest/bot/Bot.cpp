#include "playtest/bot/Bot.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include <fmt/format.h>

#include "board/core/BoardRewardManager.h"
#include "board/core/BoardSelectionManager.h"
#include "board/core/SlotActionButton.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/shop/ShopItemUI.h"
#include "engine/core/Parse.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/device/DeviceClock.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Text.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "items/database/RuntimeDatabase.h"
#include "playtest/Target.h"
#include "playtest/bot/Sight.h"
#include "shell/popup/Popup.h"

namespace Playtest::Bot {
namespace {

using Engine::SceneNode;
using Engine::Vec2;
using Popup = OrrinTemplateProjects::UI::Popup;

constexpr double kMillisecondsPerSecond = 1000;
constexpr double kSecondsPerMinute = 60;
constexpr double kSecondsPerHour = 3600;
constexpr double kSecondsPerDay = 24 * kSecondsPerHour;
/// The hours of the day at which a person looks in: morning, lunch and evening.
constexpr std::array kVisitHours = {8.0, 12.5, 19.0};

/// The first sitting lasts as long as the first room takes; the later ones are a few minutes each.
constexpr double kFirstSittingSeconds = 35 * 60;
constexpr double kSittingSeconds = 8 * 60;
/// A person with energy left, or who has yet to ask for more, waits this long for a source to recharge before putting
/// the phone away, and one who has neither not nearly as long.
constexpr int kPatienceSeconds = 45;
constexpr int kPatienceWithoutEnergy = 5;
/// A player who has gained nothing in this many visits is stuck.
constexpr int kStuckVisits = 9;
/// More than this many hints in one sitting means that one of them never ends.
constexpr int kMostHints = 60;
/// A move that changes nothing this often is not tried again in the sitting.
constexpr std::ptrdiff_t kMostRefusals = 2;

/// A person looks at the board for this long before each move, and this long again when there is nothing to do.
constexpr double kThinkSeconds = 1;
constexpr double kIdleStep = 1;
/// How long the game takes to answer each kind of gesture before the screen is worth reading again.
constexpr double kPauseSeconds = 0.25;
constexpr double kSettleSeconds = 0.4;
constexpr double kPanelSeconds = 0.7;
constexpr double kDeliverySeconds = 1.5;
constexpr double kSceneSeconds = 1.5;
constexpr double kPickerSeconds = 1.5;
/// Following a hint's hand for this long shows whether it taps or drags.
constexpr double kHintWatchSeconds = 1.5;
/// A hand that moves less than this taps in place.
constexpr float kTapSpread = 60;

/// The room turns to a bought block, or an ad plays, for at most this long before the picker comes.
constexpr double kPickerPatience = 8;
/// Keeps the speed of a run that took no measurable time finite.
constexpr double kShortestRun = 1e-3;

/// A board with this many free cells takes back what waits in the storeroom.
constexpr int kRoomToTakeBack = 10;
/// The offers that one look into the shop takes at most.
constexpr int kMostOffersAVisit = 3;
/// A swipe up the shop's list, and how many of them one look into the shop takes.
constexpr Vec2 kShopScrollFrom{540, 500};
constexpr Vec2 kShopScrollTo{540, 1300};
constexpr int kMostShopScrolls = 2;

/// The panels of a room's chains, the looks that a picker offers, and those of them that the bot chooses from.
constexpr int kRoomChains = 4;
constexpr int kPickerSlots = 3;
constexpr size_t kLooksConsidered = 2;

const std::string kHowToPlay = "Board/HowToPlay/Card";
const std::string kRoomScreen = "Room/Screen";
const std::string kBoardScreen = "Board/Screen";
const std::string kComingSoon = "Room/Screen/ComingSoon/Card";
const std::string kNextRoom = "Room/Screen/NextRoom/Card/Next";
const std::string kToRoom = "Shared/Hud/Bottom/Bar/Room";
const std::string kToBoard = "Shared/Hud/Bottom/Bar/Board";
const std::string kInbox = "Board/Screen/Content/Top/Inbox";
const std::string kToStoreroom = "Shared/Hud/Bottom/Bar/Inventory";
const std::string kToShop = "Shared/Hud/Top/Bar/Buttons/Shop";
const std::string kExit = "Shared/Hud/Top/Bar/Buttons/Exit/Button";
const std::string kStoreroomScreen = "Inventory/Screen";
const std::string kStoreroomSlots = "Inventory/Screen/Content/Shelf/Frame/Board/Slots";
const std::string kShopScreen = "Shop/Screen";
const std::string kPopupContent = "Shared/Popup/Panel/Content";
const std::string kPopupExit = "Shared/Popup/Panel/Exit";
const std::string kAd = "Kept/HouseAd/Skip";
/// What a price reads when it costs nothing, or only the watching of an ad.
constexpr std::string_view kFreePrice = "FREE";

Vec2 MiddleOf(const SceneNode& node) {
    return node.GetTransform().WorldBounds().Center();
}

template <class T>
Engine::Ref<T> FindInScene(std::string_view sceneName) {
    for (const auto& scene : Engine::SceneManager::Get().Scenes()) {
        if (scene->Name() == sceneName) return scene->Root().GetComponentInChildren<T>();
    }
    return nullptr;
}

Engine::Ref<SceneNode> ShownChild(const Engine::Ref<SceneNode>& parent) {
    if (!parent) return nullptr;
    for (const auto& child : parent->Children()) {
        if (child->ActiveSelf()) return *child;
    }
    return nullptr;
}

std::string RoomChain(int chain, std::string_view part) {
    return fmt::format("Room/Screen/Panels/Chain{}/{}", chain, part);
}

}  // namespace

Bot::Bot(Session& session, int mostDays)
    : m_Session(session), m_Hand(session), m_MostDays(mostDays), m_FirstLaunch(Now()) {}

void Bot::PlayThrough(Engine::HostOptions options, const Core::BuildSettings& settings, int mostDays) {
    std::optional<Engine::TemporaryFolder> newInstall;
    if (options.dataFolder.empty()) options.dataFolder = newInstall.emplace().Path();
    const auto started = std::chrono::steady_clock::now();
    Session session(options, settings, LogWatch::Echo::ErrorsOnly);
    Bot bot(session, mostDays);
    const auto report = [&] {
        const std::chrono::duration<double> real = std::chrono::steady_clock::now() - started;
        fmt::print("{}", bot.Progress().Table());
        fmt::print("{} visits, {:.0f} minutes of play, {:.0f} times real time\n", bot.Visits(),
                   bot.PlaySeconds() / kSecondsPerMinute, bot.PlaySeconds() / std::max(real.count(), kShortestRun));
        std::fflush(stdout);
    };
    try {
        bot.Play();
    } catch (const std::exception&) {
        report();
        throw;
    }
    report();
    const std::vector<std::string> misses = bot.Progress().Misses(bot.Rooms());
    for (const std::string& miss : misses) fmt::print("pace missed: {}\n", miss);
    if (misses.empty()) fmt::print("the pace holds\n");
}

void Bot::Play() {
    while (!m_Finished) {
        ++m_Visit;
        Sit(m_Visit == 1 ? kFirstSittingSeconds : kSittingSeconds);
        if (m_Finished) break;
        NoteProgress();
        if (Day() >= m_MostDays) throw std::runtime_error(fmt::format("not done after {} days", m_MostDays));
        m_Session.Restart(NextVisitTime() - Now());
    }
}

void Bot::Sit(double mostSeconds) {
    m_SittingStart = Now();
    m_LastEnergy = Sight::Balance("Energy");
    m_AskedForEnergy = false;
    m_RoomShort = false;
    m_RoomPrice = 0;
    m_HintsFollowed = 0;
    m_Refused.clear();
    m_FutileHints.clear();
    int idle = 0;
    const auto patience = [this] {
        return Sight::Balance("Energy") > 0 || !m_AskedForEnergy ? kPatienceSeconds : kPatienceWithoutEnergy;
    };
    while (!m_Finished && SittingSeconds() < mostSeconds && idle < patience()) {
        if (Act()) {
            idle = 0;
        } else {
            Wait(kIdleStep);
            ++idle;
        }
        CheckLog();
        const int energy = Sight::Balance("Energy");
        m_EnergySpent += std::max(m_LastEnergy - energy, 0);
        m_LastEnergy = energy;
        for (const int level = Sight::Balance("Level"); m_LastLevel < level;) {
            m_Pace.Reach(fmt::format("level {}", ++m_LastLevel), Day(), m_Visit, PlaySeconds(), m_EnergySpent);
        }
    }
    m_PlaySeconds += SittingSeconds();
    m_SittingStart = 0;
}

bool Bot::Act() {
    if (Sight::IsShown(kComingSoon)) {
        m_Pace.Reach(fmt::format("room {}", ++m_RoomsDone), Day(), m_Visit, PlaySeconds(), m_EnergySpent);
        m_Finished = true;
        return false;
    }
    if (Popup::IsShowing()) return HandlePopup();
    if (Sight::IsShown(kAd)) {
        Wait(kPauseSeconds);
        return true;
    }
    if (Sight::IsShown(kHowToPlay)) {
        if (!Touch(kHowToPlay + "/Continue")) Wait(kPauseSeconds);
        return true;
    }
    if (!m_BoardShown && Sight::IsShown(kBoardScreen)) m_BoardShown = PlaySeconds();
    if (FollowHint()) return true;
    if (Sight::IsShown(kRoomScreen)) return ActInRoom();
    if (Sight::IsShown(kStoreroomScreen)) return ActInStoreroom();
    if (Sight::IsShown(kShopScreen)) return ActInShop();
    if (Sight::IsShown(kBoardScreen)) return ActOnBoard();
    if (Touch(kToBoard)) {
        Wait(kSceneSeconds);
        return true;
    }
    return false;
}

bool Bot::HandlePopup() {
    const Engine::Ref<SceneNode> content = ShownChild(Sight::Find(kPopupContent));
    if (!content || !Popup::IsOpenWith(*content)) {
        Wait(kPauseSeconds);
        return true;
    }
    const std::string name = content->Name();
    if (name == "Energy") {
        m_AskedForEnergy = true;
        if (const Engine::Ref<SceneNode> free = content->Find("Offers/Free/Button"); free && Touch(*free)) {
            Wait(kSettleSeconds);
            return true;
        }
    }
    // Once a day an ad for energy, if the popup offers one.
    if (name == "Energy" && m_EnergyAdDay != Day()) {
        for (const auto& card : content->GetComponentsInChildren<Shop::ShopItemUI>()) {
            const Engine::Ref<SceneNode> buy = card->Node().Find("Buy");
            if (!IsFreeOffer(buy) || !Touch(*buy)) continue;
            m_EnergyAdDay = Day();
            Wait(kSettleSeconds);
            return true;
        }
    }
    if (name == "Insufficient") m_RoomShort = true;
    for (const std::string_view button : {"Footer/Continue", "Choices/Claim"}) {
        if (const Engine::Ref<SceneNode> node = content->Find(button); node && Touch(*node)) {
            Wait(kSettleSeconds);
            return true;
        }
    }
    if (Touch(kPopupExit)) {
        Wait(kSettleSeconds);
        return true;
    }
    if (const Engine::Ref<SceneNode> play = content->Find("Footer/Play"); play && Touch(*play)) {
        Wait(kSceneSeconds);
        return true;
    }
    Wait(kPauseSeconds);
    return true;
}

bool Bot::FollowHint() {
    const auto hand = Sight::Hand();
    if (m_HintsFollowed >= kMostHints || !hand) return false;
    const auto isFutile = [&](Vec2 point) { return glm::distance(point, *hand) < kTapSpread; };
    if (std::ranges::any_of(m_FutileHints, isFutile)) return false;
    ++m_HintsFollowed;

    // The hand taps in place, or travels from where a drag begins to where it ends and starts again.
    std::vector<Vec2> seen;
    for (int frame = 0; frame < Session::FramesIn(kHintWatchSeconds); ++frame) {
        if (const auto now = Sight::Hand()) seen.push_back(*now);
        m_Session.Step();
    }
    if (seen.empty()) return true;
    const auto farthestFrom = [&](Vec2 point) {
        return *std::ranges::max_element(seen, {}, [&](Vec2 each) { return glm::distance(each, point); });
    };
    const Vec2 one = farthestFrom(seen.front());
    const Vec2 other = farthestFrom(one);
    if (glm::distance(one, other) < kTapSpread) {
        // A hand that stays after what it pointed at has gone points at nothing that takes a tap.
        const Engine::Ref<Engine::Graphic> hit = Engine::GraphicRaycaster::TopmostAt(seen.back());
        if (!hit || !Engine::FindHandler<Engine::IPointerClickHandler>(hit->Node())) {
            m_FutileHints.push_back(seen.back());
            return false;
        }
        TapAt(seen.back());
        Wait(kSettleSeconds);
        return true;
    }

    // The drag's direction is the one that the hand moves in, leaving out the jump back to its start.
    Vec2 travel{0};
    for (size_t i = 1; i < seen.size(); ++i) {
        const Vec2 step = seen[i] - seen[i - 1];
        if (glm::length(step) < kTapSpread) travel += step;
    }
    const bool forward = glm::dot(other - one, travel) >= 0;
    const Vec2 from = forward ? one : other;
    const Vec2 to = forward ? other : one;
    m_Hand.Drag(from, to, Gestures::kMoveSeconds);
    Wait(kSettleSeconds);
    if (!m_Pace.Has("first merge")) {
        m_Pace.Reach("first merge", Day(), m_Visit, PlaySeconds() - m_BoardShown.value_or(0), m_EnergySpent);
    }
    return true;
}

bool Bot::ActOnBoard() {
    if (Deliver() || ClaimReward()) return true;

    const int energy = Sight::Balance("Energy");
    // Tapping a source with no energy left is how a player comes to the energy offers, once a sitting.
    const Means means{.energy = energy > 0 || !m_AskedForEnergy ? std::max(energy, 1) : 0,
                      .freeSlots = Sight::FreeSlots(),
                      .storeCells = m_StoreCells - m_Stored};
    // Once a day, after the first sitting has been spent on learning the board, a look into the shop for what it
    // gives away.
    if (m_Visit > 1 && m_ShopDay != Day() && Touch(kToShop)) {
        m_ShopDay = Day();
        m_OffersTaken = 0;
        m_ShopScrolls = 0;
        Wait(kSceneSeconds);
        return true;
    }
    if (m_Stored > 0 && means.freeSlots >= kRoomToTakeBack && Touch(kToStoreroom)) {
        Wait(kSceneSeconds);
        return true;
    }
    for (const Move& move : BoardPlanner::Moves(Sight::Board(), Sight::Wishes(), means)) {
        if (std::ranges::count(m_Refused, move) >= kMostRefusals) continue;
        const std::string before = BoardPicture();
        if (!Make(move)) continue;
        // A gesture that the board refuses, such as a merge onto an opened chest, is not tried for ever.
        if (BoardPicture() == before) m_Refused.push_back(move);
        return true;
    }

    if (!m_RoomShort && Sight::Balance("Gold") >= m_RoomPrice && Touch(kToRoom)) {
        m_RoomArrival = SittingSeconds();
        return true;
    }
    return false;
}

bool Bot::ActInRoom() {
    if (EnterNextRoom() || PickLook()) return true;
    Unlocks unlocks;
    if (UnlockBlock(unlocks)) return true;
    if (!unlocks.isAnyOffered && !m_RoomShort && SittingSeconds() - m_RoomArrival < kSceneSeconds * 2) {
        Wait(kPauseSeconds);
        return true;
    }
    m_RoomPrice = unlocks.cheapest;
    if (Touch(kToBoard)) {
        Wait(kSceneSeconds);
        return true;
    }
    return false;
}

bool Bot::EnterNextRoom() {
    if (!Sight::IsShown(kNextRoom)) return false;
    m_Pace.Reach(fmt::format("room {}", m_RoomsDone + 1), Day(), m_Visit, PlaySeconds(), m_EnergySpent);
    if (Touch(kNextRoom)) {
        ++m_RoomsDone;
        m_RoomArrival = SittingSeconds();
        m_RoomPrice = 0;
        Wait(kSceneSeconds * 2);
    } else {
        Wait(kPauseSeconds);
    }
    return true;
}

bool Bot::PickLook() {
    for (int chain = 0; chain < kRoomChains; ++chain) {
        if (!Sight::IsShown(RoomChain(chain, "Picker"))) continue;
        std::vector<int> variants;
        for (int slot = 0; slot < kPickerSlots; ++slot) {
            if (Sight::CanTouch(RoomChain(chain, fmt::format("Picker/Slot{}", slot)))) variants.push_back(slot);
        }
        if (!variants.empty()) {
            // The free first look or the one after it, by turns, and the free one when the other costs too much.
            // The diamonds are kept for the blocks that cost them.
            const size_t looks = std::min(variants.size(), kLooksConsidered);
            const int choice =
                m_RoomShort ? variants.front() : variants[static_cast<size_t>(m_Visit + chain + m_RoomsDone) % looks];
            Touch(RoomChain(chain, fmt::format("Picker/Slot{}", choice)));
            Wait(kPanelSeconds);
        }
        if (Touch(RoomChain(chain, "Picker/Done"))) {
            Wait(kPickerSeconds);
        } else {
            Wait(kPauseSeconds);
        }
        m_RoomArrival = SittingSeconds();
        return true;
    }
    return false;
}

bool Bot::UnlockBlock(Unlocks& unlocks) {
    const Engine::Ref<AssetManagement::RuntimeDatabase> database = AssetManagement::RuntimeDatabase::Instance();
    for (int chain = 0; chain < kRoomChains && !m_RoomShort; ++chain) {
        const Engine::Ref<SceneNode> unlock = Sight::Find(RoomChain(chain, "Unlock"));
        if (!unlock || !Sight::CanTouch(*unlock)) continue;
        unlocks.isAnyOffered = true;
        const Engine::Ref<Engine::Text> cost = unlock->Find("Price/Cost")->GetComponent<Engine::Text>();
        const Engine::Ref<Engine::Image> coin = unlock->Find("Price/Coin")->GetComponent<Engine::Image>();
        const int price = Engine::ParseNumber<int>(cost->GetText()).value_or(0);
        using Utility::PaymentType;
        const auto paidIn = [&](PaymentType type) { return coin->GetSprite() == database->GetPaymentIcon(type); };
        if (paidIn(PaymentType::Gold) && price > Sight::Balance("Gold")) {
            unlocks.cheapest = std::min(unlocks.cheapest, price);
            continue;
        }
        if (paidIn(PaymentType::Diamond) && price > Sight::Balance("Diamond")) continue;
        Touch(*unlock);
        // The room turns to the block, or an ad plays, before the picker comes.
        for (int frame = 0; frame < Session::FramesIn(kPickerPatience); ++frame) {
            if (Sight::IsShown(RoomChain(chain, "Picker")) || Popup::IsShowing()) break;
            m_Session.Step();
        }
        m_RoomArrival = SittingSeconds();
        return true;
    }
    return false;
}

bool Bot::ActInStoreroom() {
    if (const auto storeroom = FindInScene<OrrinTemplateProjects::Inventory::InventoryManager>("Inventory")) {
        m_StoreCells = storeroom->UnlockedSlotCount();
    }
    const Engine::Ref<SceneNode> slots = Sight::Find(kStoreroomSlots);
    for (int cell = 0; slots && cell < slots->ChildCount(); ++cell) {
        SceneNode& node = slots->Child(cell);
        const auto slot = node.GetComponent<BoardManagement::BoardSlot>();
        if (!slot || !slot->HasItem() || !Sight::CanTouch(node)) continue;
        // The first tap selects it, and the second sends it to the board.
        TapAt(MiddleOf(node));
        Wait(kPauseSeconds);
        TapAt(MiddleOf(node));
        Wait(kSettleSeconds);
        m_Stored = std::max(m_Stored - 1, 0);
        return true;
    }
    m_Stored = 0;
    if (Touch(kToBoard)) {
        Wait(kSceneSeconds);
        return true;
    }
    return false;
}

bool Bot::ActInShop() {
    for (const auto& scene : Engine::SceneManager::Get().Scenes()) {
        if (scene->Name() != "Shop" || m_OffersTaken >= kMostOffersAVisit) continue;
        for (const auto& card : scene->Root().GetComponentsInChildren<Shop::ShopItemUI>()) {
            if (IsFreeOffer(card->Node().Find("Buy")) && Touch(*card->Node().Find("Buy"))) {
                ++m_OffersTaken;
                Wait(kSettleSeconds);
                return true;
            }
        }
    }
    // The gifts lie further down the list.
    if (m_OffersTaken < kMostOffersAVisit && m_ShopScrolls < kMostShopScrolls) {
        ++m_ShopScrolls;
        m_Hand.Drag(kShopScrollFrom, kShopScrollTo, Gestures::kMoveSeconds);
        Wait(kSettleSeconds);
        return true;
    }
    if (Touch(kExit) || Touch(kToBoard)) {
        Wait(kSceneSeconds);
        return true;
    }
    return false;
}

bool Bot::IsFreeOffer(const Engine::Ref<SceneNode>& button) {
    const Engine::Ref<SceneNode> label = button ? button->Find("Face/Label") : nullptr;
    const auto text = label ? label->GetComponent<Engine::Text>() : nullptr;
    return text && text->GetText().ends_with(kFreePrice) && Sight::CanTouch(*button);
}

bool Bot::Deliver() {
    const auto touch = [this](const Engine::Ref<SceneNode>& button) { return Touch(*button); };
    if (!std::ranges::any_of(Sight::Deliveries(), touch)) return false;
    Wait(kDeliverySeconds);
    if (!m_Pace.Has("first order"))
        m_Pace.Reach("first order", Day(), m_Visit, PlaySeconds() - m_BoardShown.value_or(0), m_EnergySpent);
    return true;
}

bool Bot::ClaimReward() {
    const Engine::Ref<BoardManagement::BoardRewardManager> inbox =
        FindInScene<BoardManagement::BoardRewardManager>("Board");
    if (!inbox || inbox->RewardItems().empty() || Sight::FreeSlots() == 0 || !Touch(kInbox)) return false;
    Wait(kSettleSeconds);
    return true;
}

std::string Bot::BoardPicture() {
    std::string picture =
        fmt::format("{} {} {};", Sight::Balance("Energy"), Sight::Balance("Gold"), Sight::Balance("Diamond"));
    for (const Piece& piece : Sight::Board()) {
        picture += fmt::format("{}:{}{}{}{};", piece.slot, piece.templateId, piece.locked, piece.active,
                               static_cast<int>(piece.role));
    }
    return picture;
}

bool Bot::Make(const Move& move) {
    // A person looks at the board before each move.
    Wait(kThinkSeconds);
    switch (move.kind) {
        case Move::Kind::Merge: return Drag(move.from, move.to);
        case Move::Kind::Tap: return Use(move.from);
        case Move::Kind::Open: return TakeAction(move.from, BoardManagement::SlotAction::kOpenChest);
        // The lowest levels are thrown away rather than sold.
        case Move::Kind::Store: return Store(move.from);
        case Move::Kind::Sell:
            return TakeAction(move.from, BoardManagement::SlotAction::kSell) ||
                   TakeAction(move.from, BoardManagement::SlotAction::kTrash);
    }
    return false;
}

bool Bot::Touch(std::string_view path) {
    const Engine::Ref<SceneNode> node = Sight::Find(path);
    return node && Touch(*node);
}

bool Bot::Touch(SceneNode& node) {
    if (!Sight::CanTouch(node)) return false;
    TapAt(MiddleOf(node));
    return true;
}

void Bot::TapAt(Vec2 point) {
    m_Hand.Hold(point, Gestures::kTapSeconds);
}

bool Bot::Select(int slot) {
    SceneNode& node = Sight::Slots()[static_cast<size_t>(slot)]->Node();
    if (!Sight::CanTouch(node)) return false;
    const auto selection = FindInScene<BoardManagement::BoardSelectionManager>("Board");
    if (selection && selection->SelectedSlot() == Sight::Slots()[static_cast<size_t>(slot)]) return true;
    TapAt(MiddleOf(node));
    Wait(kPauseSeconds);
    return true;
}

bool Bot::Use(int slot) {
    if (!Select(slot)) return false;
    TapAt(MiddleOf(Sight::Slots()[static_cast<size_t>(slot)]->Node()));
    Wait(kSettleSeconds);
    return true;
}

bool Bot::TakeAction(int slot, int actionId) {
    if (!Select(slot)) return false;
    Wait(kPanelSeconds);
    for (const auto& scene : Engine::SceneManager::Get().Scenes()) {
        if (scene->Name() != "Board") continue;
        for (const auto& button : scene->Root().GetComponentsInChildren<BoardManagement::SlotActionButton>()) {
            if (!button->IsEnabled() || button->CurrentAction().Id != actionId || !Touch(button->Node())) continue;
            Wait(kSettleSeconds);
            return true;
        }
    }
    return false;
}

bool Bot::Store(int slot) {
    SceneNode& node = Sight::Slots()[static_cast<size_t>(slot)]->Node();
    const Engine::Ref<SceneNode> button = Sight::Find(kToStoreroom);
    if (!button || !Sight::CanTouch(node) || !Sight::CanTouch(*button)) return false;
    m_Hand.Press(MiddleOf(node));
    m_Hand.Move(MiddleOf(*button), Gestures::kMoveSeconds);
    Wait(kPauseSeconds);
    m_Hand.Release();
    Wait(kSettleSeconds);
    if (!Sight::Slots()[static_cast<size_t>(slot)]->HasItem()) ++m_Stored;
    return true;
}

bool Bot::Drag(int from, int to) {
    const auto& slots = Sight::Slots();
    SceneNode& start = slots[static_cast<size_t>(from)]->Node();
    if (!Sight::CanTouch(start)) return false;
    m_Hand.Drag(MiddleOf(start), MiddleOf(slots[static_cast<size_t>(to)]->Node()), Gestures::kMoveSeconds);
    Wait(kSettleSeconds);
    if (!m_Pace.Has("first merge") && !slots[static_cast<size_t>(from)]->HasItem()) {
        m_Pace.Reach("first merge", Day(), m_Visit, PlaySeconds() - m_BoardShown.value_or(0), m_EnergySpent);
    }
    return true;
}

int64_t Bot::Achievement() const {
    constexpr int64_t kPerBlock = 1'000'000;
    return Sight::Balance("Experience") + kPerBlock * (Sight::Balance("TotalUnlockedItemCount") + m_RoomsDone * 100);
}

void Bot::NoteProgress() {
    const int64_t now = Achievement();
    m_VisitsWithoutProgress = now == m_LastAchievement ? m_VisitsWithoutProgress + 1 : 0;
    m_LastAchievement = now;
    if (m_VisitsWithoutProgress >= kStuckVisits) {
        throw std::runtime_error(fmt::format("stuck: nothing gained in {} visits", kStuckVisits));
    }
}

void Bot::CheckLog() const {
    if (const auto error = m_Session.Log().FirstError()) {
        throw std::runtime_error(fmt::format("the game logged an error: {}", *error));
    }
}

double Bot::Now() const {
    return static_cast<double>(Engine::DeviceClock::Get().UnixMilliseconds()) / kMillisecondsPerSecond;
}

int Bot::Day() const {
    const double firstMidnight = std::floor(m_FirstLaunch / kSecondsPerDay) * kSecondsPerDay;
    return static_cast<int>(std::floor((Now() - firstMidnight) / kSecondsPerDay));
}

double Bot::SittingSeconds() const {
    return m_SittingStart > 0 ? Now() - m_SittingStart : 0;
}

double Bot::NextVisitTime() const {
    const double firstMidnight = std::floor(m_FirstLaunch / kSecondsPerDay) * kSecondsPerDay;
    // At least an hour away, as a person who has just put the phone down.
    const double earliest = Now() + kSecondsPerHour;
    for (int day = Day();; ++day) {
        for (const double hour : kVisitHours) {
            const double time = firstMidnight + day * kSecondsPerDay + hour * kSecondsPerHour;
            if (time >= earliest) return time;
        }
    }
}

}  // namespace Playtest::Bot
