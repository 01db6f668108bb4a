/*
 * Compares three ways to deliver a MoveEvent to the same eight listeners: the global event bus, a
 * libsigc++ signal and a plain loop over std::functions. Since the handler is the same in all
 * three, the differences between the times come from delivery. Each way is wrapped as a batch of
 * sends; the bus's batch runs once to prove that records arrive, is then counted for allocations,
 * and only after that are the three timed.
 */
#include <functional>
#include <stdexcept>
#include <vector>

#include <sigc++/sigc++.h>

#include "Measure.h"
#include "Report.h"
#include "Sections.h"
#include "Stage.h"
#include "events/records/DragEvents.h"

namespace Bench {
namespace {

using namespace BoardManagement;

// The report's labels spell this number out, so they have to change with it.
constexpr int kListeners = 8;
/// Sends in one measured call, so that the call's own cost does not count.
constexpr int kBatch = 1000;

class Listener : public SceneBehaviour, public sigc::trackable {
public:
    /// Not inlined, as a real handler is not.
    [[gnu::noinline]] void Hear(MoveEvent& /*evt*/) { ++m_Calls; }
    int64_t Calls() const { return m_Calls; }

private:
    int64_t m_Calls = 0;
};

template <class Send>
std::function<void()> BatchOf(Send send) {
    return [send] {
        for (int i = 0; i < kBatch; ++i) send();
    };
}

double NanosecondsEach(const std::function<void()>& batch) {
    constexpr double kNanosecondsPerMillisecond = 1e6;
    // The measured time is that of a whole batch: 0.05 ms becomes 0.05 * 1e6 / 1000 = 50 ns a
    // send.
    return CpuMilliseconds(batch) * kNanosecondsPerMillisecond / kBatch;
}

}  // namespace

void MeasureEvents(Report& report) {
    const Stage stage("till");
    sigc::signal<void(MoveEvent&)> signal;
    std::vector<std::function<void(MoveEvent&)>> functions;
    Ref<Listener> last;
    for (int i = 0; i < kListeners; ++i) {
        auto& listener = SceneNode::Create("Listener").AddComponent<Listener>();
        GEM::AddListener(Bind<&Listener::Hear>(&listener), Priority::Normal, Channel::kBoard);
        signal.connect(sigc::mem_fun(listener, &Listener::Hear));
        // The capture refers to the component itself, not to the loop's variable, so it stays
        // valid after this pass for as long as the component lives.
        functions.emplace_back([&listener](MoveEvent& evt) { listener.Hear(evt); });
        last = listener;
    }

    MoveEvent plain;
    const auto onBus = BatchOf([] { MoveEvent::Get(nullptr, nullptr).SendGlobal(Channel::kBoard); });
    const auto bySignal = BatchOf([&] { signal.emit(plain); });
    const auto byLoop = BatchOf([&] {
        for (const auto& function : functions) function(plain);
    });

    onBus();
    // This has to come before the signal and the loop run, because they raise the same counter.
    if (last->Calls() != kBatch) throw std::logic_error("The records did not arrive");
    report.AtMost("Take, send to 8 listeners, return: allocations", Allocations(onBus), 0);

    const double bus = NanosecondsEach(onBus);
    report.Under("The same, against a libsigc++ signal to 8 slots", bus, NanosecondsEach(bySignal), "ns");
    const double floor = NanosecondsEach(byLoop);
    report.Note("The floor: a loop over 8 std::functions", floor, "ns");
    report.AtMost("The bus, against twice the floor", bus, 2 * floor, "ns");
}

}  // namespace Bench
