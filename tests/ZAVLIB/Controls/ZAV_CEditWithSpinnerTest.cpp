/*
 * Tests ZAV_CEditWithSpinner by driving it through FakeEdit, which acts as the edit box: the
 * entry's two callbacks write text and set the selection, and every write comes back as a text
 * change. Reports go to a PostedMessages window and are read back with Take. The checks on
 * ZAV_CheckText and ZAV_ReadNumber use tables. The other tests type keys, press arrows or set
 * values from code, then compare the shown text, the reports and ZAV_GetValue.
 */
#include "ZAVLIB/Controls/ZAV_CEditWithSpinner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/Support/PostedMessages.h"

namespace {

using test_support::PostedMessages;
using test_support::Report;
using Selection = ZAV_CEditWithSpinner::ZAV_Selection;
using Check = ZAV_CEditWithSpinner::ZAV_TextCheck;

// Each report is expected as {kNewValue, kCtrlId, value}: the message, then the control id as
// wParam and the new value as lParam.
constexpr platform::UINT kNewValue = platform::WM_APP + 10;
constexpr platform::WPARAM kCtrlId = 1005;

// An edit box as the window system keeps one: every text written to it,
// by typing or from code, comes straight back as a text change.
class FakeEdit {
 public:
  // entry_ is declared last, so text_, selection_ and writes_ are already set up before the entry
  // can call back into Write.
  FakeEdit()
      : entry_({[this](const std::string& text) { Write(text); },
                [this](Selection selection) { selection_ = selection; }}) {}

  ZAV_CEditWithSpinner& Entry() { return entry_; }
  const std::string& Text() const { return text_; }
  Selection Shown() const { return selection_; }
  int Writes() const { return writes_; }

  void Select(int start, int end) { selection_ = {start, end}; }
  // A keystroke replacing the selection (or inserting at the caret).
  void Type(char c) {
    // The entry sees the text and selection before the change, which is what it brings back when
    // it refuses the keystroke (see ARefusedKeystrokeBringsBackTheTextAndItsSelection).
    entry_.ZAV_BeforeKeystroke(text_, selection_);
    // With an empty selection (start == end) this inserts at the caret; otherwise the selected
    // characters give way to c.
    text_.replace(static_cast<std::size_t>(selection_.ZAV_Start),
                  static_cast<std::size_t>(selection_.ZAV_End - selection_.ZAV_Start), 1, c);
    // The caret lands just after the typed character, so the next key goes after it.
    selection_ = {selection_.ZAV_Start + 1, selection_.ZAV_Start + 1};
    entry_.ZAV_OnTextChanged(text_);
  }
  void Type(const std::string& keys) {
    for (char c : keys) Type(c);
  }

 private:
  // Counts writes so a test can tell an unchanged value from one written again; the caret goes to
  // the end.
  void Write(const std::string& text) {
    ++writes_;
    text_ = text;
    selection_ = {static_cast<int>(text.size()), static_cast<int>(text.size())};
    // Fed back like a typed change, so the entry's own writes pass through ZAV_OnTextChanged a
    // second time.
    entry_.ZAV_OnTextChanged(text_);
  }

  std::string text_;
  Selection selection_{0, 0};
  int writes_ = 0;
  ZAV_CEditWithSpinner entry_;
};

TEST(ZAV_CEditWithSpinnerTest, TheTypingRuleLooksAtEachCharacter) {
  const struct {
    const char* text;
    Check expected;
  } cases[] = {
      {"", Check::ZAV_Accepted},       {"0", Check::ZAV_Accepted},       {"-", Check::ZAV_Accepted},
      {"+", Check::ZAV_Accepted},      {"-0", Check::ZAV_Accepted},      {"+12", Check::ZAV_Accepted},
      {"1200", Check::ZAV_Accepted},   {"-05", Check::ZAV_LeadingZeros}, {"+00", Check::ZAV_LeadingZeros},
      {"00", Check::ZAV_LeadingZeros}, {"012", Check::ZAV_LeadingZeros}, {"1-2", Check::ZAV_Refused},
      {"12-", Check::ZAV_Refused},     {"--1", Check::ZAV_Refused},      {"1.5", Check::ZAV_Refused},
      {" 1", Check::ZAV_Refused},      {"1e3", Check::ZAV_Refused},      {"-x", Check::ZAV_Refused},
  };
  // SCOPED_TRACE puts the text in any failure message, so a failing table row can be identified.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ZAV_CEditWithSpinner::ZAV_CheckText(c.text), c.expected);
  }
}

