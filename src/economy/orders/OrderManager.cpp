/*
 * Runs the queue of customer orders from the designed list to the payment. Orders move from the
 * list, a repeated stretch of it or the generator into a cache, and from there into the current
 * queue as places come free. Board events lead to CheckOrdersForCompletion, which matches items to
 * lines and sorts the orders into ready and waiting. A ready order then passes through
 * TryFinishOrder, the flight, Land and OnCardRemoved, which fills the queue again. The queue, the
 * cache and the list index are saved together, as each only makes sense with the others.
 */
#include "economy/orders/OrderManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "board/components/Bubble.h"
#include "board/components/OrderCandidate.h"
#include "board/core/Board.h"
#include "board/graphics/ItemContainerExtensions.h"
#include "economy/orders/OrderGenerator.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"
#include "engine/services/RemoteConfig.h"
#include "events/accessors/Level.h"
#include "events/records/AdEvents.h"
#include "events/saving/SerializationContext.h"
#include "events/settings/GlobalSettings.h"
#include "framework/helpers/Sequences.h"
#include "framework/steps/Conditional.h"
#include "items/database/RuntimeDatabase.h"
#include "items/database/RuntimeDatabaseExtensions.h"
#include "items/instance/ItemManager.h"
#include "shell/analytics/Analytics.h"
#include "shell/developer/ContextMenuManager.h"
#include "shell/startup/GameManager.h"

