/*
 * Owns the container on the play field and decides which shape comes next. Events and direct calls
 * lead to one of two paths: SetupBottomShape replaces the container at once, while StartExchange
 * runs a routine that swaps it during play. At most one exchange runs at a time, guarded by
 * m_Exchanging, and an immediate setup abandons a running one first. Build creates a container
 * from its template, and Install hands it to the field.
 */
#include "gameplay/shapes/VariousButtonShapeController.h"

#include <algorithm>
#include <string>

#include "config/VariousShapeConfig.h"
#include "framework/Controllers.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/shapes/VariousShape.h"
#include "persistence/PlayerSecret.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

void VariousButtonShapeController::LocateController() {
    Controllers::Add(this);
    // Registered under the interface as well, so callers can ask for IContainerShape without
    // knowing this class.
    Controllers::Add<IContainerShape>(this);
}

bool VariousButtonShapeController::IsActive() {
    return Owner().ActiveInHierarchy();
}

void VariousButtonShapeController::OnEventRaise(std::string_view gameEvent, EventParam) {
    using GamePlay = EventList::GamePlay;
    if (gameEvent == GamePlay::GAMEPLAY_CHANE_VARIOS_SHAPE) {
        ChangeVariousBottomShape(false);
    } else if (gameEvent == GamePlay::GAMEPLAY_HELPER_CHANGE_SHAPE) {
        ChangeVariousBottomShape(true);
    } else if (gameEvent == GamePlay::GAMEPLAY_SETUP_VARIOUS_SHAPE) {
        SetupVariousBottomShape(false);
    } else if (gameEvent == GamePlay::GAMEPLAY_LOADSAVE_VARIOUS_SHAPE) {
        SetupVariousBottomShape(true);
    }
}

GamePlayGroup* VariousButtonShapeController::Field() const {
    return Pool::Has<GamePlayGroup>() ? Pool::Get<GamePlayGroup>() : nullptr;
}

TypeVariousShape VariousButtonShapeController::InstalledShape() const {
    const VariousShape* shape = currentShapeBox.Get();
    return shape ? shape->typeVariousShape : TypeVariousShape::ShapeT0;
}

// Empty when no container is on its way in, which keeps that case apart from an incoming ShapeT0.
std::optional<TypeVariousShape> VariousButtonShapeController::IncomingShape() const {
    const VariousShape* shape = m_Incoming.Get();
    return shape ? std::optional(shape->typeVariousShape) : std::nullopt;
}

// Creates the container under the field's object, or without a parent when there is no field. The
// shape number is the index into the templates, so their order must follow TypeVariousShape.
// Returns null when there are no templates or the copy has no VariousShape.
VariousShape* VariousButtonShapeController::Build(TypeVariousShape type, Vec3 position) {
    if (variousShapeTemplates.empty()) {
        Log::Error("VariousButtonShapeController has no container templates: no container");
        return nullptr;
    }
    std::size_t index = static_cast<std::size_t>(type);
    if (index >= variousShapeTemplates.size()) {
        Log::Warning("No container of shape " + std::to_string(index) +
                     "; the plain container stands in");
        index = 0;
    }
    GamePlayGroup* field = Field();
    SceneObject* object =
        GetScene().Instantiate(variousShapeTemplates[index], field ? &field->Owner() : nullptr);
    object->transform.SetPosition(position);
    auto* shape = object->GetComponent<VariousShape>();
    if (!shape) Log::Error("The container template " + object->Name() + " has no VariousShape");
    return shape;
}

// Makes the shape the current one and connects its parts, collider and danger line to the field. A
// null shape only empties currentShapeBox, and the field is left untouched.
void VariousButtonShapeController::Install(VariousShape* shape) {
    currentShapeBox = shape;
    GamePlayGroup* field = Field();
    if (!shape || !field) return;
    field->SetNewShape(shape->Parts());
    field->boxCollider = shape;
    shape->SetDeadLineActive(true);
}

void VariousButtonShapeController::SetupBottomShape(int shapeIndex) {
    if (!IsTypeVariousShape(shapeIndex)) {
        Log::Warning("No container of shape " + std::to_string(shapeIndex) +
                     "; the plain container is installed");
        shapeIndex = 0;
    }
    // Abandoned before the old container is destroyed, so that no running exchange goes on working
    // with a container that is gone.
    AbandonExchange();
    if (VariousShape* old = currentShapeBox.Get()) GetScene().Destroy(&old->Owner());
    Install(Build(static_cast<TypeVariousShape>(shapeIndex), {}));
}

