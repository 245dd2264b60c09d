// The game's checks of the shipped library (with the smaller record-store
// shares of quick_shipped_library), each once at its limit and once past
// it, through a whole run: the source at the limit comes back as it
// was (or with the one warning a limit of its own gives), the source past
// it with its annotation at the right line and column; the same source
// compiled with the library cut after its sixteenth table gets no check at
// all. Every expected annotation is the library's message at the column the
// check names, with the range the game reads appended where the check
// shows it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/diagnostics.h"
#include "core/messages.h"
#include "game/mission_run.h"
#include "test_support.h"

namespace tolk {
namespace {

using testing::MissionRun;

// The map of every case: a frame of 100 by 100 cells from row 10, column 10.
const char kMap[] =
    "[Map]\nTheater=TEMPERATE\nX=10\nY=10\nWidth=100\nHeight=100\n";
// Text 224 has to be here because "text 224" must pass both the range check and the check that the
// text exists. Text 2 has to stay absent: it is within the range and is used for the missing text
// alone.
const char kTutorial[] = "[Tutorial]\n1=One\n224=Last\n";
// The section passes the checks of [Basic] by itself, so a case that uses it is told only of its
// own finding. The empty line at the end lets the next header follow directly.
const char kBasic[] = "[Basic]\nName=Checks\nPlayer=Greece\nNewINIFormat=3\n\n";

// The cell at `row` and `column`.
std::string cell(long row, long column) { return std::to_string(row * 128 + column); }

// One check: its sources at the limit and past it, the source that the run
// past the limit writes back, and the files beside them.
struct Check {
  // This source must compile without an error, though a warning is allowed when at_expected spells
  // it out.
  std::string at;
  // This source is also compiled without the game's checks and must then come back unchanged with
  // no finding, so it may break nothing but the rule under test.
  std::string past;
  std::string expected;     // the new source of the run past the limit
  // Needed only where the value at the limit earns a warning, as with waypoint 100 handed out or
  // cell 16383 outside the frame.
  std::string at_expected;  // the new source at the limit: `at` when empty
  std::string map_at = kMap;
  std::string map_past = kMap;
  // An empty optional stands for a run without a TUTORIAL.INI, which differs from a file that
  // lacks the text.
  std::optional<std::string> tutorial_at = std::string(kTutorial);
  std::optional<std::string> tutorial_past = std::string(kTutorial);
  // A case that needs more records than the quick library holds replaces this. The run without
  // checks is derived from the same library, so it gets the same room.
  std::string library = testing::quick_shipped_library();
};

// Statement lines and annotation lines under the shipped column layout.
class Lines {
 public:
  // The rig supplies the column layout and the message texts from the full shipped library, while
  // most cases run with the quick one. The expected lines match only as long as both libraries
  // agree on these two things.
  Lines() : rig_(testing::shipped_library()) {}
  // Fields count from column 1, so the third string is column 3, the number that note and warn
  // take. Trailing columns may be left out.
  std::string st(const std::vector<std::string>& fields) const {
    return testing::statement_line(rig_.ctx, fields) + "\n";
  }
  // The suffix is appended to the message as it is, so a caller that wants a blank before the
  // range writes it, as in " [0,79]".
  std::string note(long column, long message, const std::string& suffix = "") const {
    return annotation_line(rig_.ctx, column, rig_.ctx.lib->MSG[message] + suffix) + "\n";
  }
  // A warning is the same annotation line passed through warning_line, which gives it the ";!"
  // start that annotations() counts by.
  std::string warn(long column, long message, const std::string& suffix = "") const {
    return warning_line(annotation_line(rig_.ctx, column, rig_.ctx.lib->MSG[message] + suffix)) +
           "\n";
  }
  // "[Basic]" and "[TOLK]" with `statements`.
  std::string mission(const std::string& statements) const {
    // The statements stand last in the source, so a case can append an annotation to the whole
    // result when it belongs to the last statement.
    return std::string(kBasic) + "[TOLK]\n" + statements;
  }
  // A trigger that springs by itself: TIME, then `action` (a statement).
  std::string timed(const std::string& name, const std::string& action) const {
    // The action may be several statement lines, with an annotation among them, since it is simply
    // appended after the event. The event TIME needs no object or cell to carry the trigger, which
    // keeps the warning of an unused trigger away.
    return st({"GREECE", "TRIG", name}) + st({"", "EVENT", "TIME", "1"}) + action;
  }
  std::string reveal() const { return st({"", "ACTION", "REVEALALL"}); }
  // A team type the computer forms by itself, with `members` and `steps`.
  std::string team(const std::string& name, const std::string& members,
                   const std::string& steps) const {
    // The A in column 11 matters: without it, a team type that no action names gets the warning
    // kMsgWarnTeamUnused, and every case built on this would carry a second finding.
    return st({"GREECE", "TEAM", name, "", "", "", "", "", "", "", "A"}) + members + steps;
  }
  std::string member(const std::string& type, const std::string& count = "") const {
    return st({"", "MEMBER", type, count});
  }
  std::string step(const std::string& mission, const std::string& argument = "",
                   const std::string& place = "") const {
    // The argument goes to column 4 and the place to column 5, which are the columns the findings
    // of a step's value and cell name.
    return st({"", "STEP", mission, argument, place});
  }

