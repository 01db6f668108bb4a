#include <chrono>
#include <functional>
#include <thread>

#include "engine/graphics/Letterbox.h"
#include "support/EngineTest.h"
#include "support/VirtualDesktop.h"

namespace Testing {
namespace {

using namespace Engine;

/// The real program, showing the gallery in a window that is wider than the screen and so has bars at its sides.
/// A run without a window tells where each node is.
class WindowTest : public EngineTest {
protected:
    static constexpr Vec2 kDesktop{800, 800};
    static constexpr Vec2 kWindow{500, 640};
    static constexpr Color kCream{1, 0.96F, 0.88F, 1};
    static constexpr Color kYellow{1, 0.9F, 0.45F, 1};
    static constexpr Color kLilac{0.78F, 0.62F, 0.87F, 1};

    void SetUp() override {
        m_Options.contentFolder = SourceFolder() / "tests/fixtures/gallery";
        Relaunch();
        SceneManager::Get().LoadScene(0);
        Step();

        m_Game.emplace(
            m_Desktop.Command({kNoLeakCheck, Program("demitasse"), "--content", m_Options.contentFolder, "--data-dir",
                               "saves", "--window", fmt::format("{:g}x{:g}", kWindow.x, kWindow.y)}));
        ASSERT_TRUE(Shows("Page/Controls/Echo", kCream)) << m_Game->Output();
        m_Desktop.Do("search --name Demitasse windowfocus --sync");
    }

    /// The point of the desktop at these fractions of a node's rectangle.
    static glm::ivec2 PointOn(std::string_view path, Vec2 fraction) {
        const Vec2 onScreen = Node(path).GetTransform().WorldBounds().PointAt(fraction) / Screen::Size();
        const Vec2 inWindow = Letterbox(kWindow, Screen::Size()).PointAt({onScreen.x, 1 - onScreen.y});
        return (kDesktop - kWindow) / 2.0F + inWindow;
    }

    static std::string MoveTo(std::string_view path, Vec2 fraction = Vec2(0.5F)) {
        const glm::ivec2 point = PointOn(path, fraction);
        return fmt::format("mousemove {} {} ", point.x, point.y);
    }

    /// Whether any pixel of a node, from a fraction of its width onwards, is now close to a colour.
    bool HasColor(std::string_view path, const Color& color, float from) const {
        constexpr float kTolerance = 0.06F;
        const Bitmap pixels = m_Desktop.Pixels();
        const glm::ivec2 min = PointOn(path, {from, 1});
        const glm::ivec2 max = PointOn(path, {1, 0});
        for (int y = min.y; y < max.y; ++y) {
            for (int x = min.x; x < max.x; ++x) {
                const Color seen = pixels.At(x, y);
                if (glm::length(Vec3(seen.r - color.r, seen.g - color.g, seen.b - color.b)) < kTolerance) return true;
            }
        }
        return false;
    }

    /// These two wait for it.
    bool Shows(std::string_view path, const Color& color, float from = 0) {
        return Eventually([&] { return !m_Game->IsRunning() || HasColor(path, color, from); }) && m_Game->IsRunning();
    }
    bool Lacks(std::string_view path, const Color& color, float from = 0) const {
        return Eventually([&] { return !HasColor(path, color, from); });
    }

    /// The processor time that `cpuSeconds` counts over two seconds of real time, as a share of them.
    static double ShareOfRealTime(const std::function<double()>& cpuSeconds) {
        using Seconds = std::chrono::duration<double>;
        constexpr Seconds kStretch(2);
        const double before = cpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(kStretch);
        const double used = cpuSeconds() - before;
        return used / Seconds(std::chrono::steady_clock::now() - start).count();
    }

    VirtualDesktop m_Desktop{ToInt(kDesktop.x), ToInt(kDesktop.y)};
    std::optional<Process> m_Game;
};

TEST_F(WindowTest, TakesAClickADragTypedTextAndTheWheel) {
    m_Desktop.Do(MoveTo("Page/Controls/Toggle") + "click 1");
    ASSERT_TRUE(Lacks("Page/Header/Purse", kCream));

    // Fills the bar, by a drag that goes on beyond the window's edge.
    constexpr float kBarEnd = 0.85F;
    ASSERT_FALSE(HasColor("Page/Pictures/Bar", kLilac, kBarEnd));
    m_Desktop.Do(MoveTo("Page/Controls/Slider/Travel/Knob") + "mousedown 1 mousemove 790 400 mouseup 1");
    ASSERT_TRUE(Shows("Page/Pictures/Bar", kLilac, kBarEnd));

    ASSERT_FALSE(HasColor("Page/Controls/Echo", kYellow, 0));
    m_Desktop.Do(MoveTo("Page/Controls/Name") + "click 1 type Ada");
    m_Desktop.Do("key Return");
    ASSERT_TRUE(Shows("Page/Controls/Echo", kYellow));

    const char* const coin = "Page/Shelf/Viewport/Grid/Slot1";
    ASSERT_TRUE(HasColor(coin, kYellow, 0));
    m_Desktop.Do(MoveTo("Page/Shelf") + "click --repeat 6 --delay 1 5");
    ASSERT_TRUE(Lacks(coin, kYellow));

    EXPECT_EQ(m_Game->Terminate(), 0) << m_Game->Output();
}

TEST_F(WindowTest, SleepsAtItsFrameCapAndDrawsNothingWhileHidden) {
    // A main loop that spun would take all of a core; one that sleeps between frames takes a small part of it.
    constexpr double kMostOfTheMainThread = 0.5;
    // Drawing at the cap keeps the software driver's threads busy. Hidden, only the game's timers tick.
    constexpr double kMostWhileHidden = 0.1;
    constexpr auto kSettle = std::chrono::milliseconds(500);

    EXPECT_LT(ShareOfRealTime([this] { return m_Game->MainThreadCpuSeconds(); }), kMostOfTheMainThread);
    m_Desktop.Do("search --name Demitasse windowunmap --sync");
    std::this_thread::sleep_for(kSettle);
    EXPECT_LT(ShareOfRealTime([this] { return m_Game->CpuSeconds(); }), kMostWhileHidden);

    m_Desktop.Do("search --name Demitasse windowmap --sync");
    EXPECT_TRUE(Shows("Page/Controls/Echo", kCream));
}

TEST_F(WindowTest, LosingTheWindowEndsAPress) {
    constexpr float kBarMiddle = 0.5F;
    m_Desktop.Do(MoveTo("Page/Controls/Slider", {0.8F, 0.5F}) + "mousedown 1");
    ASSERT_TRUE(Shows("Page/Pictures/Bar", kLilac, kBarMiddle));

    m_Desktop.Do("search --name Demitasse windowunmap --sync mouseup 1");
    ASSERT_TRUE(Lacks("Page/Controls/Echo", kCream));
    m_Desktop.Do("search --name Demitasse windowmap --sync windowfocus --sync");
    ASSERT_TRUE(Shows("Page/Controls/Echo", kCream));

    // A press that lived on would take the slider back to the left. The first click is on nothing, because SDL has
    // missed the release and swallows it; the second shows that the game has seen all this.
    m_Desktop.Do(MoveTo("Page/Words", {0.1F, 0.5F}) + "click 1 " + MoveTo("Page/Controls/Toggle") + "click 1");
    ASSERT_TRUE(Lacks("Page/Header/Purse", kCream));
    EXPECT_TRUE(HasColor("Page/Pictures/Bar", kLilac, kBarMiddle));
}

}  // namespace
}  // namespace Testing
