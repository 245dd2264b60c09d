#include "core/message_guide.h"

#include <gtest/gtest.h>

#include "core/messages.h"
#include "test_support.h"

namespace tolk {
namespace {

// The guide's list of messages (docs/language.md) is the table's own.
TEST(MessageGuide, TheGuidesListIsMadeFromTheTable) {
  std::string guide = testing::source_tree_file("docs/language.md");
  EXPECT_NE(guide.find("\n" + message_list_markdown() + "\n"), std::string::npos)
      << "docs/language.md, section 10, should hold:\n"
      << message_list_markdown();
}

// Every message that the compiler raises has its entry; explain prints it.
TEST(MessageGuide, EveryMessageIsExplained) {
  for (long n = kMsgUnknownOwner; n <= kMsgGameMovie; n++)
    EXPECT_NE(message_guide(n), nullptr) << n;
  ASSERT_NE(message_guide(kMsgLineCut), nullptr);
  EXPECT_EQ(message_guide(0), nullptr);
  EXPECT_EQ(message_guide(62), nullptr);
  const MessageGuide* type = message_guide(kMsgUnknownObjectType);
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(explain_text(*type),
            "[message 16] Unknown object type\n"
            "What is wrong: column 3 (or 4) is not an object type\n"
            "Usual causes: a misspelt type, or a type of the expansions that the library leaves "
            "out\n"
            "Mend: write a type of the list (section 9); the note names the nearest\n");
}

}  // namespace
}  // namespace tolk
