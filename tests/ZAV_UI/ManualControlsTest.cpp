/*
 * Checks that ManualControls turns double-clicks and key presses and releases into window messages
 * posted to one window. Recorder builds the controls with a poster that appends each message to
 * its vector instead of sending it. Each test then compares that vector with the exact sequence
 * expected. The key cases cover auto-repeat, keys the simulator does not know, releases without a
 * press and ReleaseAll, and each one ends with no key still held.
 */
#include "ZAV_UI/ManualControls.h"

#include <gtest/gtest.h>

#include <vector>

#include "ZAV_Simulator/Host/RenderWindowInput.h"

namespace ui {
namespace {

using platform::UINT;

// An arbitrary handle; since the controls are built with it, every expected message must carry it.
constexpr platform::HWND kWindow = 0x1234;

struct Posted {
  platform::HWND window;
  UINT message;
  platform::WPARAM wParam;
  platform::LPARAM lParam;
  // The defaulted equality lets EXPECT_EQ compare whole vectors of posts member by member.
  friend bool operator==(const Posted&, const Posted&) = default;
};

struct Recorder {
  std::vector<Posted> posted;
  ManualControls Controls() {
    // The poster always returns true, so every post counts as delivered here.
    return ManualControls(kWindow, [this](platform::HWND w, UINT m, platform::WPARAM wp, platform::LPARAM lp) {
      posted.push_back({w, m, wp, lp});
      return true;
    });
  }
};

Posted Down(UINT key) { return {kWindow, platform::WM_KEYDOWN, key, 0}; }
Posted Up(UINT key) { return {kWindow, platform::WM_KEYUP, key, 0}; }

TEST(ManualControlsTest, DoubleClickPostsTheAutopilotsTwoPressesAndReleasesAtThePoint) {
  Recorder recorder;
  ManualControls controls = recorder.Controls();
  controls.DoubleClick(700, 512);
  // MAKELPARAM packs x into the low word and y into the high word, so 700 and 512 give one lParam
  // shared by all four messages.
  const platform::LPARAM at = platform::MAKELPARAM(700, 512);
  EXPECT_EQ(recorder.posted, (std::vector<Posted>{{kWindow, platform::WM_LBUTTONDOWN, 0, at},
                                                  {kWindow, platform::WM_LBUTTONUP, 0, at},
                                                  {kWindow, platform::WM_LBUTTONDOWN, 0, at},
                                                  {kWindow, platform::WM_LBUTTONUP, 0, at}}));
}

struct KeyEvent {
  bool press;
  UINT key;
  // False by default, so an event reads as a first press or a real release unless a case marks it.
  bool autoRepeat = false;
};

struct KeyCase {
  const char* name;
  std::vector<KeyEvent> events;
  std::vector<Posted> expected;
};

TEST(ManualControlsTest, KeysPostDownOnPressAndUpOnRelease) {
  constexpr UINT kG = simulator::kVirtualKeyG;
  // Auto-repeated events post nothing, so page down gives only its first Down and its final Up.
  // VK_SPACE posts nothing at all, a lone release posts nothing, and a second plain press of G
  // still gives one Down.
  const KeyCase cases[] = {
      {"page up held",
       {{true, platform::VK_PRIOR}, {false, platform::VK_PRIOR}},
       {Down(platform::VK_PRIOR), Up(platform::VK_PRIOR)}},
      {"page down with auto-repeat",
       {{true, platform::VK_NEXT},
        {false, platform::VK_NEXT, true},
        {true, platform::VK_NEXT, true},
        {false, platform::VK_NEXT}},
       {Down(platform::VK_NEXT), Up(platform::VK_NEXT)}},
      {"both brakes overlapping",
       {{true, platform::VK_OEM_COMMA},
        {true, platform::VK_OEM_PERIOD},
        {false, platform::VK_OEM_COMMA},
        {false, platform::VK_OEM_PERIOD}},
       {Down(platform::VK_OEM_COMMA), Down(platform::VK_OEM_PERIOD), Up(platform::VK_OEM_COMMA),
        Up(platform::VK_OEM_PERIOD)}},
      {"gear", {{true, kG}, {false, kG}}, {Down(kG), Up(kG)}},
      {"a key the simulator does not know", {{true, platform::VK_SPACE}, {false, platform::VK_SPACE}}, {}},
      {"a release without its press", {{false, platform::VK_PRIOR}}, {}},
      {"a second press without auto-repeat", {{true, kG}, {true, kG}, {false, kG}}, {Down(kG), Up(kG)}},
  };
  for (const KeyCase& c : cases) {
    // Names the case in any failure; a fresh Recorder per case keeps posts from one case out of
    // the next.
    SCOPED_TRACE(c.name);
    Recorder recorder;
    ManualControls controls = recorder.Controls();
    for (const KeyEvent& e : c.events) {
      if (e.press) {
        controls.KeyPressed(e.key, e.autoRepeat);
      } else {
        controls.KeyReleased(e.key, e.autoRepeat);
      }
    }
    EXPECT_EQ(recorder.posted, c.expected);
    // Every case, the unmatched release included, must leave nothing held.
    EXPECT_TRUE(controls.HeldKeys().empty());
  }
}

TEST(ManualControlsTest, LosingTheKeyboardReleasesWhatIsHeldOnce) {
  Recorder recorder;
  ManualControls controls = recorder.Controls();
  controls.KeyPressed(platform::VK_PRIOR, false);
  controls.KeyPressed(platform::VK_OEM_COMMA, false);
  // Posts an Up for each held key, here page up and then comma, and forgets them.
  controls.ReleaseAll();
  // The real release arriving later posts nothing more.
  controls.KeyReleased(platform::VK_PRIOR, false);
  // Nothing is held any more, so this adds no message and the total stays at four.
  controls.ReleaseAll();
  EXPECT_EQ(recorder.posted, (std::vector<Posted>{Down(platform::VK_PRIOR), Down(platform::VK_OEM_COMMA),
                                                  Up(platform::VK_PRIOR), Up(platform::VK_OEM_COMMA)}));
}

}  // namespace
}  // namespace ui
