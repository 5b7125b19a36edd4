/*
 * Lays the developer panel out as one immediate-mode window, redrawn from current values on every
 * call. Draw opens the window and passes the selected test index to the helper sections, which
 * read state through the panel's queries and change it through its actions. The only state kept
 * between frames is what the input fields and the test list edit.
 */
#include <imgui.h>

#include <algorithm>

#include "framework/GameSwitches.h"
#include "progression/CurrencyType.h"
#include "scene/dev/DeveloperPanel.h"

namespace vyr {

namespace {

void DrawAbTests(DeveloperPanel& panel, int& testIndex) {
    if (!ImGui::CollapsingHeader("A/B test", ImGuiTreeNodeFlags_DefaultOpen)) return;
    const std::vector<std::string> tests = panel.Tests();
    const std::string applied = panel.AppliedTest();
    ImGui::Text("Applied: %s", applied.empty() ? "(none)" : applied.c_str());
    if (!tests.empty()) {
        // The list is fetched anew each frame and may be shorter than before, so the kept index is
        // pulled into range before use: index 5 with three tests becomes 2.
        testIndex = std::clamp(testIndex, 0, static_cast<int>(tests.size()) - 1);
        if (ImGui::BeginCombo("Test", tests[static_cast<std::size_t>(testIndex)].c_str())) {
            for (int i = 0; i < static_cast<int>(tests.size()); ++i) {
                if (ImGui::Selectable(tests[static_cast<std::size_t>(i)].c_str(), i == testIndex)) {
                    testIndex = i;
                }
            }
            ImGui::EndCombo();
        }
        ImGui::SameLine();
        // Picking from the list only moves testIndex; the test is applied when this button is
        // pressed.
        if (ImGui::Button("Force")) panel.ForceTest(tests[static_cast<std::size_t>(testIndex)]);
    }
    const std::vector<std::string> groups = panel.Groups();
    const int group = panel.AppliedGroup();
    for (int i = 0; i < static_cast<int>(groups.size()); ++i) {
        // The mark follows the applied group and not the click, so a newly forced group shows from
        // the next frame on. With no hub the group is -1 and no button is marked.
        if (ImGui::RadioButton(groups[static_cast<std::size_t>(i)].c_str(), group == i)) {
            panel.ForceGroup(i);
        }
    }
}

void DrawSwitches(DeveloperPanel& panel) {
    if (!ImGui::CollapsingHeader("Feature switches", ImGuiTreeNodeFlags_DefaultOpen)) return;
    for (const GameSwitches::Entry& entry : GameSwitches::All()) {
        // ImGui edits this local copy; the game's switch changes only through SetSwitch, when
        // Checkbox reports a click.
        bool isOn = panel.Switch(entry.name);
        const std::string label(entry.name);
        if (ImGui::Checkbox(label.c_str(), &isOn)) panel.SetSwitch(entry.name, isOn);
    }
}

}  // namespace

void DeveloperPanel::Draw() {
    // FirstUseEver applies the position and size only when ImGui has no saved ones, so a window
    // the user moved stays where it was put.
    ImGui::SetNextWindowPos(ImVec2(8.0f, 8.0f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(360.0f, 560.0f), ImGuiCond_FirstUseEver);
    // Begin returns false for a collapsed or fully clipped window, and ImGui still requires the
    // matching End.
    if (!ImGui::Begin("Developer")) {
        ImGui::End();
        return;
    }
    ImGui::PushItemWidth(130.0f);
    DrawAbTests(*this, m_TestIndex);
    DrawSwitches(*this);
    if (ImGui::CollapsingHeader("Player", ImGuiTreeNodeFlags_DefaultOpen)) {
        ImGui::InputInt("Survival level", &m_SurvivalLevel);
        ImGui::SameLine();
        // The text after ## is not displayed but is part of the widget's identity. Two plain "Set"
        // buttons in this window would share one ID and conflict.
        if (ImGui::Button("Set##survival")) SetSurvivalLevel(m_SurvivalLevel);
        ImGui::InputInt("Player level", &m_PlayerLevel);
        ImGui::SameLine();
        if (ImGui::Button("Set##level")) SetPlayerLevel(m_PlayerLevel);
        if (ImGui::Button("Reset player data")) ResetPlayerData(false);
        ImGui::SameLine();
        if (ImGui::Button("Reset, keep A/B test")) ResetPlayerData(true);
    }
    if (ImGui::CollapsingHeader("Notifications", ImGuiTreeNodeFlags_DefaultOpen)) {
        ImGui::InputInt("Second", &m_Seconds);
        if (ImGui::Button("Send Test Notification")) SendTestNotification(m_Seconds);
    }
    if (ImGui::CollapsingHeader("Currencies", ImGuiTreeNodeFlags_DefaultOpen)) {
        // One amount serves all four grant buttons below.
        ImGui::InputInt("Amount", &m_Amount);
        if (ImGui::Button("Tickets")) Grant(CurrencyType::Ticket, m_Amount);
        ImGui::SameLine();
        if (ImGui::Button("Hammers")) Grant(CurrencyType::Hammer, m_Amount);
        ImGui::SameLine();
        if (ImGui::Button("Shards")) Grant(CurrencyType::Shard, m_Amount);
        ImGui::SameLine();
        if (ImGui::Button("Gold")) GrantGold(m_Amount);
    }
    // Balances the PushItemWidth above; the early return leaves before that push, so it needs no
    // pop.
    ImGui::PopItemWidth();
    ImGui::End();
}

}  // namespace vyr
