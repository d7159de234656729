/*
 * Tests the in-process automation server: the factory passed to RegisterAutomationServer builds
 * FakeApplication objects, and CoCreateInstance hands them out for CLSID_ApplicationGE and
 * IID_IApplicationGE. Each test registers, calls CoInitialize where it needs to, and revokes at
 * the end. The alive counter tracks how many fakes still exist, so a leak or an early delete shows
 * up as a wrong count.
 */
#include "ZAV_Platform/Core/Automation.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// A do-nothing application that counts its references.
class FakeApplication final : public IApplicationGE {
 public:
  // Counts itself alive on construction. The matching decrement is in Release, so alive drops back
  // only when the last reference goes.
  explicit FakeApplication(int* alive) : alive_(alive) { ++*alive_; }
  ULONG AddRef() override { return ++references_; }
  ULONG Release() override {
    const ULONG left = --references_;
    if (left == 0) {
      --*alive_;
      delete this;
    }
    return left;
  }
  HRESULT GetRenderHwnd(HWND* window) override {
    *window = 5;
    return S_OK;
  }
  HRESULT get_VersionMajor(int* v) override { return *v = 1, S_OK; }
  HRESULT get_VersionMinor(int* v) override { return *v = 2, S_OK; }
  HRESULT get_VersionBuild(int* v) override { return *v = 3, S_OK; }
  HRESULT GetCamera(BOOL, ICameraInfoGE** camera) override { return *camera = nullptr, E_FAIL; }
  HRESULT GetPointOnTerrainFromScreenCoords(double, double, IPointOnTerrainGE** point) override {
    return *point = nullptr, E_FAIL;
  }

 private:
  // Private, so only Release can delete the object.
  ~FakeApplication() = default;
  // Starts at 1 because the reference handed to the creator is already counted, so one Release
  // deletes an object nobody AddRef'd.
  ULONG references_ = 1;
  int* alive_;
};

// Asks for all three activation contexts. The defaults request the registered class and interface
// with no aggregating outer.
HRESULT Create(void** object, const GUID& clsid = CLSID_ApplicationGE, const GUID& iid = IID_IApplicationGE,
               void* outer = nullptr) {
  return CoCreateInstance(clsid, outer, CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER, iid,
                          object);
}

TEST(AutomationTest, WithoutARegisteredServerThereIsNoInterface) {
  // Revokes first, so a registration left by another test cannot make the class known.
  RevokeAutomationServer();
  ASSERT_EQ(CoInitialize(nullptr), S_OK);
  // Non-null on purpose, so the check below proves the failed call wrote nullptr.
  void* object = reinterpret_cast<void*>(1);
  EXPECT_EQ(Create(&object), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(object, nullptr);
  CoUninitialize();
}

TEST(AutomationTest, NeedsCoInitializeOnTheCallingThread) {
  int alive = 0;
  // This thread never called CoInitialize, so even a registered class is refused.
  RegisterAutomationServer([&alive] { return new FakeApplication(&alive); });
  void* object = reinterpret_cast<void*>(1);
  EXPECT_EQ(Create(&object), CO_E_NOTINITIALIZED);
  EXPECT_EQ(object, nullptr);
  RevokeAutomationServer();
}

TEST(AutomationTest, RegisteredServerHandsOutObjectsThatComPtrReleases) {
  int alive = 0;
  RegisterAutomationServer([&alive] { return new FakeApplication(&alive); });
  ASSERT_EQ(CoInitialize(nullptr), S_OK);
  {
    void* object = nullptr;
    ASSERT_EQ(Create(&object), S_OK);
    ComPtr<IApplicationGE> application(static_cast<IApplicationGE*>(object));
    HWND window = 0;
    EXPECT_EQ(application->GetRenderHwnd(&window), S_OK);
    EXPECT_EQ(window, 5u);
    EXPECT_EQ(alive, 1);
    ComPtr<IApplicationGE> moved = std::move(application);
    EXPECT_FALSE(application);
    EXPECT_EQ(alive, 1);
  }
  EXPECT_EQ(alive, 0);
  RevokeAutomationServer();
  CoUninitialize();
}

TEST(AutomationTest, RefusesOtherClassesInterfacesAndAggregation) {
  int alive = 0;
  RegisterAutomationServer([&alive] { return new FakeApplication(&alive); });
  ASSERT_EQ(CoInitialize(nullptr), S_OK);
  const GUID other{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
  void* object = nullptr;
  EXPECT_EQ(Create(&object, other), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(Create(&object, CLSID_ApplicationGE, other), E_NOINTERFACE);
  int outer = 0;
  // Any non-null outer pointer asks for aggregation, which the server refuses.
  EXPECT_EQ(Create(&object, CLSID_ApplicationGE, IID_IApplicationGE, &outer), CLASS_E_NOAGGREGATION);
  // With nowhere to store the interface, the call fails outright.
  EXPECT_EQ(CoCreateInstance(CLSID_ApplicationGE, nullptr, CLSCTX_INPROC_SERVER, IID_IApplicationGE, nullptr),
            E_POINTER);
  EXPECT_EQ(object, nullptr);
  // None of the refused requests leaves a FakeApplication alive.
  EXPECT_EQ(alive, 0);
  RevokeAutomationServer();
  CoUninitialize();
}

}  // namespace
}  // namespace platform
