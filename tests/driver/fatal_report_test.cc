/*
 * Checks what a fatal error leaves on the console, first the message text chosen by failure number
 * and then the whole report that fatal_report prints around it while clearing the work files.
 */
#include "driver/fatal_report.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "test_support.h"

namespace tolk {
namespace {

TEST(FatalReport, MessageLines) {
  // Every case passes F.MPR, but only 53, 55, 62, 64 and 70 put it in their text. 55 and 70 share
  // one message, and 63 and 67 expect an empty one.
  static const struct {
    int number;
    const char* message;
  } cases[] = {
      {5, "Illegal Function Call"},   {6, "Overflow"},
      {7, "Out of Memory"},           {9, "Subscript Out of Range"},
      {10, "Duplicate Definition"},   {11, "Division by Zero"},
      {14, "Out of String Space"},    {15, "String Too Long"},
      {24, "Device Timeout"},         {53, "File Not Found:  F.MPR"},
      {55, "File Already Open:  F.MPR"}, {57, "Device I/O Error"},
      {61, "Disk Full"},              {62, "Input Past End:  F.MPR"},
      {64, "Bad File Name:  F.MPR"},  {68, "Device Unavailable"},
      {70, "File Already Open:  F.MPR"}, {75, "Path/File Access Error"},
      {76, "Path not found"},         {63, ""},
      {67, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(failure_message(c.number, "F.MPR"), c.message) << c.number;
}

TEST(FatalReport, PrintsTheReportAndDeletesTheWorkFiles) {
  testing::Rig rig("");
  rig.folder.write("TMP2.$", "y");
  rig.folder.write("TMP3.$", "z");
  rig.ctx.console.move(10, 1);
  rig.ctx.console.show("Importing map data.....      ");
  // The report names the file that the failure carries.
  fatal_report(rig.ctx, FatalError{53, "", "/m/SCEN.MPR"});
  // The cursor still stands on the progress line, so the report's first line break ends that line
  // and the second leaves the blank one.
  EXPECT_EQ(rig.transcript(),
            "Importing map data.....      \n"
            "\n"
            "FATAL ERROR  53  at  0   - PROGRAM ABORTED\n"
            "File Not Found:  /m/SCEN.MPR\n");
  EXPECT_FALSE(rig.folder.exists("TMP2.$"));
  EXPECT_FALSE(rig.folder.exists("TMP3.$"));
}

// With nothing shown beforehand, both leading line breaks appear as empty lines. The detail gets
// its own line after the message; the report above, whose detail is empty, has no such line.
TEST(FatalReport, DetailLineFollowsTheMessageAndNoWorkFilesIsFine) {
  testing::Rig rig("");
  fatal_report(rig.ctx, FatalError{9, "TOLK.LIB line 12: index 45 is outside table 3", ""});
  EXPECT_EQ(rig.transcript(),
            "\n\nFATAL ERROR  9  at  0   - PROGRAM ABORTED\n"
            "Subscript Out of Range\n"
            "TOLK.LIB line 12: index 45 is outside table 3\n");
}

}  // namespace
}  // namespace tolk
