/*
 * Serves a simulator's automation objects through the program's ApplicationObject and calls them
 * through IDispatch as a COM client would, comparing each answer with the simulator's own
 * interface. The fixture builds an AutomationLink, makes the simulator application from it and
 * keeps the served object's IDispatch. Call looks a member up by name and then invokes it. Tests
 * cover version numbers and the render window, camera and terrain values, refusals and
 * disconnection passed through unchanged, the class factory and the type library's identifiers.
 */
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "ZAV_Platform/Core/Automation.h"
#include "ZAV_Simulator/Host/AutomationLink.h"
#include "ZAV_Simulator/Host/SimulatorAutomation.h"
#include "tests/Support/AircraftAt.h"
#include "tests/Support/Earth.h"

#include "ZAV_Platform/Win32/WindowsApi.h"

#include <gtest/gtest.h>
#include <oleauto.h>

#include "ApplicationGE.h"
#include "app/SimulatorProgram/ApplicationClassFactory.h"
#include "app/SimulatorProgram/ApplicationObject.h"
#include "app/SimulatorProgram/TypeLibrary.h"

namespace {

// What an Invoke gave back.
struct Answer {
  // Answer owns its VARIANT and clears it on destruction. A move empties the source so the value
  // is cleared only once.
  Answer() { VariantInit(&value); }
  Answer(Answer&& other) noexcept : hr(other.hr), value(other.value) { VariantInit(&other.value); }
  // Copying is deleted so that two Answers never clear the same VARIANT.
  Answer(const Answer&) = delete;
  Answer& operator=(const Answer&) = delete;
  ~Answer() { VariantClear(&value); }

  HRESULT hr = S_OK;
  VARIANT value;
};

// A VARIANT holding a 32-bit integer; a plain number, so there is nothing to free.
VARIANT Int(LONG number) {
  VARIANT v;
  VariantInit(&v);
  V_VT(&v) = VT_I4;
  V_I4(&v) = number;
  return v;
}

VARIANT Double(double number) {
  VARIANT v;
  VariantInit(&v);
  V_VT(&v) = VT_R8;
  V_R8(&v) = number;
  return v;
}

// As the autopilot calls: the member's id by its name, then Invoke.
Answer Call(IDispatch* object, const wchar_t* name, WORD flags, std::vector<VARIANT> arguments = {}) {
  Answer answer;
  DISPID member = 0;
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  // A failed name lookup returns at once with its HRESULT; GetAltitude later shows this as
  // DISP_E_UNKNOWNNAME.
  answer.hr = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &member);
  if (FAILED(answer.hr)) {
    return answer;
  }
  // IDispatch takes arguments last first, so {Double(0.5), Double(-0.25)} is passed as -0.25 then
  // 0.5.
  std::vector<VARIANT> lastFirst(arguments.rbegin(), arguments.rend());
  // A property put must name its value with the single DISPID_PROPERTYPUT named argument; other
  // calls pass no names.
  DISPID put = DISPID_PROPERTYPUT;
  DISPPARAMS parameters{lastFirst.data(), flags == DISPATCH_PROPERTYPUT ? &put : nullptr,
                        static_cast<UINT>(lastFirst.size()), flags == DISPATCH_PROPERTYPUT ? 1u : 0u};
  EXCEPINFO exception{};
  UINT argumentError = 0;
  answer.hr = object->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters,
                             flags == DISPATCH_PROPERTYPUT ? nullptr : &answer.value, &exception, &argumentError);
  return answer;
}

Answer Get(IDispatch* object, const wchar_t* name) { return Call(object, name, DISPATCH_PROPERTYGET); }

// The whole number an answer holds; -1 when it holds none.
LONG Whole(const Answer& answer) {
  // Gives -1 for a failed call or any type other than VT_I4, so a mismatch shows as -1 rather than
  // as a stale value.
  return SUCCEEDED(answer.hr) && V_VT(&answer.value) == VT_I4 ? V_I4(&answer.value) : -1;
}