 private:
  testing::Rig rig_;
};

// `n` triggers T0, T1, ... that spring by themselves and reveal the map.
std::string triggers(const Lines& l, long n) {
  // Each trigger has one event and one action and so makes one trigger line. The names end at
  // T(n-1): after triggers(l, 80) the next free name is T80.
  std::string text;
  for (long i = 0; i < n; i++) text += l.timed("T" + std::to_string(i), l.reveal());
  return text;
}

// A check of one action of `name` with `at` and `past` in column 4, whose
// past value is outside `range`.
Check action_value(const Lines& l, const std::string& name, const std::string& at,
                   const std::string& past, const std::string& range) {
  // The range is compared as text and not worked out here. For MUSIC it reads " [253,38]", with
  // the larger bound first: 253 and 38 pass, while 252 and 39 are told.
  Check c;
  c.at = l.mission(l.timed("A", l.st({"", "ACTION", name, at})));
  c.past = l.mission(l.timed("A", l.st({"", "ACTION", name, past})));
  c.expected = l.mission(l.timed("A", l.st({"", "ACTION", name, past}) +
                                          l.note(4, kMsgGameRange, range)));
  return c;
}

// A check of the second event of a trigger, `name` with `at` or `past`.
Check event_value(const Lines& l, const std::string& name, const std::string& at,
                  const std::string& past, const std::string& annotation) {
  // The tested event stands on the OR line after a plain TIME event, so its annotation must come
  // before the action. The caller passes the whole annotation, because some values break the range
  // and others the rule of whole numbers or tenths.
  auto trigger = [&](const std::string& value, const std::string& note) {
    return l.st({"GREECE", "TRIG", "E"}) + l.st({"", "EVENT", "TIME", "1"}) +
           l.st({"", "OR", name, value}) + note + l.reveal();
  };
  Check c;
  c.at = l.mission(trigger(at, ""));
  c.past = l.mission(trigger(past, ""));
  c.expected = l.mission(trigger(past, annotation));
  return c;
}

// Sources that differ only in their section "[Greece]": `at` or `past`,
// then an empty line and "[TOLK]". The annotation of the last line of the
// section stands after the empty line, before "[TOLK]".
Check greece(const Lines& l, const std::string& at, const std::string& past,
             const std::string& note) {
  // Both texts must end with a newline. The expected source puts the note directly after the last
  // line of `past`, ahead of the empty line that closes the section, so a finding for an earlier
  // line of the section can't be built with this.
  Check c;
  std::string tail = "[TOLK]\n" + l.timed("S", l.reveal());
  c.at = std::string(kBasic) + "[Greece]\n" + at + "\n" + tail;
  c.past = std::string(kBasic) + "[Greece]\n" + past + "\n" + tail;
  c.expected = std::string(kBasic) + "[Greece]\n" + past + note + "\n" + tail;
  return c;
}

// `n` explicit waypoints 0 to n - 1 on cells of row 20, then a trigger that
// flares at a cell of row 30, which takes the next waypoint.
std::string waypoints_and_flare(const Lines& l, long n, const std::string& note) {
  // The flare takes the number after the explicit ones: with n = 97 it gets 97 without a word,
  // with 98 and 100 it gets that number and a warning, and with 101 no number is left. The columns
  // wrap after 100 cells, so waypoint 100 shares cell 2570 with waypoint 0, while the numbers stay
  // distinct.
  std::string text;
  for (long i = 0; i < n; i++)
    text += l.st({"GREECE", "CELL", std::to_string(i), "", cell(20, 10 + i % 100)});
  return text + l.st({"GREECE", "TRIG", "F"}) + l.st({"", "EVENT", "TIME", "1"}) +
         l.st({"", "ACTION", "FLARE", "", cell(30, 30)}) + note;
}

// `n` objects of `type`, each on a cell of its own inside the frame.
std::string objects(const Lines& l, const std::string& type, long n, const std::string& note) {
  // Rows of 100 objects fill the frame from its top left cell: object 0 lies at row 10, column 10
  // and object 500 at row 15, column 10. Cells of their own keep the shared cell warning away. The
  // note follows the last object, the first one past the limit.
  std::string text;
  for (long i = 0; i < n; i++) {
    text += l.st({"GREECE", "ITEM", type, "", cell(10 + i / 100, 10 + i % 100)});
    if (i == n - 1) text += note;
  }
  return text;
}

using Builder = Check (*)(const Lines&);

// The lambdas capture nothing, so they convert to plain function pointers and get the Lines of the
// running test as their argument. The name is only for the trace of a failure.
const struct {
  const char* name;
  Builder make;
} kChecks[] = {
    {"80 trigger lines",
     [](const Lines& l) {
       // Trigger lines are numbered from 0, so 80 of them fill 0 to 79. The 81st is told at the
       // name in column 3 of its TRIG statement, before its event and action.
       Check c;
       c.at = l.mission(triggers(l, 80));
       c.past = l.mission(triggers(l, 81));
       c.expected = l.mission(triggers(l, 80) + l.st({"GREECE", "TRIG", "T80"}) +
                              l.note(3, kMsgGameTooMany, " [0,79]") +
                              l.st({"", "EVENT", "TIME", "1"}) + l.reveal());
       return c;
     }},
    {"a chain's 81st line",
     [](const Lines& l) {
       // One trigger line has room for two actions. With 79 single triggers before it, C with two
       // actions is the 80th line, and a third action needs an 81st. The finding therefore belongs
       // to that ACTION statement and not to the TRIG line.
       Check c;
       std::string head = triggers(l, 79) + l.st({"GREECE", "TRIG", "C"}) +
                          l.st({"", "EVENT", "TIME", "1"}) + l.reveal() + l.reveal();
       c.at = l.mission(head);
       c.past = l.mission(head + l.reveal());
       c.expected = l.mission(head + l.reveal() + l.note(2, kMsgGameTooMany, " [0,79]"));
       return c;
     }},
    {"chain lines past the limit under a carried ACTION: each told",
     // A blank column 2 carries ACTION, but each line makes a trigger line of
     // its own: the count is that line's finding, not the carried keyword's.
     [](const Lines& l) {
       // The blank column 2 is what this case is about: both extra lines must get the note, though
       // neither writes the keyword the note points at. That makes two errors in the run.
       std::string carried = l.st({"", "", "REVEALALL"});
       std::string head = triggers(l, 79) + l.st({"GREECE", "TRIG", "C"}) +
                          l.st({"", "EVENT", "TIME", "1"}) + l.reveal() + carried;
       std::string note = l.note(2, kMsgGameTooMany, " [0,79]");
       Check c;
       c.at = l.mission(head);
       c.past = l.mission(head + carried + carried);
       c.expected = l.mission(head + carried + note + carried + note);
       return c;
     }},
    {"60 team types",
     [](const Lines& l) {
       std::string teams;
       for (long i = 0; i < 60; i++)
         teams += l.team("T" + std::to_string(i), l.member("E1"), l.step("UNLOAD"));
       // The TEAM statement of the 61st type is spelled out instead of built with team(), because
       // its annotation stands between it and its member.
       std::string last = l.st({"GREECE", "TEAM", "T60", "", "", "", "", "", "", "", "A"});
       Check c;
       c.at = l.mission(teams);
       c.past = l.mission(teams + last + l.member("E1") + l.step("UNLOAD"));
       c.expected = l.mission(teams + last + l.note(3, kMsgGameTooMany, " [0,59]") +
                              l.member("E1") + l.step("UNLOAD"));
       return c;
     }},
    {"5 members",
     [](const Lines& l) {
       // The sixth member is told. The range " [0,5]" is one of counts, unlike the " [0,59]" of
       // team types, which is one of numbers starting at 0: five members pass, and so do sixty
       // team types.
       std::string five = l.member("E1") + l.member("E2") + l.member("E3") +
                          l.member("E4") + l.member("E6");
       Check c;
       c.at = l.mission(l.team("T", five, l.step("UNLOAD")));
       c.past = l.mission(l.team("T", five + l.member("E7"), l.step("UNLOAD")));
       c.expected = l.mission(l.team("T", five + l.member("E7") +
                                              l.note(3, kMsgGameTooMany, " [0,5]"),
                                     l.step("UNLOAD")));
       return c;
     }},
    {"20 steps",
     [](const Lines& l) {
       // The range is a count again: 20 steps pass and the 21st is told at its own line.
       std::string twenty;
       for (int i = 0; i < 20; i++) twenty += l.step("UNLOAD");
       Check c;
       c.at = l.mission(l.team("T", l.member("E1"), twenty));
       c.past = l.mission(l.team("T", l.member("E1"), twenty + l.step("UNLOAD")));
       c.expected = l.mission(l.team("T", l.member("E1"),
                                     twenty + l.step("UNLOAD") +
                                         l.note(3, kMsgGameTooMany, " [0,20]")));
       return c;
     }},
    {"20 steps with the loop's jump",
     [](const Lines& l) {
       // LOOP takes one of the 20 places, so this string already holds 20 STEP statements: LOOP
       // and 19 times UNLOAD. The twentieth UNLOAD is the one past the limit.
       std::string nineteen = l.step("LOOP");
       for (int i = 0; i < 19; i++) nineteen += l.step("UNLOAD");
       Check c;
       c.at = l.mission(l.team("T", l.member("E1"), nineteen));
       c.past = l.mission(l.team("T", l.member("E1"), nineteen + l.step("UNLOAD")));
       c.expected = l.mission(l.team("T", l.member("E1"),
                                     nineteen + l.step("UNLOAD") +
                                         l.note(3, kMsgGameTooMany, " [0,20]")));
       return c;
     }},
    {"a team type line of 127 characters",
     // t000=1,4,7,0,0,-1,-1 (20) ,5 (22) five ,E1:1 (47) ,15 (50) fifteen
     // ,5:10 (125): two steps of 10 minutes (5:100) make 127, three 128.
     [](const Lines& l) {
       std::string members = l.member("E1") + l.member("E2") + l.member("E3") +
                             l.member("E4") + l.member("E6");
       // Changing an argument from 1 to 10 lengthens the line by a single character, which a
       // further member or step can't do. Five members and 15 steps stay within their own limits,
       // so only the length is told, at the last step.
       auto steps = [&](int long_ones) {
         std::string text;
         for (int i = 0; i < 15; i++) text += l.step("GUARD", i < long_ones ? "10" : "1");
         return text;
       };
       Check c;
       c.at = l.mission(l.team("T", members, steps(2)));
       c.past = l.mission(l.team("T", members, steps(3)));
       c.expected = l.mission(l.team("T", members, steps(3) + l.note(3, kMsgGameLineTooLong)));
       return c;
     }},
    {"a passed-through line of 127 characters",
     [](const Lines& l) {
       // The key and "=" count as well: 2 + 125 characters make 127, and 2 + 126 make 128.
       std::string at = "X=" + std::string(125, 'a') + "\n";
       std::string past = "X=" + std::string(126, 'a') + "\n";
       return greece(l, at, past, l.note(1, kMsgGameLineTooLong));
     }},
    {"waypoint 100",
     [](const Lines& l) {
       Check c;
       // A number that the source writes itself brings no warning at 100. The same number handed
       // out by the compiler does, as the next case shows.
       c.at = l.mission(l.st({"GREECE", "CELL", "100", "", cell(20, 20)}));
       c.past = l.mission(l.st({"GREECE", "CELL", "101", "", cell(20, 20)}));
       c.expected = l.mission(l.st({"GREECE", "CELL", "101", "", cell(20, 20)}) +
                              l.note(3, kMsgGameRange, " [0,100]"));
       return c;
     }},
    {"waypoint 100 handed out",
     // 101 waypoints and one more: room for them in [Waypoints].
     [](const Lines& l) {
       // The larger [Waypoints] store makes the game's limit the first one to be reached. With 100
       // explicit waypoints the flare gets number 100 and a warning, and with 101 there is none
       // left to hand out.
       Check c;
       c.library = testing::with_library_line(testing::quick_shipped_library(), 2, 25,
                                              "25=[Waypoints],110");
       c.at = l.mission(waypoints_and_flare(l, 100, ""));
       c.at_expected = l.mission(waypoints_and_flare(l, 100, l.warn(5, kMsgWarnSpecialWaypoint)));
       c.past = l.mission(waypoints_and_flare(l, 101, ""));
       c.expected = l.mission(waypoints_and_flare(l, 101, l.note(5, kMsgGameNoWaypoint)));
       return c;
     }},
    {"the last global",
     [](const Lines& l) {
       // Each global is both tested and set, so neither warning about a one-sided global appears.
       // Past the limit the finding is repeated at each use, once at the event and once at the
       // action, which makes two errors.
       auto global = [&](long i, bool past_limit) {
         std::string g = "G" + std::to_string(i);
         return l.st({"GREECE", "TRIG", g}) + l.st({"", "EVENT", "GLOBALSET", g}) +
                (past_limit ? l.note(4, kMsgGameRange, " [0,29]") : "") +
                l.st({"", "ACTION", "SETGLOBAL", g}) +
                (past_limit ? l.note(4, kMsgGameRange, " [0,29]") : "");
       };
       std::string first;
       // The 29 names G1 to G29 still fit a range of 0 to 29 and the thirtieth doesn't, so a named
       // global never gets number 0.
       for (long i = 1; i <= 29; i++) first += global(i, false);
       Check c;
       c.at = l.mission(first);
       c.past = l.mission(first + global(30, false));
       c.expected = l.mission(first + global(30, true));
       return c;
     }},
    {"speech 115",
     [](const Lines& l) { return action_value(l, "SPEECH", "115", "116", " [0,115]"); }},
    {"sound 165",
     [](const Lines& l) { return action_value(l, "SOUND", "165", "166", " [0,165]"); }},
    {"theme 38",
     [](const Lines& l) { return action_value(l, "MUSIC", "38", "39", " [253,38]"); }},
    {"theme 253 (quiet)",
     [](const Lines& l) { return action_value(l, "MUSIC", "253", "252", " [253,38]"); }},
    {"movie 123",
     [](const Lines& l) { return action_value(l, "MOVIE", "123", "124", " [0,123]"); }},
    {"text 224",
     [](const Lines& l) { return action_value(l, "TEXT", "224", "225", " [0,224]"); }},
    {"a text TUTORIAL.INI holds",
     [](const Lines& l) {
       // Both numbers lie within 0 to 224, so the range check stays silent and only the missing
       // text 2 of the file is told.
       Check c;
       c.at = l.mission(l.timed("A", l.st({"", "ACTION", "TEXT", "1"})));
       c.past = l.mission(l.timed("A", l.st({"", "ACTION", "TEXT", "2"})));
       c.expected = l.mission(l.timed("A", l.st({"", "ACTION", "TEXT", "2"}) +
                                               l.note(4, kMsgGameNoText)));
       return c;
     }},
    {"a text of the source without TUTORIAL.INI",
     [](const Lines& l) {
       std::string text = l.st({"", "ACTION", "TEXT", "3"}).substr(0) ;
       // The text goes in before the statement's newline, as a comment in backquotes on the same
       // line. This gives text 3 its words in the source itself.
       text.insert(text.size() - 1, "      ; `Three`");
       Check c;
       // The two sources are equal. Only the file beside them differs, as tutorial_past takes it
       // away.
       c.at = c.past = l.mission(l.timed("A", text));
       c.expected = l.mission(l.timed("A", text + l.note(4, kMsgGameNoText)));
       c.tutorial_past = std::nullopt;
       return c;
     }},
    {"vehicle 21 of BUILTUNIT",
     [](const Lines& l) {
       return event_value(l, "BUILTUNIT", "21", "22", l.note(4, kMsgGameRange, " [0,21]"));
     }},
    {"aircraft 6 of BUILTAIR",
     [](const Lines& l) {
       return event_value(l, "BUILTAIR", "6", "7", l.note(4, kMsgGameRange, " [0,6]"));
     }},
    {"structure 31 of BLDGEXISTS",
     [](const Lines& l) {
       // The values are written as names of structures, yet the annotation shows the range of
       // their numbers.
       return event_value(l, "BLDGEXISTS", "TESLACOIL", "FAKEWEAP",
                          l.note(4, kMsgGameRange, " [0,31]"));
     }},
    {"a whole number of tenths",
     [](const Lines& l) {
       // One decimal passes, as 2.5 is 25 tenths. 2.55 would be 25.5 tenths.
       return event_value(l, "TIME", "2.5", "2.55", l.note(4, kMsgGameFraction));
     }},
    {"a 32-bit number",
     [](const Lines& l) {
       // 2147483647 is the largest signed 32-bit number. One more gets the same message as a
       // fraction, and no range is shown.
       return event_value(l, "CREDITS", "2147483647", "2147483648",
                          l.note(4, kMsgGameFraction));
     }},
    {"a house in column 1",
     [](const Lines& l) {
       // No line names the owner: the cause is told once, at the first line
       // that carries it, not at every line after it.
       std::string trigger_past = l.st({"", "TRIG", "T"}) + l.note(1, kMsgGameRange, " [0,19]") +
                                  l.st({"", "EVENT", "TIME", "1"}) + l.reveal();
       Check c;
       c.at = l.mission(l.timed("T", l.reveal()));
       // The same three statements as trigger_past without its note. The event and the action
       // inherit the missing owner and must not be told again.
       c.past = l.mission(l.st({"", "TRIG", "T"}) + l.st({"", "EVENT", "TIME", "1"}) + l.reveal());
       c.expected = l.mission(trigger_past);
       return c;
     }},
    {"a team type's priority: up to 31, whole",
     // The game keeps the priority and compares it: 16 to 31 are read as
     // written, as column 8 takes them.
     [](const Lines& l) {
       // Written out here because team() has no parameter for column 8. The value past the limit,
       // 16.5, is below 31, so the finding can only be about the fraction.
       auto team = [&](const std::string& priority, const std::string& note) {
         return l.st({"GREECE", "TEAM", "T", "", "", "", "", priority, "", "", "A"}) + note +
                l.member("E1") + l.step("UNLOAD");
       };
       Check c;
       c.at = l.mission(team("31", ""));
       c.past = l.mission(team("16.5", ""));
       c.expected = l.mission(team("16.5", l.note(8, kMsgGameFraction)));
       return c;
     }},
    {"a team type's maximum",
     [](const Lines& l) {
       // The maximum is column 9. The case tests the lower end alone: 0 passes and -1 is told,
       // while the upper bound 255 shows only in the message.
       auto team = [&](const std::string& maximum, const std::string& note) {
         return l.st({"GREECE", "TEAM", "T", "", "", "", "", "", maximum, "", "A"}) + note +
                l.member("E1") + l.step("UNLOAD");
       };
       Check c;
       c.at = l.mission(team("0", ""));
       c.past = l.mission(team("-1", ""));
       c.expected = l.mission(team("-1", l.note(9, kMsgGameRange, " [0,255]")));
       return c;
     }},
    {"a whole member count",
     [](const Lines& l) {
       // The count is column 4 of the MEMBER statement, and the annotation has to stand between
       // the member and the step.
       Check c;
       c.at = l.mission(l.team("T", l.member("E1", "2"), l.step("UNLOAD")));
       c.past = l.mission(l.team("T", l.member("E1", "2.5"), l.step("UNLOAD")));
       c.expected = l.mission(l.team("T", l.member("E1", "2.5") + l.note(4, kMsgGameFraction),
                                     l.step("UNLOAD")));
       return c;
     }},
    {"a whole sub-cell",
     [](const Lines& l) {
       // Column 10 means the sub-cell for a soldier and whether it can be sold for a structure, so
       // this case and the next check one column under two rules.
       auto soldier = [&](const std::string& sub_cell) {
         return l.st({"GREECE", "ITEM", "RIFLEMAN", "", cell(20, 20), "", "", "", "", sub_cell});
       };
       Check c;
       c.at = l.mission(soldier("2"));
       c.past = l.mission(soldier("2.5"));
       c.expected = l.mission(soldier("2.5") + l.note(10, kMsgGameFraction));
       return c;
     }},
    {"a sellable structure",
     [](const Lines& l) {
       // For a structure, column 10 is a switch: 1 passes and 2 is out of the range 0 to 1.
       auto yard = [&](const std::string& sellable) {
         return l.st({"GREECE", "ITEM", "CONYARD", "", cell(20, 20), "", "", "", "", sellable});
       };
       Check c;
       c.at = l.mission(yard("1"));
       c.past = l.mission(yard("2"));
       c.expected = l.mission(yard("2") + l.note(10, kMsgGameRange, " [0,1]"));
       return c;
     }},
    {"the first wall",
     [](const Lines& l) {
       // The two wall cases fix the ends of the range of walls: FAKERADAR passes just before
       // SANDBAGS, and AVMINE passes just beyond WIREFENCE. A shift of either bound by one fails
       // one of them.
       auto item = [&](const std::string& type) {
         return l.st({"GREECE", "ITEM", type, "", cell(20, 20)});
       };
       Check c;
       c.at = l.mission(item("FAKERADAR"));
       c.past = l.mission(item("SANDBAGS"));
       c.expected = l.mission(item("SANDBAGS") + l.note(3, kMsgGameWall));
       return c;
     }},
    {"the last wall",
     [](const Lines& l) {
       auto item = [&](const std::string& type) {
         return l.st({"GREECE", "ITEM", type, "", cell(20, 20)});
       };
       Check c;
       c.at = l.mission(item("AVMINE"));
       c.past = l.mission(item("WIREFENCE"));
       c.expected = l.mission(item("WIREFENCE") + l.note(3, kMsgGameWall));
       return c;
     }},
    {"an object's place",
     [](const Lines& l) {
       // The finding names column 5 although the statement ends at column 3: it points to where
       // the place is missing.
       Check c;
       c.at = l.mission(l.st({"GREECE", "ITEM", "LIGHTTANK", "", cell(20, 20)}));
       c.past = l.mission(l.st({"GREECE", "ITEM", "LIGHTTANK"}));
       c.expected = l.mission(l.st({"GREECE", "ITEM", "LIGHTTANK"}) + l.note(5, kMsgGameNoMapCell));
       return c;
     }},
    {"the last cell of the map",
     [](const Lines& l) {
       // The map has 128 by 128 cells, so the last one is 127 * 128 + 127 = 16383. It is a valid
       // cell, but row 127 lies below the frame, whose last row is 109.
       Check c;
       c.at = l.mission(l.st({"GREECE", "CELL", "5", "", "16383"}));
       // The last cell lies outside the frame: a waypoint there is told so.
       c.at_expected = c.at + l.warn(5, kMsgWarnOutsideFrame);
       c.past = l.mission(l.st({"GREECE", "CELL", "5", "", "16384"}));
       c.expected = l.mission(l.st({"GREECE", "CELL", "5", "", "16384"}) +
                              l.note(5, kMsgGameNoMapCell));
       return c;
     }},
    {"the last cell of MOVECELL",
     [](const Lines& l) {
       // The same bound as for a waypoint, but told as a range and not as a missing cell. Cell
       // 16383 brings no frame warning here, so at_expected stays empty.
       Check c;
       c.at = l.mission(l.team("T", l.member("E1"), l.step("MOVECELL", "", "16383")));
       c.past = l.mission(l.team("T", l.member("E1"), l.step("MOVECELL", "", "16384")));
       c.expected = l.mission(l.team("T", l.member("E1"),
                                     l.step("MOVECELL", "", "16384") +
                                         l.note(5, kMsgGameRange, " [0,16383]")));
       return c;
     }},
    {"500 vehicles",
     [](const Lines& l) {
       // The store for [UNITS] is raised to 600 so that the 501st vehicle reaches the game's limit
       // before it runs out of records.
       Check c;
       c.library = testing::with_library_line(testing::quick_shipped_library(), 2, 29,
                                              "29=[UNITS],600");
       c.at = l.mission(objects(l, "LIGHTTANK", 500, ""));
       c.past = l.mission(objects(l, "LIGHTTANK", 501, ""));
       c.expected = l.mission(objects(l, "LIGHTTANK", 501, l.note(3, kMsgGameTooMany, " [0,499]")));
       return c;
     }},
    {"100 vessels",
     [](const Lines& l) {
       // Vessels have a limit of their own, 100, numbered 0 to 99. The store of 200 leaves room
       // for the 101st.
       Check c;
       c.library = testing::with_library_line(testing::quick_shipped_library(), 2, 30,
                                              "30=[SHIPS],200");
       c.at = l.mission(objects(l, "GUNBOAT", 100, ""));
       c.past = l.mission(objects(l, "GUNBOAT", 101, ""));
       c.expected = l.mission(objects(l, "GUNBOAT", 101, l.note(3, kMsgGameTooMany, " [0,99]")));
       return c;
     }},
    {"500 terrain objects",
     [](const Lines& l) {
       // The terrain comes from the map file, so the source is the same in both runs and only the
       // map grows. The store for [TERRAIN] is raised to 600 for the same reason as that for
       // vehicles.
       auto map = [](long n) {
         std::string text = std::string(kMap) + "[TERRAIN]\n";
         for (long i = 0; i < n; i++) text += cell(10 + i / 100, 10 + i % 100) + "=T01\n";
         return text;
       };
       Check c;
       c.library = testing::with_library_line(testing::quick_shipped_library(), 2, 28,
                                              "28=[TERRAIN],600");
       // A finding in the map has no line of the source to follow, so its annotation stands above
       // the first line, and the suffix gives the file and the line.
       c.at = c.past = l.mission(l.timed("S", l.reveal()));
       c.map_at = map(500);
       c.map_past = map(501);
       // [Map] takes lines 1 to 6, [TERRAIN] line 7: the 501st is line 508.
       c.expected = l.note(1, kMsgGameTooMany, " [0,499] [SCEN.MPR line 508]") + c.past;
       return c;
     }},
    {"one cell trigger per cell",
     [](const Lines& l) {
       // The CELL statement names neither owner nor trigger: it belongs to the trigger written
       // just before it. A and B pass on the neighbouring cells 2580 and 2581, and on the same
       // cell the second one is told.
       auto area = [&](const std::string& name, const std::string& place,
                       const std::string& note) {
         return l.st({"GREECE", "TRIG", name}) + l.st({"", "EVENT", "ENTERED"}) +
                l.reveal() + l.st({"", "CELL", "", "", place}) + note;
       };
       Check c;
       c.at = l.mission(area("A", cell(20, 20), "") + area("B", cell(20, 21), ""));
       c.past = l.mission(area("A", cell(20, 20), "") + area("B", cell(20, 20), ""));
       c.expected = l.mission(area("A", cell(20, 20), "") +
                              area("B", cell(20, 20), l.note(5, kMsgGameCellTaken)));
       return c;
     }},
    {"a mission without [Basic]",
     [](const Lines& l) {
       Check c;
       // A missing section has no line either, so this note also stands at the top of the source.
       c.at = l.mission(l.timed("S", l.reveal()));
       c.past = "[TOLK]\n" + l.timed("S", l.reveal());
       c.expected = l.note(1, kMsgGameNoBasic) + c.past;
       return c;
     }},
    {"NewINIFormat 2 (4 reads as 3)",
     [](const Lines& l) {
       Check c;
       std::string tail = "\n[TOLK]\n" + l.timed("S", l.reveal());
       // The value 4 must pass and also come back as written: the check accepts it without turning
       // it into 3.
       c.at = "[Basic]\nNewINIFormat=4\n" + tail;
       c.past = "[Basic]\nNewINIFormat=2\n" + tail;
       c.expected = "[Basic]\nNewINIFormat=2\n" + l.note(1, kMsgGameIniFormat) + tail;
       return c;
     }},
    {"the player's house",
     [](const Lines& l) {
       Check c;
       // The tail starts with another key of the same section, so the annotation must appear right
       // after the Player line and not at the section's end.
       std::string tail = "NewINIFormat=3\n\n[TOLK]\n" + l.timed("S", l.reveal());
       c.at = "[Basic]\nPlayer=Greece\n" + tail;
       c.past = "[Basic]\nPlayer=Greeze\n" + tail;
       c.expected = "[Basic]\nPlayer=Greeze\n" + l.note(1, kMsgGamePlayer) + tail;
       return c;
     }},
    {"a [Digest] section",
     [](const Lines& l) {
       Check c;
       std::string tail = "1=x\n\n[TOLK]\n" + l.timed("S", l.reveal());
       // A header that only begins with the same letters is left alone, which shows that the whole
       // name is compared.
       c.at = std::string(kBasic) + "[Digests]\n" + tail;
       c.past = std::string(kBasic) + "[Digest]\n" + tail;
       c.expected = std::string(kBasic) + "[Digest]\n" + l.note(1, kMsgGameDigest) + tail;
       return c;
     }},
    {"a key given twice",
     [](const Lines& l) {
       return greece(l, "Credits=50\nEdge=South\n", "Credits=50\nCredits=60\n",
                     l.note(1, kMsgGameKeyTwice));
     }},
    {"a key the game takes for another",
     // 10007 and 20005: the rotated first words differ by 2, the last
     // characters by 2 the other way.
     [](const Lines& l) {
       return greece(l, "10007=a\n20006=b\n", "10007=a\n20005=b\n",
                     l.note(1, kMsgGameKeyHidden));
     }},
    {"a header in another case",
     [](const Lines& l) {
       Check c;
       // The keys below the header are the same in both runs, so the spelling of the header is the
       // only difference.
       std::string tail = "Credits=50\n\n[TOLK]\n" + l.timed("S", l.reveal());
       c.at = std::string(kBasic) + "[Greece]\n" + tail;
       c.past = std::string(kBasic) + "[GREECE]\n" + tail;
       c.expected = std::string(kBasic) + "[GREECE]\n" + l.note(1, kMsgGameHeaderSpelling) + tail;
       return c;
     }},
    {"an object section of the game in another case",
     [](const Lines& l) {
       Check c;
       // The cell is 20 * 128 + 20 = 2580, inside the frame, so the aircraft doesn't add the
       // warning of an object outside it.
       std::string tail = "0=Greece,HIND,256," + cell(20, 20) + ",0,Guard\n\n[TOLK]\n" +
                          l.timed("S", l.reveal());
       c.at = std::string(kBasic) + "[AIRCRAFT]\n" + tail;
       c.past = std::string(kBasic) + "[Aircraft]\n" + tail;
       c.expected = std::string(kBasic) + "[Aircraft]\n" + l.note(1, kMsgGameHeaderSpelling) + tail;
       return c;
     }},
    {"a section given twice",
     [](const Lines& l) {
       Check c;
       std::string tail = "Strength=2\n\n[TOLK]\n" + l.timed("S", l.reveal());
       // The first [E1] is part of both sources. Only the second header changes, and the note
       // stands at that second one.
       std::string head = std::string(kBasic) + "[E1]\nStrength=1\n\n";
       c.at = head + "[E2]\n" + tail;
       c.past = head + "[E1]\n" + tail;
       c.expected = head + "[E1]\n" + l.note(1, kMsgGameSectionTwice) + tail;
       return c;
     }},
    {"a movie of [Basic]",
     [](const Lines& l) {
       Check c;
       std::string tail = "Player=Greece\nNewINIFormat=3\n\n[TOLK]\n" + l.timed("S", l.reveal());
       c.at = "[Basic]\nIntro=ally1\nWin=<none>\n" + tail;
       c.past = "[Basic]\nIntro=ally1\nWin=ALLY3\n" + tail;
       c.expected = "[Basic]\nIntro=ally1\nWin=ALLY3\n" + l.note(1, kMsgGameMovie) + tail;
       return c;
     }},
    {"a key of [Basic] in another case",
     [](const Lines& l) {
       Check c;
       // The value USSR is a proper house in both runs, so only the spelling of the key is told,
       // with no second finding about the player.
       std::string tail = "NewINIFormat=3\n\n[TOLK]\n" + l.timed("S", l.reveal());
       c.at = "[Basic]\nPlayer=USSR\n" + tail;
       c.past = "[Basic]\nplayer=USSR\n" + tail;
       c.expected = "[Basic]\nplayer=USSR\n" + l.note(1, kMsgGameKeySpelling) + tail;
       return c;
     }},
    {"a key of a house in another case",
     [](const Lines& l) {
       return greece(l, "Credits=50\nTechLevel=3\n", "Credits=50\nTechlevel=3\n",
                     l.note(1, kMsgGameKeySpelling));
     }},
    {"a theater of the map",
     [](const Lines& l) {
       Check c;
       c.at = c.past = l.mission(l.timed("S", l.reveal()));
       c.map_at = "[Map]\nTheater=snow\nX=10\nY=10\nWidth=100\nHeight=100\n";
       c.map_past = "[Map]\nTheater=DESERT\nX=10\nY=10\nWidth=100\nHeight=100\n";
       c.expected = l.note(1, kMsgGameTheater, " [SCEN.MPR line 2]") + c.past;
       return c;
     }},
    {"ALLOWWIN as a line's second action",
     [](const Lines& l) {
       // W has two actions, which share one trigger line, so ALLOWWIN comes second there and is
       // told. C has three, and the move to a chain line puts ALLOWWIN first, so it passes.
       std::string allow = l.st({"", "ACTION", "ALLOWWIN"});
       Check c;
       // First in its line, or moved on to the first place of a chain line.
       c.at = l.mission(l.timed("W", allow + l.reveal()) +
                        l.timed("C", l.reveal() + allow + l.reveal()));
       c.past = l.mission(l.timed("W", l.reveal() + allow));
       c.expected = l.mission(l.timed("W", l.reveal() + allow + l.note(3, kMsgGameWinBlocked)));
       return c;
     }},
    {"a named cell and the place of its statement",
     // The first pass continues "^" from the last named cell (A), the second
     // from the last place (the unnamed tank at 3870).
     [](const Lines& l) {
       // The 1 in column 7 moves "^" one cell on. In `past`, continuing from A gives 2580 + 1 =
       // 2581, and continuing from the tank gives 3870 + 1 = 3871. In `at`, A is both the last
       // named cell and the last place, so the two agree on 2581.
       std::string a = l.st({"GREECE", "CELL", "", "A", cell(20, 20)});
       std::string tank = l.st({"GREECE", "ITEM", "LIGHTTANK", "", cell(30, 30)});
       std::string front = l.st({"GREECE", "ITEM", "LIGHTTANK", "FRONT", "^", "", "1"});
       Check c;
       c.at = l.mission(tank + a + front);
       c.past = l.mission(a + tank + front);
       c.expected = l.mission(a + tank + front +
                              l.note(4, kMsgGameNamedCellElsewhere,
                                     " FRONT at 2581, the statement at 3871"));
       return c;
     }},
    {"a text of TUTORIAL.INI of 127 characters",
     [](const Lines& l) {
       Check c;
       // The trigger has to use text 7, since the finding about the file's line is annotated at
       // the statement that shows it.
       c.at = c.past = l.mission(l.timed("T", l.st({"", "ACTION", "TEXT", "7"})));
       c.tutorial_at = "[Tutorial]\n7=" + std::string(125, 't') + "\n";
       // "7=" and 126 characters make 128 even before the two blanks at the end, so the line is
       // too long however those are counted.
       c.tutorial_past = "[Tutorial]\n7=" + std::string(126, 't') + "  \n";
       c.expected = l.mission(l.timed("T", l.st({"", "ACTION", "TEXT", "7"}) +
                                               l.note(4, kMsgGameLineTooLong,
                                                      " [TUTORIAL.INI line 2]")));
       return c;
     }},
    {"a map key in another case",
     [](const Lines& l) {
       Check c;
       c.at = c.past = l.mission(l.timed("S", l.reveal()));
       // Only the key changes its case. The value TEMPERATE stays, and no separate finding about a
       // missing theater is expected.
       c.map_past = "[Map]\ntheater=TEMPERATE\nX=10\nY=10\nWidth=100\nHeight=100\n";
       c.expected = l.note(1, kMsgGameKeySpelling, " [SCEN.MPR line 2]") + c.past;
       return c;
     }},
    {"a key of the map given twice",
     [](const Lines& l) {
       Check c;
       c.at = c.past = l.mission(l.timed("S", l.reveal()));
       c.map_at = std::string(kMap) + "[TERRAIN]\n" + cell(20, 20) + "=T01\n" + cell(20, 21) + "=T02\n";
       c.map_past = std::string(kMap) + "[TERRAIN]\n" + cell(20, 20) + "=T01\n" + cell(20, 20) + "=T02\n";
       c.expected = l.note(1, kMsgGameKeyTwice, " [SCEN.MPR line 9]") + c.past;
       return c;
     }},
    {"a line of the map of 127 characters",
     [](const Lines& l) {
       Check c;
       c.at = c.past = l.mission(l.timed("S", l.reveal()));
       // As in a passed-through line of the source, the key counts: "1=" and 125 characters are
       // 127. The line is the map's eighth, after six lines of [Map] and the header.
       c.map_at = std::string(kMap) + "[MapPack]\n1=" + std::string(125, 'A') + "\n";
       c.map_past = std::string(kMap) + "[MapPack]\n1=" + std::string(126, 'A') + "\n";
       c.expected = l.note(1, kMsgGameLineTooLong, " [SCEN.MPR line 8]") + c.past;
       return c;
     }},
    {"a header without its ]",
     [](const Lines& l) {
       Check c;
       std::string tail = "Strength=2\n\n[TOLK]\n" + l.timed("S", l.reveal());
       // A header that isn't closed gets the same message as one in the wrong case.
       c.at = std::string(kBasic) + "[E1]\n" + tail;
       c.past = std::string(kBasic) + "[E1\n" + tail;
       c.expected = std::string(kBasic) + "[E1\n" + l.note(1, kMsgGameHeaderSpelling) + tail;
       return c;
     }},
    {"the frame's border",
     [](const Lines& l) {
       Check c;
       c.at = c.past = l.mission(l.timed("S", l.reveal()));
       c.map_at = "[Map]\nX=1\nY=10\nWidth=100\nHeight=100\n";
       c.map_past = "[Map]\nX=0\nY=10\nWidth=100\nHeight=100\n";
       c.expected = l.note(1, kMsgGameFrameBorder, " [1,126] [SCEN.MPR line 1]") + c.past;
       return c;
     }},
    {"a text with a semicolon",
     [](const Lines& l) {
       // The statement's newline is cut off so that the text can follow on the same line, and then
       // added again. The first semicolon starts the comment that holds the text, so only the one
       // inside the backquotes is at fault.
       auto action = [&](const std::string& text) {
         std::string line = l.st({"", "ACTION", "TEXT", "5"});
         return line.substr(0, line.size() - 1) + "     ; `" + text + "`\n";
       };
       Check c;
       c.at = l.mission(l.timed("A", action("Go, go")));
       c.past = l.mission(l.timed("A", action("Go; go")));
       c.expected = l.mission(l.timed("A", action("Go; go") + l.note(4, kMsgGameTextSemicolon)));
       return c;
     }},
    {"a text line of 127 characters",
     [](const Lines& l) {
       // The mission writes the text as "5=" and its characters, so a text of 125 gives a line of
       // 127 and one of 126 a line of 128. The length of the statement itself doesn't matter.
       auto action = [&](size_t length) {
         std::string line = l.st({"", "ACTION", "TEXT", "5"});
         return line.substr(0, line.size() - 1) + "     ; `" + std::string(length, 't') + "`\n";
       };
       Check c;
       c.at = l.mission(l.timed("A", action(125)));  // 5=  and 125 characters
       c.past = l.mission(l.timed("A", action(126)));
       c.expected = l.mission(l.timed("A", action(126) + l.note(4, kMsgGameLineTooLong)));
       return c;
     }},
    // ---- the warnings ----
    {"a special waypoint handed out",
     [](const Lines& l) {
       // With 97 explicit waypoints the flare gets number 97, and with 98 it gets 98, the first
       // number handed out that draws the warning.
       Check c;
       c.at = l.mission(waypoints_and_flare(l, 97, ""));
       c.past = l.mission(waypoints_and_flare(l, 98, ""));
       c.expected = l.mission(waypoints_and_flare(l, 98, l.warn(5, kMsgWarnSpecialWaypoint)));
       return c;
     }},
    {"a global set and never tested",
     [](const Lines& l) {
       Check c;
       // The event GLOBALSET of a second trigger is enough as the test. Without it the warning
       // goes to column 4 of the action, the global's name.
       std::string set = l.timed("A", l.st({"", "ACTION", "SETGLOBAL", "G"}));
       c.at = l.mission(set + l.st({"GREECE", "TRIG", "B"}) +
                        l.st({"", "EVENT", "GLOBALSET", "G"}) + l.reveal());
       c.past = l.mission(set);
       c.expected = l.mission(set + l.warn(4, kMsgWarnGlobalUntested));
       return c;
     }},
    {"a global tested and never set",
     [](const Lines& l) {
       Check c;
       // Here the test is GLOBALCLR. Clearing a global doesn't count as setting it, so CLRGLOBAL
       // leaves the warning in place, and it is given at the event and not at the action.
       std::string test = l.st({"GREECE", "TRIG", "B"}) + l.st({"", "EVENT", "GLOBALCLR", "G"});
       c.at = l.mission(test + l.reveal() + l.timed("A", l.st({"", "ACTION", "SETGLOBAL", "G"})));
       c.past = l.mission(test + l.reveal() +
                          l.timed("A", l.st({"", "ACTION", "CLRGLOBAL", "G"})));
       c.expected = l.mission(test + l.warn(4, kMsgWarnGlobalUnset) + l.reveal() +
                              l.timed("A", l.st({"", "ACTION", "CLRGLOBAL", "G"})));
       return c;
     }},
    {"a team type used nowhere",
     [](const Lines& l) {
       // The TEAM statements below leave column 11 empty on purpose, unlike those of team().
       // REINFORCE names the team type before it is defined, and that counts as a use.
       std::string rest = l.member("E1") + l.step("UNLOAD");
       Check c;
       c.at = l.mission(l.timed("A", l.st({"", "ACTION", "REINFORCE", "T"})) +
                        l.st({"GREECE", "TEAM", "T"}) + rest);
       c.past = l.mission(l.st({"GREECE", "TEAM", "T"}) + rest);
       c.expected = l.mission(l.st({"GREECE", "TEAM", "T"}) + l.warn(3, kMsgWarnTeamUnused) + rest);
       return c;
     }},
    {"a trigger nothing carries",
     [](const Lines& l) {
       // DESTROYED needs an object that carries the trigger. The POWER statement names no trigger:
       // standing after the trigger's lines is enough to attach it.
       std::string events = l.st({"", "EVENT", "DESTROYED"}) + l.reveal();
       Check c;
       c.at = l.mission(l.st({"GREECE", "TRIG", "D"}) + events +
                        l.st({"GREECE", "ITEM", "POWER", "", cell(20, 20)}));
       c.past = l.mission(l.st({"GREECE", "TRIG", "D"}) + events);
       c.expected = l.mission(l.st({"GREECE", "TRIG", "D"}) +
                              l.warn(3, kMsgWarnTriggerUnused) + events);
       return c;
     }},
    {"an object outside the frame",
     [](const Lines& l) {
       Check c;
       // The frame starts at column 10 and is 100 wide, so 109 is its last column and 110 the
       // first outside.
       c.at = l.mission(l.st({"GREECE", "ITEM", "LIGHTTANK", "", cell(10, 109)}));
       c.past = l.mission(l.st({"GREECE", "ITEM", "LIGHTTANK", "", cell(10, 110)}));
       c.expected = l.mission(l.st({"GREECE", "ITEM", "LIGHTTANK", "", cell(10, 110)}) +
                              l.warn(5, kMsgWarnOutsideFrame));
       return c;
     }},
    {"a cell trigger area outside the frame",
     [](const Lines& l) {
       // Column 9 gives the width of the area. From column 100, ten cells end at 109, the frame's
       // last column, and eleven end at 110. The warning goes to the place in column 5 and not to
       // the width.
       auto area = [&](const std::string& columns, const std::string& note) {
         return l.st({"GREECE", "TRIG", "A"}) + l.st({"", "EVENT", "ENTERED"}) + l.reveal() +
                l.st({"", "CELL", "", "", cell(109, 100), "", "", "1", columns}) + note;
       };
       Check c;
       c.at = l.mission(area("10", ""));
       c.past = l.mission(area("11", ""));
       c.expected = l.mission(area("11", l.warn(5, kMsgWarnOutsideFrame)));
       return c;
     }},
    {"a waypoint outside the frame",
     [](const Lines& l) {
       Check c;
       // The frame's last cell is row 109, column 109. The case steps over the bottom edge, where
       // the object case above steps over the right one.
       c.at = l.mission(l.st({"GREECE", "CELL", "7", "", cell(109, 109)}));
       c.past = l.mission(l.st({"GREECE", "CELL", "7", "", cell(110, 109)}));
       c.expected = c.past + l.warn(5, kMsgWarnOutsideFrame);
       return c;
     }},
    {"a waypoint that a step takes outside the frame",
     [](const Lines& l) {
       // The cell GOAL has no number of its own and becomes a waypoint through the MOVE step. The
       // warning therefore stands after the STEP, the source's last line, and not after the CELL
       // statement that gives the place.
       auto mission = [&](const std::string& place) {
         return l.mission(l.st({"GREECE", "CELL", "", "GOAL", place}) +
                          l.team("T", l.member("RIFLEMAN"), "") +
                          l.st({"", "STEP", "MOVE", "", "GOAL"}));
       };
       Check c;
       c.at = mission(cell(10, 109));
       c.past = mission(cell(10, 110));
       c.expected = c.past + l.warn(5, kMsgWarnOutsideFrame);
       return c;
     }},
    {"a terrain object of the map outside the frame",
     [](const Lines& l) {
       Check c;
       c.at = c.past = l.mission(l.st({"GREECE", "ITEM", "LIGHTTANK", "", cell(20, 20)}));
       c.map_at = std::string(kMap) + "[TERRAIN]\n" + cell(109, 109) + "=T01\n";
       c.map_past = std::string(kMap) + "[TERRAIN]\n" + cell(109, 110) + "=T01\n";
       c.expected = l.warn(1, kMsgWarnOutsideFrame, ": T01 at 14062 [SCEN.MPR line 8]") + c.past;
       return c;
     }},
    {"an aircraft of the source outside the frame",
     [](const Lines& l) {
       // The section follows the statements, so the aircraft's line is the last of the source and
       // its warning can be appended. Cell 9 * 128 + 10 is 1162, one row above the frame.
       auto mission = [&](const std::string& place) {
         return l.mission(l.st({"GREECE", "ITEM", "LIGHTTANK", "", cell(20, 20)})) +
                "\n[AIRCRAFT]\n0=Greece,HIND,256," + place + ",0,Guard\n";
       };
       Check c;
       c.at = mission(cell(10, 10));
       c.past = mission(cell(9, 10));
       c.expected = c.past + l.warn(1, kMsgWarnOutsideFrame, ": HIND at 1162");
       return c;
     }},
    {"two vehicles on a cell",
     [](const Lines& l) {
       // The second vehicle is the one told. The first, which was there before it, gets no
       // annotation.
       std::string first = l.st({"GREECE", "ITEM", "LIGHTTANK", "", cell(20, 20)});
       Check c;
       c.at = l.mission(first + l.st({"GREECE", "ITEM", "LIGHTTANK", "", cell(20, 21)}));
       c.past = l.mission(first + l.st({"GREECE", "ITEM", "LIGHTTANK", "", cell(20, 20)}));
       c.expected = l.mission(first + l.st({"GREECE", "ITEM", "LIGHTTANK", "", cell(20, 20)}) +
                              l.warn(5, kMsgWarnSharedCell));
       return c;
     }},
    {"two structures' footprints",
     [](const Lines& l) {
       // A power plant stands on 2 x 2 cells from its top left cell.
       std::string first = l.st({"GREECE", "ITEM", "POWER", "", cell(20, 20)});
       // The first plant covers rows 20 and 21 and columns 20 and 21. Plants at column 22 or row
       // 22 only touch it, while one at row 21, column 21, which is 2709, shares its last cell.
       // The message uses the game's name POWR and puts the later structure first.
       auto second = [&](long row, long column) {
         return l.st({"GREECE", "ITEM", "POWER", "", cell(row, column)});
       };
       Check c;
       c.at = l.mission(first + second(20, 22) + second(22, 20));
       c.past = l.mission(first + second(21, 21));
       c.expected = l.mission(first + second(21, 21) +
                              l.warn(5, kMsgWarnFootprints, " POWR at 2709 and POWR at 2580"));
       return c;
     }},
    {"a vehicle on a footprint",
     [](const Lines& l) {
       std::string power = l.st({"GREECE", "ITEM", "POWER", "", cell(20, 20)});
       // The two cells at the limit lie directly right of and below the footprint. Cell 2709 is
       // its bottom right cell, so only a check of all four cells finds the tank.
       auto tank = [&](long row, long column) {
         return l.st({"GREECE", "ITEM", "LIGHTTANK", "", cell(row, column)});
       };
       Check c;
       c.at = l.mission(power + tank(20, 22) + tank(22, 21));
       c.past = l.mission(power + tank(21, 21));
       c.expected = l.mission(power + tank(21, 21) +
                              l.warn(5, kMsgWarnOnFootprint, " 1TNK at 2709 on POWR at 2580"));
       return c;
     }},
    {"a footprint over a soldier placed before it",
     [](const Lines& l) {
       // The soldiers at row 23 and at column 23 stand just outside the 3 by 3 cells of the yard,
       // and the one at row 22, column 22 (2838) on its last cell. The warning follows the yard,
       // the later statement, though its text names the soldier first.
       auto soldier = [&](long row, long column) {
         return l.st({"GREECE", "ITEM", "RIFLEMAN", "", cell(row, column)});
       };
       std::string yard = l.st({"GREECE", "ITEM", "CONYARD", "", cell(20, 20)});
       Check c;
       c.at = l.mission(soldier(23, 20) + soldier(20, 23) + yard);
       c.past = l.mission(soldier(22, 22) + yard);
       c.expected = l.mission(soldier(22, 22) + yard +
                              l.warn(5, kMsgWarnOnFootprint, " E1 at 2838 on FACT at 2580"));
       return c;
     }},
    {"a footprint past the frame",
     [](const Lines& l) {
       // The plant's own cell is inside the frame in both runs. From column 109 its second column
       // is 110, so the footprint and not the place alone is tested.
       auto power = [&](long column) {
         return l.st({"GREECE", "ITEM", "POWER", "", cell(108, column)});
       };
       Check c;
       c.at = l.mission(power(108));
       c.past = l.mission(power(109));
       c.expected = c.past + l.warn(5, kMsgWarnOutsideFrame);
       return c;
     }},
    {"two soldiers on a sub-cell",
     [](const Lines& l) {
       // Soldiers may share a cell as long as their sub-cells differ, so 1 and 2 pass, and only
       // the same sub-cell twice is told.
       auto soldier = [&](const std::string& sub_cell) {
         return l.st({"GREECE", "ITEM", "RIFLEMAN", "", cell(20, 20), "", "", "", "", sub_cell});
       };
       Check c;
       c.at = l.mission(soldier("1") + soldier("2"));
       c.past = l.mission(soldier("1") + soldier("1"));
       c.expected = l.mission(soldier("1") + soldier("1") + l.warn(5, kMsgWarnSharedCell));
       return c;
     }},
};

// The annotation lines of a source: errors and warnings.
long annotations(const std::string& text, bool warnings) {
  long count = 0;
  // A last line without a newline is counted too: its end becomes the size of the text, and the
  // step past it ends the loop.
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    // An annotation is a line that starts with ";" and holds a "?". The second condition keeps
    // plain comment lines out of the count.
    bool note = !line.empty() && line[0] == ';' && line.find('?') != std::string::npos;
    // The ";!" start tells a warning from an error, so each line is counted under exactly one of
    // the two values of `warnings`.
    if (note && (line.compare(0, 2, ";!") == 0) == warnings) count++;
    at = end + 1;
  }
  return count;
}

TEST(GameChecks, EachAtItsLimitAndPastIt) {
  Lines lines;
  for (const auto& k : kChecks) {
    SCOPED_TRACE(k.name);
    Check c = k.make(lines);
    std::string at_expected = c.at_expected.empty() ? c.at : c.at_expected;

    MissionRun at(c.library, c.at, c.map_at, c.tutorial_at);
    EXPECT_EQ(at.new_source, at_expected);
    // Only errors are excluded here: a case may have a warning at its limit, which at_expected has
    // already compared.
    EXPECT_TRUE(at.no_errors()) << at.transcript;

    MissionRun past(c.library, c.past, c.map_past, c.tutorial_past);
    EXPECT_EQ(past.new_source, c.expected);
    // The expected counts come from the expected source itself, so a case can't state a number
    // that disagrees with its annotations. Subtracting those of the input leaves only what the run
    // adds: two for the case of carried chain lines, for example.
    long errors = annotations(c.expected, false) - annotations(c.past, false);
    long warnings = annotations(c.expected, true) - annotations(c.past, true);
    EXPECT_EQ(past.errors, errors);
    EXPECT_EQ(past.warnings, warnings);
    // A warning keeps the mission file; an error deletes it.
    EXPECT_EQ(past.mission.empty(), errors > 0);
    // The closing line of the transcript is compared only when there are warnings, with their
    // number in it.
    if (warnings > 0) {
      EXPECT_TRUE(testing::ends_with(
          past.transcript, std::to_string(warnings) + " warning(s) annotated in the source.\n"))
          << past.transcript;
    }

    // The same source that was told above goes through without the checks. That it comes back
    // unchanged shows that each finding is the game's check and not a rule of the compiler itself.
    MissionRun plain(testing::without_game_checks(c.library), c.past, c.map_past,
                     c.tutorial_past);
    EXPECT_EQ(plain.new_source, c.past);
    EXPECT_TRUE(plain.no_errors()) << plain.transcript;
    EXPECT_EQ(plain.warnings, 0);
  }
}

// The next run removes the annotations of warnings and errors alike and
// writes them anew; comment lines of the designer stay, also those that
// start with ";!" or hold a "!" but no "?".
TEST(GameChecks, TheNextRunReplacesTheAnnotationsOfWarningsAndErrors) {
  Lines l;
  // Neither line holds a "?", which is what sets them apart from annotations. The second starts
  // with ";!" to show that this alone doesn't get a line removed.
  std::string comments = "; Watch out!\n;! a remark of mine\n";
  std::string source =
      l.mission(comments + l.st({"GREECE", "ITEM", "LIGHTTANK", "", cell(20, 20)}) +
                l.st({"GREECE", "ITEM", "LIGHTTANK", "", cell(20, 20)}) +
                l.timed("A", l.st({"", "ACTION", "SPEECH", "116"})));
  // One warning and one error in a single source: the second tank shares cell 2580 with the first,
  // and speech 116 is past 115.
  std::string annotated =
      l.mission(comments + l.st({"GREECE", "ITEM", "LIGHTTANK", "", cell(20, 20)}) +
                l.st({"GREECE", "ITEM", "LIGHTTANK", "", cell(20, 20)}) +
                l.warn(5, kMsgWarnSharedCell) +
                l.timed("A", l.st({"", "ACTION", "SPEECH", "116"}) +
                                 l.note(4, kMsgGameRange, " [0,115]")));
  MissionRun first(testing::shipped_library(), source, kMap, std::string(kTutorial));
  EXPECT_EQ(first.new_source, annotated);
  // The second run reads the annotated source. Equal text shows that old annotations are neither
  // kept beside the new ones nor lost, and the counts below show that both problems were found
  // again.
  MissionRun second(testing::shipped_library(), first.new_source, kMap, std::string(kTutorial));
  EXPECT_EQ(second.new_source, annotated);
  EXPECT_EQ(second.errors, 1);
  EXPECT_EQ(second.warnings, 1);
}

// Each message of a check is switched off in table 16 as any message: it is
// then neither annotated nor counted.
TEST(GameChecks, AMessageSwitchedOffChecksNothing) {
  Lines l;
  // The two calls are nested so that the second change is made to the library that already has the
  // first. Rows 42 and 55 are the two messages that this same source draws in the test before.
  std::string library = testing::with_library_line(
      testing::with_library_line(testing::shipped_library(), 16, 42, "42=0,Off"), 16, 55,
      "55=0,Off");
  std::string source =
      l.mission(l.st({"GREECE", "ITEM", "LIGHTTANK", "", cell(20, 20)}) +
                l.st({"GREECE", "ITEM", "LIGHTTANK", "", cell(20, 20)}) +
                l.timed("A", l.st({"", "ACTION", "SPEECH", "116"})));
  MissionRun run(library, source, kMap, std::string(kTutorial));
  // With both messages off, the source comes back without an annotation, and the run counts as one
  // without errors, so the value 116 is let through.
  EXPECT_EQ(run.new_source, source);
  EXPECT_TRUE(run.no_errors()) << run.transcript;
  EXPECT_EQ(run.warnings, 0);
}

}  // namespace
}  // namespace tolk
