/*
 * Checks the text commands of ScriptRunner against a small scene with a camera, a canvas and one
 * button. Play parses a script and runs it through the headless runner, so waits advance real
 * frames, while clicks and error texts are compared afterwards. The runner is shared by all
 * scripts of one test, so its frame count keeps adding up from one Play to the next.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/app/Application.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/FreshEngine.h"
#include "support/TempFolder.h"

namespace vyr {
namespace {

class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject* cam = scene.CreateObject("Main Camera");
        cam->SetTag(Camera::MAIN_CAMERA_TAG);
        cam->AddComponent<Camera>()->SetOrthographicSize(5);
        SceneObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>()->anchorMax = {1, 1};
        SceneObject* b = scene.CreateObject("Play", canvas);
        auto* rect = b->AddComponent<RectTransform>();
        // Large enough to cover the middle of the screen, where the camera, left at its default
        // position, shows world 0 0.
        rect->sizeDelta = {400, 200};
        b->AddComponent<Image>();
        button = b->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    // Hands back the error text that Run fills in, so a single comparison checks both success and
    // the exact message.
    std::string Play(const char* text) {
        std::string error;
        runner_.Run(Script::Parse(text), error);
        return error;
    }

    test::FreshEngine engine;
    // The order matters: headless takes the scene, and runner_ takes both, so each has to be built
    // before the next.
    Scene scene;
    HeadlessRunner headless{scene, {}};
    ScriptRunner runner_{scene, headless};
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ScriptRunnerTest, WaitsInFramesAndGameSeconds) {
    EXPECT_EQ(Play("wait 10\n# a comment\n\nwait 0.5s  # half a second\n"), "");
    // 10 frames plus 0.5 s at 60 frames per second, which is 30, make 40. The comment and the
    // blank line take no time.
    EXPECT_EQ(headless.FramesRun(), 40);
    EXPECT_NEAR(Time::GameTime(), 40.0 / 60.0, 1e-6);
}

TEST_F(ScriptRunnerTest, ButtonsAreClickedByNameOrByATapOverThem) {
    // The frame after each action lets it take effect before the clicks are counted.
    EXPECT_EQ(Play("button Play\nwait 1\ntap world 0 0\nwait 1"), "");
    EXPECT_EQ(clicks, 2);  // the button sits in the middle of the screen, as does world 0 0
    button->SetInteractable(false);
    EXPECT_EQ(Play("button Play"), "line 1: the button 'Play' is not interactable");
}

TEST_F(ScriptRunnerTest, ErrorsNameTheLineAndStopTheScript) {
    struct Case {
        const char* script;
        const char* error;
    };
    // The last case shows that blank lines count towards the line number. The NaN case shows that
    // text which could parse as a number is still refused if it is not a usable coordinate.
    const Case cases[] = {
        {"wait 1\njump 3", "line 2: unknown command 'jump'"},
        {"wait -1", "line 1: wait needs a non-negative number, got '-1'"},
        {"wait 1.5", "line 1: wait needs a whole number of frames"},
        {"wait abc", "line 1: wait needs a non-negative number, got 'abc'"},
        {"press 10", "line 1: press needs X Y (screen pixels) or world X Y"},
        {"press world 1 nan", "line 1: press needs X Y (screen pixels) or world X Y"},
        {"key Banana", "line 1: unknown key 'Banana'"},
        {"button Nothing", "line 1: no active button named 'Nothing'"},
        {"\n\nquit now", "line 3: quit takes no arguments"},
    };
    for (const auto& c : cases) EXPECT_EQ(Play(c.script), c.error) << c.script;
    EXPECT_EQ(Play("wait 2\nquit\nwait 100"), "");
    // The count includes frames from the cases above, so had the script gone on to its last wait,
    // the total would be at least 100.
    EXPECT_LT(headless.FramesRun(), 100);
}

TEST_F(ScriptRunnerTest, ScreenshotWritesAPicture) {
    const test::TempFolder folder;
    const auto file = folder / "shot.png";
    // The joined string is a temporary that lives until the whole statement ends, so the pointer
    // stays valid while Play runs. One frame is run first, before the picture is taken.
    EXPECT_EQ(Play(("wait 1\nscreenshot " + file.string()).c_str()), "");
    // Loading the file back shows that it is a readable image and not just a file that exists.
    EXPECT_GT(Texture::Load(file.string())->Width(), 0);
}

}  // namespace
}  // namespace vyr