// The Windows GUID and the platform's are separate types, so their fields are compared one by one,
// with Data4 compared byte by byte at the platform's size.
bool SameGuid(const GUID& windows, const platform::GUID& ours) {
  return windows.Data1 == ours.Data1 && windows.Data2 == ours.Data2 && windows.Data3 == ours.Data3 &&
         std::memcmp(windows.Data4, ours.Data4, sizeof ours.Data4) == 0;
}

// The automation objects of a simulator whose aircraft flies over Heathrow,
// called in this process as COM calls them for another.
class AutomationServerTest : public testing::Test {
 protected:
  AutomationServerTest()
      : link_(std::make_shared<simulator::AutomationLink>(
            test_support::Earth(), 7, [] { return test_support::AircraftAt(51.4775, -0.4617, 3000.0, 270.0); })),
        simulators_(simulator::NewSimulatorApplication(link_)) {
    // COM is initialised for this thread as apartment-threaded before any object is served.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    simulators_->AddRef();  // one for the object served, one kept to compare with
    // application_ takes its own reference through QueryInterface before the creation's reference
    // is released.
    auto* served =
        new ornavel::ApplicationObject(platform::ComPtr<platform::IApplicationGE>(simulators_.get()), kWindow);
    served->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&application_));
    served->Release();
  }
  // Releases the served object before CoUninitialize ends COM on this thread.
  ~AutomationServerTest() override {
    application_->Release();
    CoUninitialize();
  }

  // Expects a VT_DISPATCH answer and returns its pointer, which the Answer still owns, so it is
  // valid only while that answer lives; otherwise it returns nullptr.
  IDispatch* Object(const Answer& answer) {
    EXPECT_EQ(V_VT(&answer.value), VT_DISPATCH);
    return V_VT(&answer.value) == VT_DISPATCH ? V_DISPATCH(&answer.value) : nullptr;
  }

  // The handle given to ApplicationObject; GetRenderHwnd must return this same value.
  const HWND kWindow = reinterpret_cast<HWND>(static_cast<INT_PTR>(0x10086));
  std::shared_ptr<simulator::AutomationLink> link_;
  platform::ComPtr<platform::IApplicationGE> simulators_;
  // The raw IDispatch of the served application, released in the destructor.
  IDispatch* application_ = nullptr;
};

// Each version comes back as VT_I4 equal to the simulator's constant.
TEST_F(AutomationServerTest, TheApplicationAnswersByGoogleEarthsNamesInWholeNumbers) {
  const std::pair<const wchar_t*, LONG> cases[] = {
      {L"VersionMajor", simulator::kSimulatorVersionMajor},
      {L"VersionMinor", simulator::kSimulatorVersionMinor},
      {L"VersionBuild", simulator::kSimulatorVersionBuild},
  };
  for (const auto& [name, expected] : cases) {
    const Answer answer = Get(application_, name);
    ASSERT_EQ(answer.hr, S_OK);
    ASSERT_EQ(V_VT(&answer.value), VT_I4);
    EXPECT_EQ(V_I4(&answer.value), expected);
  }
  // The render window is the real window showing the simulator's, not the simulator's own.
  const Answer window = Call(application_, L"GetRenderHwnd", DISPATCH_METHOD);
  ASSERT_EQ(window.hr, S_OK);
  ASSERT_EQ(V_VT(&window.value), VT_I4);
  EXPECT_EQ(V_I4(&window.value), 0x10086);
}

