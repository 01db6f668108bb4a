#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "board/BoardTest.h"
#include "economy/EconomyTypes.h"
#include "economy/orders/Order.h"

namespace Orders {

/// A board test that knows the economy too, with two chains: "Tea" of four levels and "Cake" of three.
class OrdersTest : public BoardManagement::BoardTest {
protected:
    OrdersTest() : BoardTest([](TypeRegistry& types) { ResourceManagement::RegisterEconomyTypes(types); }) {
        WriteContent("data/Items/Tea.yaml", BoardManagement::ChainYaml("Tea", 1, 4));
        WriteContent("data/Items/Cake.yaml", BoardManagement::ChainYaml("Cake", 2, 3));
    }

    /// An order for one of each name: MakeOrder({"Tea2", "Cake1"}).
    static std::shared_ptr<Order> MakeOrder(const std::vector<std::string_view>& names, int gold = 0) {
        auto order = std::make_shared<Order>();
        for (const std::string_view name : names) {
            auto line = std::make_shared<OrderItem>();
            line->itemTemplate = Template(name);
            order->items.push_back(std::move(line));
        }
        order->rewardGold = gold;
        return order;
    }
};

}  // namespace Orders
