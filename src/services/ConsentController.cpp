/*
 * Holds the game's start until the consent question is settled. StartGetConsent pauses the listed
 * components and asks the service; its answer either finishes the gate or opens the panel, and
 * Update opens the panel when the answer takes too long. These paths meet in Finish, which runs
 * the caller's callback and wakes the paused components.
 */
#include "services/ConsentController.h"

#include "framework/Controllers.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "services/ServicesController.h"

namespace vyr {

namespace {

void Show(const WeakRef<SceneObject>& object, bool isShown) {
    if (SceneObject* target = object.Get()) target->SetActive(isShown);
}

}  // namespace

void ConsentController::StartGetConsent(std::function<void()> onGetDone) {
    ServicesController* hub = Controllers::Get<ServicesController>();
    if (!hub) {
        // Without services there is nothing to consent to.
        Log::Error("ConsentController found no services hub");
        // The callback still runs, since the caller would otherwise wait for a gate that never
        // opens.
        if (onGetDone) onGetDone();
        return;
    }
    StartGetConsent(hub->Consent(), std::move(onGetDone));
}

void ConsentController::StartGetConsent(IConsentService& service, std::function<void()> onGetDone) {
    m_ConsentService = &service;
    m_OnGetDone = std::move(onGetDone);
    for (const WeakRef<Component>& paused : pausedWhileAsking) {
        if (Component* component = paused.Get()) component->SetEnabled(false);
    }
    Show(canvasConsent, true);
    Show(loadingObj, true);
    Show(panelConsent, false);
    // Set before the service is asked, because it may answer inside the call, as ConsentMock does,
    // and OnAnswer drops an answer that finds this flag false.
    m_IsChecking = true;
    m_CheckStartedAt = Time::RealtimeSinceStartup();
    // The callback may outlive this component; the weak pointer expires with m_Alive, so a late
    // answer then does nothing.
    std::weak_ptr<bool> alive = m_Alive;
    service.CheckConsent([alive, this](ConsentAnswer answer) {
        if (!alive.expired()) OnAnswer(answer);
    });
}

void ConsentController::OnAnswer(ConsentAnswer answer) {
    // A late answer after the panel came up leaves the choice to the player.
    if (!m_IsChecking) return;
    m_IsChecking = false;
    if (answer == ConsentAnswer::Ask) {
        ShowPanel();
        return;
    }
    // Given and Declined both pass the gate; only Ask needs the panel.
    Finish();
}

void ConsentController::ShowPanel() {
    m_IsAsking = true;
    Show(loadingObj, false);
    Show(panelConsent, true);
    if (Button* privacy = btnConsentURL.Get()) {
        // Cleared first so that handlers never stack up and one press acts once.
        privacy->onClick.RemoveAllListeners();
        privacy->onClick.AddListener([] {
            if (auto* hub = Controllers::Get<ServicesController>()) hub->OpenPrivacyPolicyURL();
        });
    }
    if (Button* accept = btnAccept.Get()) {
        accept->onClick.RemoveAllListeners();
        accept->onClick.AddListener([this] {
            m_ConsentService->SetAcceptConsent();
            Finish();
        });
    }
    if (Button* decline = btnDecline.Get()) {
        decline->onClick.RemoveAllListeners();
        decline->onClick.AddListener([this] {
            m_ConsentService->SetDeclineConsent();
            Finish();
        });
    }
}

void ConsentController::Finish() {
    // A second press of accept or decline must not start the game twice.
    if (m_IsDone) return;
    m_IsDone = true;
    m_IsAsking = false;
    m_IsChecking = false;
    Show(canvasConsent, false);
    // The bus wakes its controllers first, so the held parts find the game's data.
    if (auto done = std::move(m_OnGetDone)) done();
    for (const WeakRef<Component>& paused : pausedWhileAsking) {
        if (Component* component = paused.Get()) component->SetEnabled(true);
    }
}

void ConsentController::Update() {
    if (SceneObject* spinner = loadingObj.Get(); spinner && spinner->ActiveInHierarchy()) {
        // Unscaled time keeps the spinner turning while the game's time scale is zero; a frame of
        // 0.02 s turns it by 3 degrees.
        spinner->transform.Rotate(
            {0.0f, 0.0f, -SPIN_DEGREES_PER_SECOND * Time::UnscaledDeltaTime()});
    }
    // A consent SDK that never answers must not hold the game: the panel asks instead.
    if (m_IsChecking && Time::RealtimeSinceStartup() - m_CheckStartedAt >= waitSeconds) {
        Log::Warning("The consent check did not answer; the consent panel asks");
        // Cleared so that this timeout fires once and a later service answer cannot close the
        // panel under the player.
        m_IsChecking = false;
        ShowPanel();
    }
}

}  // namespace vyr