// Each camera value served is compared with the same value read through a member pointer from the
// simulator's own camera 1.
TEST_F(AutomationServerTest, TheCameraAndTheTerrainPointReadAsTheSimulatorsDo) {
  platform::ComPtr<platform::ICameraInfoGE> camera;
  ASSERT_EQ(simulators_->GetCamera(1, camera.put()), S_OK);
  const Answer served = Call(application_, L"GetCamera", DISPATCH_METHOD, {Int(1)});
  ASSERT_EQ(served.hr, S_OK);
  IDispatch* cameraObject = Object(served);
  ASSERT_NE(cameraObject, nullptr);
  using CameraGetter = platform::HRESULT (platform::ICameraInfoGE::*)(double*);
  const std::pair<const wchar_t*, CameraGetter> cameraCases[] = {
      {L"FocusPointLatitude", &platform::ICameraInfoGE::get_FocusPointLatitude},
      {L"FocusPointLongitude", &platform::ICameraInfoGE::get_FocusPointLongitude},
      {L"FocusPointAltitude", &platform::ICameraInfoGE::get_FocusPointAltitude},
      {L"Range", &platform::ICameraInfoGE::get_Range},
      {L"Tilt", &platform::ICameraInfoGE::get_Tilt},
      {L"Azimuth", &platform::ICameraInfoGE::get_Azimuth},
  };
  const auto expectSame = [&](const wchar_t* name, CameraGetter getter) {
    double expected = 0.0;
    ((*camera).*getter)(&expected);
    const Answer answer = Get(cameraObject, name);
    ASSERT_EQ(answer.hr, S_OK) << name;
    ASSERT_EQ(V_VT(&answer.value), VT_R8) << name;
    EXPECT_DOUBLE_EQ(V_R8(&answer.value), expected) << name;
  };
  for (const auto& [name, getter] : cameraCases) expectSame(name, getter);

  // Relative to the ground at first, as Google Earth's camera; the autopilot asks for absolute.
  EXPECT_EQ(Whole(Get(cameraObject, L"FocusPointAltitudeMode")), 1);
  EXPECT_EQ(Call(cameraObject, L"FocusPointAltitudeMode", DISPATCH_PROPERTYPUT, {Int(2)}).hr, S_OK);
  EXPECT_EQ(Whole(Get(cameraObject, L"FocusPointAltitudeMode")), 2);
  // The simulator's own camera is switched to absolute as well, so both altitudes are read in the
  // same mode before they are compared.
  ASSERT_EQ(camera->put_FocusPointAltitudeMode(platform::AbsoluteAltitudeGE), S_OK);
  expectSame(L"FocusPointAltitude", &platform::ICameraInfoGE::get_FocusPointAltitude);

  platform::ComPtr<platform::IPointOnTerrainGE> point;
  // The same screen coordinates are asked of the simulator directly and through the served
  // application.
  ASSERT_EQ(simulators_->GetPointOnTerrainFromScreenCoords(0.5, -0.25, point.put()), S_OK);
  const Answer servedPoint =
      Call(application_, L"GetPointOnTerrainFromScreenCoords", DISPATCH_METHOD, {Double(0.5), Double(-0.25)});
  ASSERT_EQ(servedPoint.hr, S_OK);
  IDispatch* pointObject = Object(servedPoint);
  ASSERT_NE(pointObject, nullptr);
  using PointGetter = platform::HRESULT (platform::IPointOnTerrainGE::*)(double*);
  const std::pair<const wchar_t*, PointGetter> pointCases[] = {
      {L"Latitude", &platform::IPointOnTerrainGE::get_Latitude},
      {L"Longitude", &platform::IPointOnTerrainGE::get_Longitude},
      {L"Altitude", &platform::IPointOnTerrainGE::get_Altitude},
  };
  for (const auto& [name, getter] : pointCases) {
    double expected = 0.0;
    ((*point).*getter)(&expected);
    const Answer answer = Get(pointObject, name);
    ASSERT_EQ(answer.hr, S_OK) << name;
    EXPECT_DOUBLE_EQ(V_R8(&answer.value), expected) << name;
  }
}