// The results are 64-bit: "2147483648" reads as itself rather than wrapping past the 32-bit limit.
TEST(ZAV_CEditWithSpinnerTest, NumbersAreReadAsAtoiReadsThemWithoutOverflowing) {
  const struct {
    const char* text;
    std::int64_t expected;
  } cases[] = {
      {"", 0},
      {"-", 0},
      {"+", 0},
      {"42", 42},
      {"-42", -42},
      {"+42", 42},
      {"2147483648", 2147483648},
      // A pasted text longer than any integer still reads as a huge number of its sign.
      {"99999999999999999999999999", 922337203685477571},
      {"-99999999999999999999999999", -922337203685477571},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ZAV_CEditWithSpinner::ZAV_ReadNumber(c.text), c.expected);
  }
}

// The written text is the range end nearer the sign, not the wrapped or truncated number.
TEST(ZAV_CEditWithSpinnerTest, APastedHugeNumberGoesToTheNearerEnd) {
  FakeEdit edit;
  edit.Entry().ZAV_SetRange(-99999, 9999999);
  edit.Entry().ZAV_OnTextChanged("-99999999999999999999999999");
  EXPECT_EQ(edit.Text(), "-99999");
  edit.Entry().ZAV_OnTextChanged("99999999999999999999999999");
  EXPECT_EQ(edit.Text(), "9999999");
}

// reported holds one value per keystroke that is not refused, even when the value is unchanged.
// The entry's own write-back adds none: nine keys in "123456789" give nine reports.
struct TypingCase {
  const char* name;
  std::int32_t minimum, maximum;
  bool wrap;
  const char* keys;
  const char* shown;
  std::vector<std::int32_t> reported;
};

TEST(ZAV_CEditWithSpinnerTest, TypedNumbersAreCheckedBroughtIntoTheRangeAndReported) {
  // Worked case: with range 10..360 and wrap on, typing "5" gives 5, below 10, so it wraps to 360.
  // Without wrap, "12345678" stops at 9999999.
  const TypingCase cases[] = {
      {"heading past north wraps", 0, 360, true, "361", "0", {3, 36, 0}},
      {"heading below its range wraps", 10, 360, true, "5", "360", {360}},
      {"altitude beyond the top stops there",
       -99999,
       9999999,
       false,
       "123456789",
       "9999999",
       {1, 12, 123, 1234, 12345, 123456, 1234567, 9999999, 9999999}},
      {"altitude far below the bottom",
       -99999,
       9999999,
       false,
       "-1000000",
       "-99999",
       {0, -1, -10, -100, -1000, -10000, -99999, -99999}},
      {"leading zeros are dropped", 0, 99999, false, "0012", "12", {0, 0, 1, 12}},
      {"a zero after a sign is dropped", -999, 999, false, "-05", "-5", {0, 0, -5}},
      {"only zeros leave one zero", -999, 999, false, "-00", "0", {0, 0, 0}},
      {"a sign in the middle is refused", 0, 99999, false, "1-2", "12", {1, 12}},
      {"letters are refused", 0, 99999, false, "4a2", "42", {4, 42}},
      {"an explicit plus", 0, 99999, false, "+7", "+7", {0, 7}},
  };
  // A single owner window serves every case; each case's Take empties it for the next.
  PostedMessages owner;
  for (const TypingCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeEdit edit;
    // The target is set before typing so every keystroke's report reaches the owner.
    edit.Entry().ZAV_PostMessagesHere = ZAV_ReportTarget(owner.Window(), kNewValue, kCtrlId);
    edit.Entry().ZAV_SetRange(c.minimum, c.maximum);
    edit.Entry().ZAV_SetWrap(c.wrap);
    edit.Type(c.keys);
    EXPECT_EQ(edit.Text(), c.shown);
    std::vector<Report> expected;
    for (std::int32_t value : c.reported) expected.push_back({kNewValue, kCtrlId, value});
    EXPECT_EQ(owner.Take(), expected);
    // After the last key the value equals the last report.
    EXPECT_EQ(edit.Entry().ZAV_GetValue(), c.reported.back());
  }
}

