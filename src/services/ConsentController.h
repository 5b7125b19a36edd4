#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/IConsentGate.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "services/IConsentService.h"

namespace vyr {

class Button;
class SceneObject;

/// The consent gate run before the event bus starts anything: a full-screen layer with a
/// spinner while the consent service checks, then, when the player must be asked, the panel
/// with the privacy-policy link, accept and decline. Either answer is stored and opens the
/// game; tracking follows it. A check that does not answer within `waitSeconds` of real time
/// shows the panel. Main thread only.
class ConsentController : public Component, public IConsentGate {
public:
    /// Longest wait for the consent service before the panel asks, real seconds.
    static constexpr float WAIT_SECONDS = 8.0f;
    /// The spinner's turn, degrees per real second.
    static constexpr float SPIN_DEGREES_PER_SECOND = 150.0f;

    // Scene data.
    WeakRef<SceneObject> canvasConsent;
    WeakRef<SceneObject> loadingObj;
    WeakRef<SceneObject> panelConsent;
    WeakRef<Button> btnConsentURL;
    WeakRef<Button> btnAccept;
    WeakRef<Button> btnDecline;
    float waitSeconds = WAIT_SECONDS;
    /// Components held off while the gate is up (the play field, which would otherwise start
    /// dealing fruits before the game has its data); switched back on when it is passed.
    std::vector<WeakRef<Component>> pausedWhileAsking;

    /// Uses the hub's consent service (the development substitute, or the ads SDK's check).
    void StartGetConsent(std::function<void()> onGetDone) override;
    /// The same with a given service (tests).
    void StartGetConsent(IConsentService& service, std::function<void()> onGetDone);
    void Update() override;

    /// The panel asks the player now.
    bool IsAsking() const { return m_IsAsking; }
    /// The gate was passed.
    bool IsDone() const { return m_IsDone; }

private:
    void OnAnswer(ConsentAnswer answer);
    void ShowPanel();
    void Finish();

    IConsentService* m_ConsentService = nullptr;
    std::function<void()> m_OnGetDone;
    bool m_IsChecking = false;
    bool m_IsAsking = false;
    bool m_IsDone = false;
    double m_CheckStartedAt = 0.0;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace vyr