void VariousButtonShapeController::SetupVariousBottomShape(bool loadSave) {
    const PlayerSecret* player = PlayerData();
    // Any survival level other than 0 uses the saved shape, even when the event did not ask for a
    // load.
    const bool saved = loadSave || (player && player->currentLevelSurvival != 0);
    SetupBottomShape(static_cast<int>(saved ? GetSaveShape() : GetNextShape(false)));
}

// Collects the inputs and leaves the choice to VariousShapeConfig. With no container installed the
// current shape is taken as ShapeT1, not the ShapeT0 that InstalledShape would report; without a
// player the level is 0 and no level change applies.
TypeVariousShape VariousButtonShapeController::GetNextShape(bool forceChangeShape) const {
    const PlayerSecret* player = PlayerData();
    const int level = player ? player->currentLevelSurvival : 0;
    const bool levelChanges = player && player->isLevelChangeShape();
    const TypeVariousShape current =
        currentShapeBox.Get() ? InstalledShape() : TypeVariousShape::ShapeT1;
    return VariousShapeConfig::GetNextShape(forceChangeShape, level, levelChanges, current);
}

TypeVariousShape VariousButtonShapeController::GetSaveShape() const {
    const PlayerSecret* player = PlayerData();
    const TypeVariousShape saved =
        player ? player->playerLevelDataSave.typeVariousShape : TypeVariousShape::ShapeT0;
    // ShapeT0 in the save counts as no stored choice while various shapes are on, so a shape is
    // chosen now; with the feature off it is returned as it is.
    if (Game()->isHaveVariousShape && saved == TypeVariousShape::ShapeT0) {
        return GetNextShape(false);
    }
    return saved;
}

void VariousButtonShapeController::ChangeVariousBottomShape(bool forceChangeShape) {
    // A request that arrives during an exchange is dropped here, whereas ChangeBottomShape keeps
    // it for later.
    if (!Game()->isHaveVariousShape || m_Exchanging) return;
    StartExchange(GetNextShape(forceChangeShape));
}

void VariousButtonShapeController::ChangeBottomShape(int shapeIndex) {
    if (!IsTypeVariousShape(shapeIndex)) {
        Log::Warning("No container of shape " + std::to_string(shapeIndex) + " to change to");
        return;
    }
    const auto type = static_cast<TypeVariousShape>(shapeIndex);
    // Two exchanges at once would each open and destroy the other's container.
    if (m_Exchanging) {
        // There is a single slot, so the newest request wins: if 3 and then 5 are asked for during
        // an exchange, only 5 is kept.
        m_Queued = type;
        return;
    }
    StartExchange(type);
}

void VariousButtonShapeController::StartExchange(TypeVariousShape type) {
    // With no field or no current container there is nothing to exchange, so the shape is
    // installed directly.
    if (!Field() || !currentShapeBox.Get()) {
        SetupBottomShape(static_cast<int>(type));
        return;
    }
    // Raised before the routine starts, so a further request made from then on is queued or
    // dropped instead of starting a second exchange.
    m_Exchanging = true;
    m_ExchangeRoutine = StartRoutine(Exchange(type));
}

void VariousButtonShapeController::AbandonExchange() {
    // The queued shape is cleared before the early return, so it is discarded whether or not an
    // exchange is running.
    m_Queued.reset();
    if (!m_Exchanging) return;
    // The routine and its tweens are stopped before the incoming container is destroyed and the
    // rest positions are restored; otherwise they could go on moving objects that have just been
    // put back.
    StopRoutine(m_ExchangeRoutine);
    m_ExchangeRoutine = 0;
    m_Exchanging = false;
    KillExchangeTweens();
    if (VariousShape* incoming = m_Incoming.Get()) GetScene().Destroy(&incoming->Owner());
    m_Incoming.Reset();
    RestoreRestPositions(m_Rest);
    // Lowers the field's mark as well, because the stopped routine can no longer do so.
    if (GamePlayGroup* field = Field()) field->inChangeShape = false;
}

}  // namespace vyr