TEST(ZAV_CEditWithSpinnerTest, ARefusedKeystrokeBringsBackTheTextAndItsSelection) {
  PostedMessages owner;
  FakeEdit edit;
  edit.Entry().ZAV_SetRange(0, 99999);
  edit.Type("1234");
  // The target is set only after "1234" is typed, so just the refused key could post anything.
  edit.Entry().ZAV_PostMessagesHere = ZAV_ReportTarget(owner.Window(), kNewValue, kCtrlId);
  edit.Select(1, 3);
  // 'x' would replace "23"; it is refused, so the text, the selection 1..3 and the value all stay,
  // and nothing is posted.
  edit.Type('x');
  EXPECT_EQ(edit.Text(), "1234");
  EXPECT_EQ(edit.Shown(), (Selection{1, 3}));
  EXPECT_TRUE(owner.Take().empty());
  EXPECT_EQ(edit.Entry().ZAV_GetValue(), 1234);
}

TEST(ZAV_CEditWithSpinnerTest, ArrowsWriteTheValueAndReportIt) {
  PostedMessages owner;
  FakeEdit edit;
  edit.Entry().ZAV_PostMessagesHere = ZAV_ReportTarget(owner.Window(), kNewValue, kCtrlId);
  edit.Entry().ZAV_SetRange(0, 360);
  edit.Entry().ZAV_SetWrap(true);
  // With wrap on, stepping down from the start value gives the top of the range, 360, and stepping
  // up from 360 gives 0. Each arrow writes once and reports once.
  edit.Entry().ZAV_OnArrow(false);
  EXPECT_EQ(edit.Text(), "360");
  edit.Entry().ZAV_OnArrow(true);
  EXPECT_EQ(edit.Text(), "0");
  edit.Entry().ZAV_OnArrow(true);
  EXPECT_EQ(edit.Text(), "1");
  EXPECT_EQ(owner.Take(),
            (std::vector<Report>{{kNewValue, kCtrlId, 360}, {kNewValue, kCtrlId, 0}, {kNewValue, kCtrlId, 1}}));
  // Typing goes on from what the arrows wrote.
  edit.Type('5');
  // The arrow's write left the caret at the end of "1", so '5' is appended.
  EXPECT_EQ(edit.Text(), "15");
  EXPECT_EQ(edit.Entry().ZAV_GetValue(), 15);
}

TEST(ZAV_CEditWithSpinnerTest, AValueSetFromCodeIsShownOnlyWhenItDiffersAndNeverReported) {
  PostedMessages owner;
  FakeEdit edit;
  edit.Entry().ZAV_PostMessagesHere = ZAV_ReportTarget(owner.Window(), kNewValue, kCtrlId);
  edit.Entry().ZAV_SetRange(-99999, 9999999);
  // The second ZAV_SetValue(2500) matches the shown text, so Writes stays at 1.
  edit.Entry().ZAV_SetValue(2500);
  edit.Entry().ZAV_SetValue(2500);
  EXPECT_EQ(edit.Text(), "2500");
  EXPECT_EQ(edit.Writes(), 1);
  edit.Entry().ZAV_SetValue(-120);
  EXPECT_EQ(edit.Text(), "-120");
  // The spinner's position follows a value set from code.
  EXPECT_EQ(edit.Entry().ZAV_GetSpinner().ZAV_GetPos(), -120);
  EXPECT_TRUE(owner.Take().empty());
  // The arrows step from the value set.
  edit.Entry().ZAV_OnArrow(true);
  EXPECT_EQ(edit.Text(), "-119");
}

}  // namespace