namespace Orders {
namespace {

using AssetManagement::RuntimeDatabase;
using BoardManagement::ItemContainerExtensions;
using BoardManagement::ItemManager;
using BoardManagement::OrderCandidate;
using BoardManagement::RequestSlotsEvent;
using ContextMenu::ContextMenuItem;
using ContextMenu::ContextMenuManager;
using LevelProgression::Level;
using Orders::Procedural::OrderGenerator;

using OrderList = std::vector<std::shared_ptr<Order>>;

/// The item swells on its way up, and lands smaller than it stood.
constexpr float kFlightSwell = 1.5F;
constexpr float kFlightShrink = 0.5F;
constexpr int kFramesUntilAd = 3;
/// The board's items have their graphics by then.
constexpr int kFramesUntilFirstCheck = 3;

// One item can carry the marks of several orders, so only the given order is taken out, and the
// component goes once no order is left in it.
void RemoveMark(const std::shared_ptr<ItemInstance>& item, const std::shared_ptr<Order>& order) {
    const auto mark = item->GetComponent<OrderCandidate>();
    if (!mark) return;
    mark->orders.erase(order);
    // An item on its way to a card keeps its mark, which keeps it out of every other order.
    if (mark->orders.empty() && !mark->isSent) item->RemoveComponent<OrderCandidate>();
}

bool IsSent(const ItemInstance& item) {
    const auto mark = item.GetComponent<OrderCandidate>();
    return mark && mark->isSent;
}

std::vector<Ref<ItemTemplate>> TemplatesOf(const Order& order) {
    std::vector<Ref<ItemTemplate>> templates;
    for (const auto& line : order.items) templates.push_back(line->itemTemplate);
    return templates;
}

bool IsReady(const Order& order) {
    // A line is ready when it has a candidate list at all, whatever its length; MatchLine leaves
    // the list unset while too few items stand on the board.
    return std::ranges::all_of(order.items, [](const auto& line) { return line->candidateInstances.has_value(); });
}

/// Marks the items that can fill a line of the order, if there are enough of them, and takes the mark off those that
/// no longer count.
void MatchLine(const std::shared_ptr<Order>& order, OrderItem& line,
               const std::vector<std::shared_ptr<ItemInstance>>& items) {
    std::vector<std::shared_ptr<ItemInstance>> suitable;
    for (const auto& item : items) {
        if (OrderManager::IsItemSuitableForOrderItem(*item, line)) suitable.push_back(item);
    }
    // Every suitable item is kept, not just as many as needed: with a count of 2 and three on the
    // board, all three are marked. If only one remains, the line loses its list and that item its
    // mark.
    const bool enough = std::ssize(suitable) >= line.count;
    // Items that no longer count lose this order's mark, even while others still satisfy the line.
    if (line.candidateInstances) {
        for (const auto& previous : *line.candidateInstances) {
            if (!enough || std::ranges::find(suitable, previous) == suitable.end()) RemoveMark(previous, order);
        }
    }
    if (!enough) {
        line.candidateInstances.reset();
        return;
    }
    for (const auto& item : suitable) item->AddComponent<OrderCandidate>()->orders.insert(order);
    // Stored last, since the loop above needs the former list to find the items that have dropped
    // out.
    line.candidateInstances = std::move(suitable);
}

/// Shows the marked items of the orders as ready, or as not ready, unless they are on their way to a card.
void ShowMarks(const OrderList& orders, bool completed) {
    for (const auto& order : orders) {
        for (const auto& line : order->items) {
            if (!line->candidateInstances) continue;
            for (const auto& item : *line->candidateInstances) {
                const auto mark = item->GetComponent<OrderCandidate>();
                if (mark && !mark->isSent) mark->SetCompleted(completed);
            }
        }
    }
}

}  // namespace

void OrderManager::Describe(TypeInfo<OrderManager>& type) {
    type.Field("m_NewOrderContainer", &OrderManager::m_NewOrderContainer);
    type.Field("m_OldOrderContainer", &OrderManager::m_OldOrderContainer);
    type.Field("m_UseCachedData", &OrderManager::m_UseCachedData);
    type.Field("DebugOptionsEventOrders", &OrderManager::m_DebugOptionsEventOrders);
}

void OrderManager::OnCreate() {
    // When the set-up is refused, nothing below runs, so this object neither loads a list nor
    // becomes the current queue.
    if (!SetupInstance(false)) return;
    // Comes before the queue is made current: without a designed list this throws, and nobody is
    // handed a queue that cannot work.
    LoadDesignedList();
    IOrderQueue::SetCurrent(this);
    if (m_DebugOptionsEventOrders) {
        m_DebugOptionsEventOrders->AddListener(Bind<&OrderManager::OnDebugOptionsRequested>(this));
    }
    // The listeners for merges, spawns and the rest are added only when this event comes, so no
    // match is tried before the board is there.
    GEM::AddListener(Bind<&OrderManager::OnBoardInitialized>(this), Priority::VeryLow, Channel::kBoard);
}

void OrderManager::OnStart() {
    const auto request = RequestSlotsEvent::Get().SendGlobal(Channel::kBoard);
    // The request may go unanswered, in which case the slots come with the board's own start
    // event.
    if (request->slots) m_Slots = *request->slots;
}

void OrderManager::OnDestroy() {
    // Another queue may have taken over meanwhile, and it must not be unset by this one going.
    if (IOrderQueue::Current() == this) IOrderQueue::SetCurrent(nullptr);
    if (m_DebugOptionsEventOrders) {
        m_DebugOptionsEventOrders->RemoveListener(Bind<&OrderManager::OnDebugOptionsRequested>(this));
    }
}

void OrderManager::DebugChangeCheckpointOrder(Ref<ItemTemplate> itemTemplate) {
    const auto checkpoint = GetCheckPointOrder();
    if (!checkpoint || checkpoint->items.empty() || !checkpoint->items.front()) return;
    // Marks on items of the former kind are left for the check below: they no longer suit the
    // line, so MatchLine takes them off.
    checkpoint->items.front()->itemTemplate = itemTemplate;
    if (m_Cards) m_Cards->UpdateCard(checkpoint);
    TryCreateNewOrders(nullptr);
    // A full queue takes nothing in and so neither checks nor stores, and the changed line must count at once.
    CheckOrdersForCompletion();
    SerializeAll();
}

void OrderManager::OnDebugOptionsRequested(const std::any& /*args*/) {
    std::vector<ContextMenuItem> items;
    for (const Ref<ItemTemplate> itemTemplate : RuntimeDatabase::Instance()->GetItemTemplates()) {
        items.push_back(
            {itemTemplate->visibleName, {this, [this, itemTemplate] { DebugChangeCheckpointOrder(itemTemplate); }}});
    }
    ContextMenuManager::Instance()->Show(items);
}

void OrderManager::LoadDesignedList() {
    // Without a game manager the player counts as an old one and gets the old list.
    const bool isNewUser = Core::GameManager::HasInstance() && Core::GameManager::Instance()->IsNewUser();
    m_OrderContainer = isNewUser ? m_NewOrderContainer : m_OldOrderContainer;
    if (!m_OrderContainer) throw std::runtime_error("The order queue has no designed order list");

    SerializationContext& save = SerializationContext::Default();
    // Cleans first, so that the stored list holds valid orders only. Used both when nothing is
    // stored yet and when the stored list turns out unreadable.
    const auto storeAssetList = [this, &save] {
        m_OrderContainer->CleanOrders();
        save.SetString(kAllOrdersKey, JsonSerialization::Serialize(m_OrderContainer->orders));
        save.Push();
    };
    if (!save.Contains(kAllOrdersKey)) {
        // The list is stored even when cached data is not in use; later starts then leave that
        // record alone and work from the asset.
        storeAssetList();
    } else if (m_UseCachedData) {
        try {
            // The read fails as a whole if one order does, and the assignment then never happens,
            // so the asset's own orders are still there to be stored in the handler.
            m_OrderContainer->orders = JsonSerialization::Deserialize<OrderList>(save.GetString(kAllOrdersKey, "[]"));
            m_OrderContainer->CleanOrders();
        } catch (const std::exception& error) {
            Log::Exception("The stored designed orders could not be read", error);
            storeAssetList();
        }
    }

    // Needed here for the case in which neither branch above cleaned the list, and before the
    // marks are looked up, since those are kept as positions.
    m_OrderContainer->CleanOrders();
    const OrderList& orders = m_OrderContainer->orders;
    // The stretch runs from the last start mark to the first end mark from there on: with starts
    // at 2 and 5 and ends at 3 and 8, orders 5 to 8 repeat. Without a start mark, or without an
    // end after it, nothing repeats.
    m_LoopStart = Helpers::LastIndexOf(orders, [](const auto& order) { return order->loopStart; });
    m_LoopEnd = Helpers::FirstIndexOf(
        orders, [](const auto& order) { return order->loopEnd; }, m_LoopStart);
    m_Looping = m_LoopStart >= 0 && m_LoopEnd >= m_LoopStart;
}

void OrderManager::OnBoardInitialized(BoardInitializedEvent& evt) {
    // A second board start of the same run would double every listener.
    if (m_Started) return;
    m_Started = true;
    if (m_Slots.empty()) m_Slots = evt.slots;
    GEM::AddListener(Bind<&OrderManager::OnMerge>(this), Priority::Low, Channel::kGame);
    GEM::AddListener(Bind<&OrderManager::OnSourceSpawn>(this), Priority::Low, Channel::kGame);
    GEM::AddListener(Bind<&OrderManager::OnDestroyInstance>(this), Priority::Low, Channel::kBoard);
    GEM::AddListener(Bind<&OrderManager::OnCreateInstance>(this), Priority::Low, Channel::kBoard);
    GEM::AddListener(Bind<&OrderManager::OnLevelUp>(this), Priority::Low, Channel::kGame);
    TryDeserializeAll();
}

void OrderManager::TryDeserializeAll() {
    // The index is that of the order taken last, so -1 means that none has been taken and the next
    // is at 0.
    m_OrderIndex = SerializationContext::Default().GetInt(kOrderIndexKey, -1);
    m_CurrentOrders = ReadOrders(kCurrentOrdersKey);
    m_CachedOrders = ReadOrders(kCachedOrdersKey);
    // Orders read from the save do not pass through EnterQueue, so their cards are made here,
    // before new orders add theirs behind them.
    if (m_Cards) {
        for (const auto& order : m_CurrentOrders) m_Cards->CreateCard(order);
    }
    TryCreateNewOrders(nullptr);
    // The call above returns early when the stored queue is already full, so this later check is
    // what finds the ready orders in that case.
    Conditional::WaitFrames(kFramesUntilFirstCheck).Do(Bind<&OrderManager::CheckOrdersForCompletion>(this));
}

OrderList OrderManager::ReadOrders(std::string_view key) {
    OrderList orders;
    JsonValue stored;
    try {
        stored = JsonValue::Parse(SerializationContext::Default().GetString(key, "[]"));
        // A record that is no list at all gives an empty result, whereas a bad entry inside a list
        // costs only that entry.
        if (!stored.IsArray()) throw JsonError("The orders are not a list");
    } catch (const JsonError& error) {
        Log::Exception(fmt::format("The stored orders of '{}' could not be read", key), error);
        return orders;
    }
    // One order that cannot be read is lost, and no more; the queue fills up again.
    for (const JsonValue& record : stored.Items()) {
        try {
            auto order = std::make_shared<Order>();
            JsonSerialization::Read(record, *order);
            if (!order->IsValid()) throw JsonError("The order asks for nothing that can be made");
            orders.push_back(std::move(order));
        } catch (const std::exception& error) {
            Log::Exception(fmt::format("A stored order of '{}' could not be read, and is dropped", key), error);
        }
    }
    return orders;
}

void OrderManager::SerializeAll() const {
    // An order on its way to its card is stored as it stood until its items have left the board.
    OrderList current = m_DeliveringOrders;
    current.insert(current.end(), m_CurrentOrders.begin(), m_CurrentOrders.end());
    SerializationContext& save = SerializationContext::Default();
    save.SetString(kCurrentOrdersKey, JsonSerialization::Serialize(current));
    save.SetString(kCachedOrdersKey, JsonSerialization::Serialize(m_CachedOrders));
    // All three values are set before the one push, because GetNextOrders works out its position
    // from the index and the size of the cache.
    save.SetInt(kOrderIndexKey, m_OrderIndex);
    save.Push();
}

void OrderManager::OnMerge(MergeEvent& /*evt*/) {
    CheckAndRefill();
}

void OrderManager::OnSourceSpawn(SourceSpawnEvent& /*evt*/) {
    CheckAndRefill();
}

void OrderManager::OnDestroyInstance(DestroyInstanceEvent& /*evt*/) {
    // Only matches again: unlike the other events here, this one draws no new orders.
    CheckOrdersForCompletion();
}

void OrderManager::OnCreateInstance(CreateInstanceEvent& /*evt*/) {
    CheckAndRefill();
}

void OrderManager::OnLevelUp(LevelUpEvent& /*evt*/) {
    CheckAndRefill();
}

void OrderManager::CheckAndRefill() {
    // Must run on its own, as TryCreateNewOrders returns without a check when the queue has no
    // free place.
    CheckOrdersForCompletion();
    TryCreateNewOrders(nullptr);
}

std::shared_ptr<Order> OrderManager::GetCheckPointOrder() const {
    const auto found = std::ranges::find_if(m_CurrentOrders, [](const auto& order) { return order->checkpoint; });
    return found == m_CurrentOrders.end() ? nullptr : *found;
}

OrderList OrderManager::GetNextOrders(int amount) const {
    OrderList next;
    // The cache holds the designed orders taken last, so the first of it comes next.
    const int64_t first = int64_t{m_OrderIndex} - std::ssize(m_CachedOrders) + 1;
    const int64_t count = m_OrderContainer->Count();
    // A start below 0 is raised to 0 without moving the end, and positions past the list give
    // nothing, so the result can be shorter than asked.
    for (int64_t position = std::max<int64_t>(first, 0); position < first + amount && position < count; ++position) {
        next.push_back(m_OrderContainer->orders[static_cast<size_t>(position)]);
    }
    return next;
}

std::vector<Ref<ItemTemplate>> OrderManager::CheckPointOrderItems() const {
    const auto checkpoint = GetCheckPointOrder();
    return checkpoint ? TemplatesOf(*checkpoint) : std::vector<Ref<ItemTemplate>>{};
}

std::vector<std::vector<Ref<ItemTemplate>>> OrderManager::NextOrdersItems(int amount) const {
    std::vector<std::vector<Ref<ItemTemplate>>> items;
    for (const auto& order : GetNextOrders(amount)) items.push_back(TemplatesOf(*order));
    return items;
}

bool OrderManager::TakeDesigned(const std::shared_ptr<Order>& order, int& budget, int& skips) {
    // An order that cannot be used costs no budget but counts as a skip, and false tells the
    // caller to stop once the limit is reached. The caller has already moved the index on, so a
    // skipped order is not tried again.
    if (!order || !order->IsValid()) return ++skips < kMostSkips;
    m_CachedOrders.push_back(order);
    --budget;
    return true;
}

// Tops up the cache from three places in turn: the rest of the designed list, its repeated stretch
// if it has one, or else the generator. They share one budget, so a batch that starts near the end
// of the list carries on in the next place.
void OrderManager::CacheOrdersIfRequired(int numNewOrders) {
    const int level = Level::Current();
    const auto allowed =
        std::ranges::count_if(m_CachedOrders, [level](const auto& order) { return order->levelPrerequisite <= level; });
    // Only orders that the player's level allows are counted. With three places free and four
    // orders cached, of which two are allowed, more are fetched.
    if (allowed >= numNewOrders) return;

    const int count = m_OrderContainer->Count();
    const OrderList& designed = m_OrderContainer->orders;
    int budget = kDesignedBatch;
    int skips = 0;
    while (budget > 0 && m_OrderIndex + 1 < count) {
        // Moved on before the order is looked at, so the index also covers the orders that are
        // skipped.
        ++m_OrderIndex;
        if (!TakeDesigned(designed[static_cast<size_t>(m_OrderIndex)], budget, skips)) break;
    }

    if (m_Looping) {
        // The repeat begins only after the last designed order; if the batch ended before that,
        // the next call goes on with the list.
        if (m_OrderIndex + 1 < count) return;
        skips = 0;
        const int length = m_LoopEnd - m_LoopStart + 1;
        while (budget > 0) {
            ++m_OrderIndex;
            // The index keeps growing past the list and is folded back into the stretch. With 10
            // orders and a stretch from 6 to 9, index 10 gives order 6, index 13 gives order 9 and
            // index 14 gives order 6 again.
            const int position = m_LoopStart + static_cast<int>(static_cast<unsigned>(m_OrderIndex - count) %
                                                                static_cast<unsigned>(length));
            // A copy, or an order of a short stretch would stand in the queue twice as one and the same.
            const auto& repeated = designed[static_cast<size_t>(position)];
            // A missing order is passed on as null to be counted as a skip, which ends the loop
            // even if nothing in the stretch can be used.
            if (!TakeDesigned(repeated ? repeated->Copy() : nullptr, budget, skips)) break;
        }
        return;
    }
    // A batch filled from the designed list needs no generated orders.
    if (budget == 0) return;

    // Both the queue and the cache are avoided, or a generated order could ask for a kind that is
    // already wanted.
    OrderList avoid = m_CurrentOrders;
    avoid.insert(avoid.end(), m_CachedOrders.begin(), m_CachedOrders.end());
    const GlobalSettings& settings = GlobalSettings::Get();
    // The target moves with the index: a base of 10 and an exponent of 0.5 give 20 at index 100.
    // At index -1 a fractional exponent gives NaN, for which the generator keeps the kinds in
    // order of first appearance.
    const float target = settings.OrderGeneratorBaseEnergy +
                         std::pow(static_cast<float>(m_OrderIndex), settings.OrderGeneratorIndexExponent);
    int added = 0;
    for (auto& order : OrderGenerator::Generate(m_Slots, avoid, settings.OrderGeneratorBatchSize, target)) {
        if (!order->IsValid()) continue;
        m_CachedOrders.push_back(std::move(order));
        ++added;
    }
    // Generated orders count in the index as designed ones do, so the next batch gets a new target
    // and the index still stands for the last order in the cache.
    m_OrderIndex += added;
}

// Fills the free places of the queue from the cache. `lastOrder` is the order just delivered, or
// null when something else caused the call; only a delivered checkpoint brings a bonus.
void OrderManager::TryCreateNewOrders(const std::shared_ptr<Order>& lastOrder) {
    if (lastOrder && lastOrder->checkpoint) AddBonusOrder(*lastOrder);

    // Counted after the bonus order has entered, so the bonus takes one of the places. It goes in
    // even when the queue is full, and the difference can then be negative.
    const int numNewOrders = GlobalSettings::Get().MaxOrderQueue - static_cast<int>(m_CurrentOrders.size());
    if (numNewOrders <= 0) return;
    CacheOrdersIfRequired(numNewOrders);

    const int level = Level::Current();
    for (int i = 0; i < numNewOrders; ++i) {
        // Asked again on each turn, because the order that has just entered may itself be a
        // checkpoint and must then be the last one in.
        if (GetCheckPointOrder() || m_CachedOrders.empty()) break;
        // The head holds back every later order.
        if (level < m_CachedOrders.front()->levelPrerequisite) break;
        EnterQueue(Helpers::GetAndRemoveAt(m_CachedOrders, 0));
    }

    CheckOrdersForCompletion();
    SerializeAll();
}

void OrderManager::EnterQueue(const std::shared_ptr<Order>& order) {
    // The order starts unmatched, so only a check against the present board can make it ready.
    for (const auto& line : order->items) line->candidateInstances.reset();
    m_CurrentOrders.push_back(order);
    if (m_Cards) m_Cards->CreateCard(order);
}

// Asks for one item of the kind that is most common on the board among those at the top of their
// chain. It takes the checkpoint's gold as its pay, but not its reward item. It goes straight into
// the queue, past the cache, the index and the size limit.
void OrderManager::AddBonusOrder(const Order& checkpoint) {
    // By template of the database, in order of first appearance on the board.
    std::vector<std::pair<Ref<ItemTemplate>, int>> groups;
    for (const auto& item : BoardItems()) {
        if (item->Level() != item->ChainMaxLevel() || !item->IsNotLockedAndNotHidden() || !item->IsOrderable()) {
            continue;
        }
        // Grouped by the database's template, so that items of one kind are counted together even
        // if they hold different template objects.
        const Ref<ItemTemplate> original = AssetManagement::Original(item->Template());
        const auto group = std::ranges::find(groups, original, &std::pair<Ref<ItemTemplate>, int>::first);
        if (group == groups.end()) {
            groups.emplace_back(original, 1);
        } else {
            ++group->second;
        }
    }
    const auto largest = std::ranges::max_element(groups, [](const auto& a, const auto& b) {
        return a.second < b.second;  // The first of equal ones stays.
    });
    // A kind must stand on the board at least twice: with three of one and two of another the
    // first is asked for, while with one of each there is no bonus.
    if (largest == groups.end() || largest->second < 2) return;

    auto line = std::make_shared<OrderItem>();
    line->itemTemplate = largest->first;
    line->m_TemplateId = largest->first->id;
    auto bonus = std::make_shared<Order>();
    bonus->rewardGold = checkpoint.rewardGold;
    bonus->items.push_back(std::move(line));
    EnterQueue(bonus);
}

std::vector<std::shared_ptr<ItemInstance>> OrderManager::BoardItems() const {
    std::vector<std::shared_ptr<ItemInstance>> items;
    for (const Ref<BoardSlot>& slot : m_Slots) {
        // Slots can be null or empty and both are passed over. The slot order is kept, and it
        // later decides which of several candidates are sent.
        if (auto item = slot ? slot->GetItem() : nullptr) items.push_back(std::move(item));
    }
    return items;
}

bool OrderManager::IsItemSuitableForOrderItem(const ItemInstance& item, const OrderItem& orderItem) {
    const Ref<ItemTemplate> wanted = orderItem.itemTemplate;
    const Ref<ItemTemplate> own = item.Template();
    // Kinds are compared by id and not by object. An item already on its way to a card suits no
    // line, which keeps it from being promised twice.
    return wanted && own && own->id == wanted->id && item.IsNotLockedAndNotHidden() &&
           !item.HasComponent<BoardManagement::Bubble>() && !IsSent(item);
}

// Matches every current order against the whole board anew. Orders do not reserve items: if two
// orders want the same kind and one such item is there, both are ready, and delivering one makes
// the other wait again at the next check.
void OrderManager::CheckOrdersForCompletion() {
    const auto items = BoardItems();
    for (const auto& order : m_CurrentOrders) {
        for (const auto& line : order->items) MatchLine(order, *line, items);
    }

    // Read before the list is rebuilt. Only the number is compared, so if one order becomes ready
    // as another stops being so, the cards are not told of a change.
    const size_t readyBefore = m_CompletedOrders.size();
    m_CompletedOrders.clear();
    OrderList waiting;
    for (const auto& order : m_CurrentOrders) (IsReady(*order) ? m_CompletedOrders : waiting).push_back(order);

    // The ready ones last, so that an item that both kinds of order count shows ready.
    ShowMarks(waiting, false);
    ShowMarks(m_CompletedOrders, true);
    if (m_Cards) m_Cards->ArrangeCards(m_CompletedOrders, waiting, m_CompletedOrders.size() != readyBefore);
}

// Starts the delivery of a ready order: it leaves the queue and its items set off, while payment
// and removal wait for Land. The order must be in the ready list of the last check; any other call
// throws before anything has changed.
void OrderManager::TryFinishOrder(const std::shared_ptr<Order>& order) {
    if (std::ranges::find(m_CompletedOrders, order) == m_CompletedOrders.end()) {
        throw std::logic_error("Cannot finish a non-completed order");
    }
    // Taken out at once, so that a second press before the next check delivers nothing.
    std::erase(m_CompletedOrders, order);
    std::erase(m_CurrentOrders, order);
    // From here until Land the order is in this list only, which is how SerializeAll still finds
    // it.
    m_DeliveringOrders.push_back(order);
    // Before the check below arranges the others, so that the card stays where the player pressed it.
    if (m_Cards) m_Cards->FreezeCard(order);

    OrderFinishedEvent::Get(order).SendGlobal();
    Kestrune::Analytics::Event("order_completed", Level::Current());

    std::vector<std::shared_ptr<ItemInstance>> sent;
    for (size_t i = 0; i < order->items.size(); ++i) {
        const auto& line = order->items[i];
        const Ref<Transform> target = m_Cards ? m_Cards->DeliveryTarget(order, static_cast<int>(i)) : nullptr;
        // Every line has its list here, because an order enters the ready list only when IsReady
        // has seen one on each line.
        const auto& candidates = *line->candidateInstances;
        size_t flown = 0;
        // The first candidates in slot order are sent, as many as the line asks for.
        for (const auto& item : Helpers::TakeSafe(candidates, line->count)) {
            FlyToCard(item, target ? target : Ref<Transform>(GetTransform()));
            sent.push_back(item);
            ++flown;
        }
        // The surplus stays on the board and must lose this order's mark: with a count of 2 and
        // three candidates, the third is set free here. No later check would do it, since the
        // order has left the queue.
        for (size_t k = flown; k < candidates.size(); ++k) RemoveMark(candidates[k], order);
    }
    // The callback holds the order and its items by shared pointer, so they last through the
    // flight even though the queue has let go of the order.
    Conditional::Wait(kDeliverySeconds).Do({this, [this, order, sent] { Land(order, sent); }});

    // The items on their way count for no other order from now on.
    CheckOrdersForCompletion();
}

void OrderManager::FlyToCard(const std::shared_ptr<ItemInstance>& item, Ref<Transform> target) {
    // The ready look is taken off before the item counts as sent, because ShowMarks no longer
    // touches it afterwards.
    if (const auto mark = item->GetComponent<OrderCandidate>()) {
        mark->SetCompleted(false);
        mark->isSent = true;
    }
    if (const Ref<BoardSlot> slot = item->GetSlot()) {
        // The slot stays locked for the whole flight, and Land unlocks it once the item is gone.
        slot->SetLocked(true);
        // The info panel would go on offering to sell or trash it, and the order would pay for it all the same.
        const auto check = BoardManagement::CheckSelectedEvent::Get(slot);
        // The event serves as a question: the flag is cleared first, so that finding it set after
        // sending means that a listener reported this slot as selected.
        check->isSelected = false;
        if (check.SendGlobal(Channel::kBoard)->isSelected) {
            BoardManagement::SelectSlotEvent::Get(nullptr, false).SendGlobal(Channel::kBoard);
        }
    }
    const auto container = BoardManagement::Helpers::BoardItemExtensions::ContentContainer(item);
    // An item without a container just does not fly; it is still among the sent ones and is taken
    // off the board in Land.
    if (!container) return;
    ItemContainerExtensions::AnimatePosition(*container, target, kDeliverySeconds).SetEase(Ease::InOutQuad);
    // The two factors combine, so that it lands at three quarters of its size.
    ItemContainerExtensions::AnimateScaleBlendable(*container, Vec3(kFlightSwell), kDeliverySeconds / 2,
                                                   BoardManagement::AnimationKillMode::None)
        .SetEase(Ease::OutQuad)
        .OnComplete({Owner::None(), [shrinking = std::weak_ptr(container)] {
                         // The second half of the flight starts only if the container still
                         // exists. The weak pointer lets it go when its item does, instead of
                         // keeping it alive for the animation.
                         const auto flying = shrinking.lock();
                         if (!flying) return;
                         ItemContainerExtensions::AnimateScaleBlendable(*flying, Vec3(kFlightShrink),
                                                                        kDeliverySeconds / 2,
                                                                        BoardManagement::AnimationKillMode::None)
                             .SetEase(Ease::InQuad);
                     }});
}

void OrderManager::Land(const std::shared_ptr<Order>& order, const std::vector<std::shared_ptr<ItemInstance>>& sent) {
    // The items leave the board, the order leaves the stored queue and the payment is made in one frame, which is
    // saved whole or not at all: a game killed during the flight still has the order and its items, and no payment.
    for (const auto& item : sent) {
        // The slot is fetched before the item is destroyed, as it has to be unlocked afterwards.
        const Ref<BoardSlot> slot = item->GetSlot();
        // Something else may have destroyed the item during the flight; the order is still paid,
        // and the slot, if the item has one, is still unlocked.
        if (!item->IsDestroyed()) ItemManager::DestroyItem(item);
        if (slot) slot->SetLocked(false);
    }
    // Has to happen before SerializeAll below, which would otherwise store the delivered order
    // again next to its payment.
    std::erase(m_DeliveringOrders, order);
    if (order->rewardGold > 0) {
        ResourceManagement::EarnResourceEvent::Get(ResourceType::Gold, order->rewardGold).SendGlobal();
    }
    // Repeated orders share their reward record, and the inbox keeps what it is given: each delivery pays its own.
    if (order->HasRewardItem()) {
        BoardManagement::EarnItemRewardEvent::Get(JsonSerialization::Instantiate(*order->rewardItem)).SendGlobal();
    }
    SerializeAll();

    // Off unless the remote value is above 0. The requests wait some frames and have no owner, so
    // they do not depend on this queue.
    if (Engine::RemoteConfig::Get().GetInt("show_interstitial_order", 0) > 0) {
        for (size_t i = 0; i < sent.size(); ++i) {
            Conditional::WaitFrames(kFramesUntilAd)
                .Do({Owner::None(), [] { Advertisement::RequestInterstitialAdEvent::Get(false).SendGlobal(); }});
        }
    }
    if (m_Cards) {
        m_Cards->RemoveCard(order, {this, [this, order] { OnCardRemoved(order); }});
    } else {
        // Without cards there is nothing to wait for, so the queue is filled again at once.
        OnCardRemoved(order);
    }
}

void OrderManager::OnCardRemoved(const std::shared_ptr<Order>& order) {
    // The delivered order is handed on so that a checkpoint can bring its bonus.
    TryCreateNewOrders(order);
    // Repeated here because the call above returns early when no place is free, and a bonus order
    // that filled the last one would otherwise be neither matched nor saved.
    CheckOrdersForCompletion();
    SerializeAll();
}

}  // namespace Orders
