#include "services/ServicesController.h"

#include "framework/Controllers.h"
#include "persistence/JsonDotNetModule.h"
#include "persistence/PlayerPrefsModule.h"
#include "persistence/SecurePlayerPrefsModule.h"

namespace vyr {

ServicesController::ServicesController() = default;
ServicesController::~ServicesController() = default;

void ServicesController::LocateController() {
    Controllers::Add(this);
    IDataServices::Register(this, this);
}

void ServicesController::EnsureBound() {
    if (isInit) return;
    isInit = true;
    InitBindingInjection();
}

void ServicesController::Init() {
    EnsureBound();
}

void ServicesController::InitBindingInjection() {
    m_Json = std::make_unique<JsonDotNetModule>();
    m_DataNormal = std::make_unique<PlayerPrefsModule>(*m_Json);
    m_DataSecure = std::make_unique<SecurePlayerPrefsModule>(*m_Json);
}

IDataService& ServicesController::DataNormal() {
    EnsureBound();
    return *m_DataNormal;
}

IDataService& ServicesController::DataSecure() {
    EnsureBound();
    return *m_DataSecure;
}

IJsonService& ServicesController::Json() {
    EnsureBound();
    return *m_Json;
}

void ServicesController::SaveData() {
    EnsureBound();
    // The hub's own records are written here, before the commit, as they join the hub.
    m_DataNormal->Save();
    m_DataSecure->Save();
}

}  // namespace vyr
