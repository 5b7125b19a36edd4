#include "scene/FeatureAutomation.h"

#include <nlohmann/json.hpp>
#include <string>

#include "config/VariousShapeConfig.h"
#include "framework/Controllers.h"
#include "framework/Game.h"
#include "framework/Pool.h"
#include "gameplay/shapes/VariousButtonShapeController.h"
#include "platform/app/ScriptRunner.h"

namespace vyr {

namespace {

using Json = nlohmann::ordered_json;

Json KindOrNull(std::optional<TypeVariousShape> type) {
    return type ? Json(static_cast<int>(*type)) : Json(nullptr);
}

Json ShapeState() {
    const auto* shapes = Controllers::Get<VariousButtonShapeController>();
    if (!shapes) return nullptr;
    const TypeVariousShape installed = shapes->InstalledShape();
    const vyr::Game* game = Pool::Has<vyr::Game>() ? Pool::Get<vyr::Game>() : nullptr;
    return Json{{"installed", static_cast<int>(installed)},
                {"boxId", VariousShapeConfig::GetNameTrackingShape(installed)},
                {"exchanging", shapes->IsExchanging()},
                {"incoming", KindOrNull(shapes->IncomingShape())},
                {"queued", KindOrNull(shapes->QueuedShape())},
                {"feature", game && game->isHaveVariousShape}};
}

std::string ShapeCommand(const ScriptLine& line) {
    auto* shapes = Controllers::Get<VariousButtonShapeController>();
    if (!shapes) return "shape needs a running game";
    const bool change = !line.args.empty() && line.args[0] == "change";
    const std::size_t at = change ? 1 : 0;
    const auto kind = ScriptNumber(line, at);
    if (line.args.size() != at + 1 || !kind || *kind != static_cast<int>(*kind) ||
        !IsTypeVariousShape(static_cast<int64_t>(*kind))) {
        return "shape takes a container kind from 0 to 6, after \"change\" for the animation";
    }
    if (change) {
        shapes->ChangeBottomShape(static_cast<int>(*kind));
    } else {
        shapes->SetupBottomShape(static_cast<int>(*kind));
    }
    return {};
}

}  // namespace

void AddFeatureState(Json& state) {
    state["shape"] = ShapeState();
}

void RegisterFeatureCommands(ScriptRunner& runner) {
    runner.Register("shape", [](const ScriptLine& line) { return ShapeCommand(line); });
}

}  // namespace vyr
