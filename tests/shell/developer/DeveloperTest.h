#pragma once

#include <string>
#include <vector>

#include "engine/text/Text.h"
#include "shell/ShellTest.h"
#include "shell/developer/ContextMenuManager.h"

namespace Testing {

/// A running shell to which a test can add a plain developer menu, and work it.
class DeveloperTest : public ShellTest<> {
protected:
    /// With a frame or two to spare.
    static constexpr double kFlashSeconds = 0.28;

    void AddMenu() const {
        WriteContent("blueprints/entry.yaml", R"(
            rect: {size: [600, 100]}
            components: [Image, Button]
            children: [{name: Label, components: [Text]}])");
        AddScene(R"(
            - {name: Input, components: [InputDispatcher]}
            - name: Menu
              components:
                - Canvas: {enabled: false}
                - GraphicRaycaster
                - ScrollView: {content: ./List}
                - ContextMenuManager: {buttonBlueprint: entry, container: ./List, canvas: ., scrollView: .}
              children:
                - name: List
                  rect: {size: [600, 0]}
                  components: [VerticalLayoutGroup, ContentSizeFitter: {verticalFit: PreferredSize}])",
                 "Menu");
    }

    static ContextMenu::ContextMenuManager& Menu() { return *ContextMenu::ContextMenuManager::Instance(); }
    static Engine::SceneNode& Entry(const std::string& text) { return Node("Menu/List/" + text); }

    /// The labels that the player sees.
    static std::vector<std::string> Entries() {
        std::vector<std::string> texts;
        if (!Menu().IsVisible()) return texts;
        for (const auto label : Node("Menu").GetComponentsInChildren<Engine::Text>()) texts.push_back(label->GetText());
        return texts;
    }

    /// Taps an entry and waits for its action.
    void Choose(const std::string& text) {
        Step();
        Tap(Entry(text));
        Play(kFlashSeconds);
    }
};

}  // namespace Testing
