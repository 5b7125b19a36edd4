/*
 * Tests ServicesController alone, without an event bus or a configuration. The fixture sets up
 * encryption and a store in memory, then adds the hub without calling Init, so each test decides
 * what touches it first. Covered are binding on first use, registration and its end with the hub,
 * and committing to disk.
 */
#include <gtest/gtest.h>

#include "framework/Controllers.h"
#include "persistence/PlayerPrefs.h"
#include "persistence/SecurityPlayerPrefs.h"
#include "platform/scene/Scene.h"
#include "services/ServicesController.h"
#include "support/FreshEngine.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace vyr {
namespace {

class ServicesControllerBindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        EncryptionSettings settings;
        settings.keyNamePassword = "0123456789abcdef0123456789abcdef";
        settings.cipherPassword = "abcdefabcdefabcdefabcdefabcdefab";
        settings.derivationSalt = *EncryptionSettings::ParseSalt("0011223344556677");
        SecurityPlayerPrefs::Configure(settings);
        store = &PlayerPrefs::Bind(PreferenceStore::InMemory());
        hub = scene.CreateObject("Services")->AddComponent<ServicesController>();
    }

    // Members are destroyed in reverse order, so the engine outlives the scene and the log
    // capture.
    test::FreshEngine engine;
    test::LogCapture log;
    Scene scene;
    // Belongs to the scene, so it must not be used once its owner has been destroyed.
    ServicesController* hub = nullptr;
    PreferenceStore* store = nullptr;
};

TEST_F(ServicesControllerBindingTest, TheFirstAccessorBindsOnceAndTheStoresWork) {
    EXPECT_FALSE(hub->isInit);
    IDataService& secure = hub->DataSecure();  // before any start-up of the hub
    EXPECT_TRUE(hub->isInit);
    IDataService* normal = &hub->DataNormal();
    IJsonService* json = &hub->Json();
    // A second Init must keep the bound services, as callers may still hold references such as
    // secure.
    hub->Init();
    EXPECT_EQ(&hub->DataSecure(), &secure);
    EXPECT_EQ(&hub->DataNormal(), normal);
    EXPECT_EQ(&hub->Json(), json);
    EXPECT_EQ(&secure.JsonService(), json);

    secure.SetString("ServerUrl", "http://example.test");
    hub->DataNormal().SetBool(ServicesController::SERVICE_FIRST_TIME, false);
    EXPECT_EQ(secure.GetString("ServerUrl", ""), "http://example.test");
    EXPECT_FALSE(store->HasKey("ServerUrl"));  // the encrypted service hides the name
    // False is stored as the integer 0; the default of -1 tells it from a row that is absent.
    EXPECT_EQ(store->GetInt("ServiceFirstTime", -1), 0);
}

TEST_F(ServicesControllerBindingTest, LocatingRegistersTheHubForBothLayers) {
    EXPECT_EQ(IDataServices::Current(), nullptr);
    hub->LocateController();
    EXPECT_EQ(Controllers::Get<ServicesController>(), hub);
    EXPECT_EQ(IDataServices::Current(), hub);
    // The faces the game layers reach it by.
    EXPECT_EQ(Controllers::Get<IGameAds>(), hub);
    EXPECT_EQ(Controllers::Get<IGameAnalytics>(), hub);
    scene.Destroy(&hub->Owner());
    // Carries out the pending destruction that the checks below depend on.
    scene.FlushDestroyed();
    // A destroyed hub is never reached through a dangling pointer.
    EXPECT_EQ(IDataServices::Current(), nullptr);
    EXPECT_EQ(Controllers::Get<ServicesController>(), nullptr);
    EXPECT_EQ(Controllers::Get<IGameAds>(), nullptr);
    EXPECT_EQ(Controllers::Get<IGameAnalytics>(), nullptr);
}

TEST_F(ServicesControllerBindingTest, SaveDataCommitsTheStore) {
    const test::TempFolder folder;
    PlayerPrefs::OpenFolder(folder);
    hub->DataSecure().SetInt("k", 5);
    hub->SaveData();
    // Opening the folder again reads the store from its file, so the 5 must have been committed by
    // SaveData.
    PlayerPrefs::OpenFolder(folder);
    EXPECT_EQ(hub->DataSecure().GetInt("k", 0), 5);
    // The temp folder is a local of this test, so the store is released before the folder goes.
    PlayerPrefs::Unbind();
}

}  // namespace
}  // namespace vyr
