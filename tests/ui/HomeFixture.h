#pragma once

#include <functional>

#include "UiFixture.h"
#include "scene/ui/UiCanvasLayout.h"

namespace vyr::test {

/// `UiTest` with the game's own canvas (`BuildUiCanvas`: its reference resolution and its
/// `UIGroup`) instead of the plain one.
class HomeUiTest : public UiTest {
protected:
    /// As `UiTest::Build`, with the canvas made by the game's layout.
    void BuildGameCanvas(const std::function<void(SceneObject& canvas)>& screens) {
        SceneObject* fieldObject = scene->CreateObject("GamePlay");
        fieldObject->SetActive(false);
        field = fieldObject->AddComponent<GamePlayGroup>();
        Pool::Set<GamePlayGroup>(field);
        canvasObject = scene->Instantiate({"Canvas", [&](SceneObject& root) {
                                               ui = BuildUiCanvas(root);
                                               screens(root);
                                           }});
        ui->LocateGroup();
        runner = std::make_unique<HeadlessRunner>(*scene, HeadlessRunner::Options{});
    }
};

}  // namespace vyr::test
