#pragma once

#include <memory>
#include <string_view>

#include "framework/EventInterfaces.h"
#include "persistence/IDataService.h"
#include "persistence/IDataServices.h"
#include "persistence/IJsonService.h"
#include "platform/scene/Component.h"

namespace vyr {

/// The services hub: the one scene component through which the game reaches its services.
/// Its modules are built lazily by the binding (`InitBindingInjection`), which runs once, at the
/// first accessor call; that may come from another controller before the hub's own start-up
/// (the data controller reads the encrypted store that way). The binding builds, in order, the
/// JSON service, the plain data service and the encrypted data service; further service modules
/// join it in their place as they are added. Nothing else constructs service modules.
///
/// The preference store must be open (`PlayerPrefs::OpenFolder`) and the encryption configured
/// (`SecurityPlayerPrefs::Configure`) before the first accessor call. Main thread only.
class ServicesController : public Component, public IController, public IDataServices {
public:
    static constexpr std::string_view SERVICE_DATA_KEY = "ServiceData";
    static constexpr std::string_view SERVICE_FIRST_TIME = "ServiceFirstTime";
    static constexpr std::string_view SERVER_URL_KEY = "ServerUrl";
    static constexpr std::string_view LAST_TOTAL_REV = "ServicesController.LAST_TOTAL_REV";

    /// The binding has run (or is running).
    bool isInit = false;

    ServicesController();
    ~ServicesController() override;

    /// Registers the hub in `Controllers` and as the data services of the player-data side.
    void LocateController() override;

    /// Runs the binding once.
    void Init();

    /// The plain data service. Binds first if needed.
    IDataService& DataNormal() override;
    /// The encrypted data service. Binds first if needed.
    IDataService& DataSecure() override;
    /// The JSON service. Binds first if needed.
    IJsonService& Json() override;

    /// Binds if needed; writes the hub's own records into the encrypted store, then commits the
    /// plain and the encrypted store (both over the one preference store, so one transaction).
    void SaveData() override;

private:
    /// Builds the service modules in their fixed order. Callers set `isInit` before calling, so
    /// a request made during the build does not start it again.
    void InitBindingInjection();
    void EnsureBound();

    std::unique_ptr<IDataService> m_DataNormal;
    std::unique_ptr<IDataService> m_DataSecure;
    std::unique_ptr<IJsonService> m_Json;
};

}  // namespace vyr