// Invalid arguments come back as E_INVALIDARG, a refused put leaves the mode at 1, and an unknown
// member gives DISP_E_UNKNOWNNAME. After Disconnect, every call returns RPC_E_DISCONNECTED.
TEST_F(AutomationServerTest, TheSimulatorsRefusalsComeBackAsTheyAre) {
  const Answer camera = Call(application_, L"GetCamera", DISPATCH_METHOD, {Int(0)});
  ASSERT_EQ(camera.hr, S_OK);
  EXPECT_EQ(Call(Object(camera), L"FocusPointAltitudeMode", DISPATCH_PROPERTYPUT, {Int(3)}).hr, E_INVALIDARG);
  EXPECT_EQ(Whole(Get(Object(camera), L"FocusPointAltitudeMode")), 1) << "a refused mode is not kept";
  EXPECT_EQ(Call(application_, L"GetPointOnTerrainFromScreenCoords", DISPATCH_METHOD, {Double(2.0), Double(0.0)}).hr,
            E_INVALIDARG);
  EXPECT_EQ(Get(application_, L"GetAltitude").hr, DISP_E_UNKNOWNNAME);

  // The simulator gone: every call says so, as Google Earth's server does when it has quit.
  link_->Disconnect();
  EXPECT_EQ(Call(application_, L"GetRenderHwnd", DISPATCH_METHOD).hr, RPC_E_DISCONNECTED);
  EXPECT_EQ(Get(application_, L"VersionMajor").hr, RPC_E_DISCONNECTED);
  EXPECT_EQ(Call(application_, L"GetCamera", DISPATCH_METHOD, {Int(1)}).hr, RPC_E_DISCONNECTED);
}

// Before RegisterSimulatorAutomation, the factory finds no simulator and returns
// REGDB_E_CLASSNOTREG. After it, CreateInstance gives an application that answers calls. A
// non-null outer object is refused with CLASS_E_NOAGGREGATION.
TEST_F(AutomationServerTest, TheClassMakesApplicationsOfTheSimulatorRunningHere) {
  // Paired with platform::CoUninitialize at the end, nested inside the fixture's own COM
  // initialisation.
  platform::CoInitialize(nullptr);
  auto* factory = new ornavel::ApplicationClassFactory(kWindow);
  IDispatch* made = nullptr;
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(&made)), REGDB_E_CLASSNOTREG)
      << "no simulator, no application";

  simulator::RegisterSimulatorAutomation(link_);
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(&made)), S_OK);
  EXPECT_EQ(Whole(Get(made, L"VersionMajor")), simulator::kSimulatorVersionMajor);
  made->Release();
  EXPECT_EQ(factory->CreateInstance(application_, IID_IUnknown, reinterpret_cast<void**>(&made)),
            CLASS_E_NOAGGREGATION);

  // Revoking the registration leaves later tests starting with no simulator registered.
  platform::RevokeAutomationServer();
  factory->Release();
  platform::CoUninitialize();
}

// The __uuidof values come from ApplicationGE.h and must equal the platform's constants. The
// program's type library must describe each of the four interfaces by its GUID.
TEST(AutomationInterfaceTest, TheClassAndTheApplicationKeepGoogleEarthsIdentifiers) {
  EXPECT_TRUE(SameGuid(__uuidof(ApplicationGE), platform::CLSID_ApplicationGE));
  EXPECT_TRUE(SameGuid(__uuidof(IApplicationGE), platform::IID_IApplicationGE));
  // The library the program carries describes them for COM.
  ITypeLib* library = ornavel::TypeLibrary::Program();
  ASSERT_NE(library, nullptr);
  for (const GUID& described :
       {__uuidof(ApplicationGE), __uuidof(IApplicationGE), __uuidof(ICameraInfoGE), __uuidof(IPointOnTerrainGE)}) {
    ITypeInfo* info = nullptr;
    EXPECT_EQ(library->GetTypeInfoOfGuid(described, &info), S_OK);
    // Only a type info that was found is released.
    if (info != nullptr) info->Release();
  }
}

}  // namespace
