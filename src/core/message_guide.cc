/*
 * Holds one constant table of diagnostic messages and serves it in two forms: a single entry as a
 * block of plain text, and the whole table as Markdown. A caller that wants one entry looks it up
 * by number, tests the pointer for null and passes the entry on to the text builder; the Markdown
 * builder needs no lookup and walks the table itself. Both builders copy the same strings, so a
 * change of wording in the table shows in both outputs. Nothing here writes to the table, so no
 * call depends on an earlier one.
 */
#include "core/message_guide.h"

#include <iterator>

namespace tolk {

namespace {

// The initialisers fill MessageGuide by position. Its last four fields share one type, so two
// swapped strings still compile and only show up as text under the wrong label. Adjacent literals
// join without a separator, which is why a split string keeps a blank before its closing quote. A
// comma lost between two fields joins them as well and leaves mend null, which the string building
// below must not receive. The numbers are those of the Message enum, each used once: 1 to 61, then
// 90.
const MessageGuide kGuide[] = {
    {1, "Unknown owner", "column 1 (or column 4 of a house event or action) names no house",
     "a misspelt house, or a name of the game's that the library spells otherwise",
     "write one of the owners of the library (section 9); the note names the nearest"},
    {2, "Unknown order", "column 11 of an object, or column 4 of `DO`, is not an order",
     "a misspelt order, or a word shifted out of its column",
     "write an order of the list (section 9); the note names the nearest"},
    {3, "Unknown target kind", "column 4 of `TARGET` or `ATTACK` is not a target kind",
     "a misspelt kind, or an empty column 4", "write a target kind of the list (section 9)"},
    {4, "Unknown direction", "column 9 of an object is not one of the sixteen directions",
     "a misspelt direction, or a number where a compass name belongs",
     "write N, NNE, NE, ... (section 9)"},
    {5, "Unknown formation", "column 4 of `FORMATION` is not a formation",
     "a misspelt formation", "write a formation of the list (section 9)"},
    {6, "Unknown special weapon", "column 4 of `SPECIAL1` or `SPECIAL`",
     "a misspelt weapon", "write a special weapon of the list (section 9)"},
    {7, "Unknown team mission", "column 3 of a `STEP`", "a misspelt step",
     "write a team mission of the list (section 9); the note names the nearest"},
    {8, "Unknown event", "column 3 of an event line", "a misspelt event",
     "write an event of the list (section 9); the note names the nearest"},
    {9, "Unknown action", "column 3 of an `ACTION`", "a misspelt action",
     "write an action of the list (section 9); the note names the nearest"},
    {10, "Unknown trigger", "column 4 names no trigger of the source",
     "a misspelt name, or a trigger that draws message 26 at its `TRIG` line",
     "write the name of a `TRIG` line of the source; the note names the nearest"},
    {11, "Unknown team type", "column 4 names no team type of the source",
     "a misspelt name, or a team type that found no room",
     "write the name of a `TEAM` line of the source; the note names the nearest"},
    {12, "Not a number", "a column that takes a number holds something else",
     "a word in a number's column, or a text that ran in from the column before",
     "write a whole number; a note names a text that runs into the next column"},
    {13, "Out of range [lo,hi]", "the number lies outside the range shown",
     "a number too large or too small for its column",
     "write a number within the range of the message"},
    {14, "Letter not allowed [letters]", "a flag column holds a letter other than those shown",
     "a misspelt flag", "write only the letters of the message"},
    {15, "Statement out of order",
     "the statement cannot follow the one before (section 3); later statements are not checked",
     "a misspelt keyword in column 2 (the note says so), or a statement of a group that was closed",
     "mend the keyword, or move the statement into its group"},
    {16, "Unknown object type", "column 3 (or 4) is not an object type",
     "a misspelt type, or a type of the expansions that the library leaves out",
     "write a type of the list (section 9); the note names the nearest"},
    {17, "Object type not allowed here",
     "the type is of the wrong class: a structure as a team member, an aircraft as `ITEM`, an "
     "infantry type for `BUILT`",
     "a type of another class than the statement places", "write a type of the class the statement takes"},
    {18, "Trigger name used twice", "two triggers have the name in column 3",
     "a trigger copied and not renamed", "give each trigger a name of its own"},
    {19, "Team type name used twice", "two team types have the name in column 3",
     "a team type copied and not renamed", "give each team type a name of its own"},
    {20, "Cell name defined twice", "the name in column 4 names two places",
     "a cell copied and not renamed", "give each place a name of its own"},
    {21, "Unknown cell", "the base in column 5 is no cell name (or no named position)",
     "a misspelt cell name, a base that never resolves, or a value that slipped into column 5",
     "write the name of a `CELL` line; the note names the nearest"},
    {22, "Base list has another owner", "a base list entry of another owner than the first entry",
     "a structure of another house placed in the base list", "give the base list one owner"},
    {23, "Waypoint already set", "the waypoint in column 3 already stands for a place",
     "two cells given one waypoint number", "give each cell a waypoint of its own"},
    {24, "Location missing", "the action or step needs a place in columns 5 to 7",
     "columns 5 to 7 left empty", "write a cell name or a place in column 5"},
    {25, "Trigger or team unfinished", "the source ends inside a trigger or team type",
     "a trigger without its events or actions, or a team type without steps, at the end",
     "finish the group or remove it"},
    {26, "Too many: no room left",
     "one more cell (500), trigger or chain line (section 3), team type or global (60) than TOLK "
     "has room for",
     "a mission larger than TOLK's tables", "leave out what the mission can do without"},
    {27, "No waypoint left", "the place needs a waypoint and every waypoint is taken",
     "more places that need waypoints than the table holds", "use fewer places with waypoints"},
    {28, "No such waypoint number",
     "the waypoint in column 3 of a `CELL` lies outside TOLK's waypoint table",
     "a waypoint number too large", "write a waypoint number of the table"},
    {29, "Line too long for the game",
     "a line of the mission file or of `TUTORIAL.INI` longer than 127 characters",
     "a long text, many members or steps, or a long passed-through line",
     "shorten the line or split the group"},
    {30, "Key given twice in its section", "the game keeps one value of a key",
     "a key copied within its section", "keep one line of the key"},
    {31, "Key the game takes for an earlier one", "two keys the game cannot tell apart",
     "keys that differ in case or in blanks alone", "give the keys names the game tells apart"},
    {32, "Section given twice", "an unknown section header given twice",
     "a section copied", "join the two sections"},
    {33, "Section name not spelled exactly",
     "a header that is a section of the library in another spelling",
     "a header in another case ([units] for [UNITS])", "spell the header as the library does"},
    {34, "The game refuses a [Digest] section", "a `[Digest]` in the source",
     "a mission file pasted whole into the source", "remove the section"},
    {35, "No [Basic] section in the mission", "(at the top of the source)",
     "a source without its [Basic] section", "write a [Basic] section"},
    {36, "[Basic] needs NewINIFormat=3",
     "at a `NewINIFormat` line below 3 (4 and more read as 3; a `[Basic]` without the line gets "
     "`NewINIFormat=3` in the mission file)",
     "an older layout copied", "write NewINIFormat=3"},
    {37, "Player is no house of the game", "the `Player=` line of `[Basic]`",
     "a misspelt house", "write a house of the game"},
    {38, "Needs a cell of the map",
     "a place that is missing or no cell of the map (0 to 16383, a whole number)",
     "a place off the map, or a base that is no cell", "write a place on the map"},
    {39, "Game reads a whole number",
     "a number that the game would read as another one (a fraction, an exponent, beyond 32 bits)",
     "a fraction where the game reads whole numbers", "write a whole number"},
    {40, "Walls belong in the overlay data", "a wall placed with `ITEM`",
     "walls placed as structures", "draw walls in the map's overlay"},
    {41, "Key not as the game spells it",
     "a key of the map's `[Map]`, of `[Basic]` or of a house section in the wrong case "
     "(`player=` for `Player=`)",
     "a map or a section edited by hand", "spell the key as the game does"},
    {42, "Not in the game's range [lo,hi]", "a value outside the range the game reads for it",
     "a value too large for the game, or an owner that column 1 of an earlier line gave",
     "write a value within the range; a blank column 1 repeats the owner above it"},
    {43, "More than the game holds [lo,hi]",
     "one trigger, team type, member, step or object too many",
     "a mission larger than the game holds", "leave out what the mission can do without"},
    {44, "No such text in TUTORIAL.INI", "a `TEXT` whose text the game will not find",
     "a text number without its text, or no TUTORIAL.INI beside the source",
     "write the text in backquotes, or put TUTORIAL.INI beside the source"},
    {45, "The game cuts a text at a semicolon", "a backquoted text holding a `;`",
     "a semicolon in a text", "write the text without the semicolon"},
    {46, "Cell has another cell trigger",
     "a cell trigger area on a cell of another trigger's area",
     "two cell trigger areas that overlap", "move one of the areas"},
    {47, "No waypoint of the game left", "the place needs a waypoint and 0 to 100 are taken",
     "more places that need waypoints than the game holds", "use fewer places with waypoints"},
    {48, "Map frame without its border [lo,hi]",
     "the frame of the map's `[Map]` reaches the edge of the map",
     "a frame drawn to the map's edge", "leave the border of the map outside the frame"},
    {49, "Global set but never tested", "warning", "a global set for a trigger that was removed, or a misspelt global",
     "test the global, or stop setting it; the note names the nearest tested global"},
    {50, "Global tested but never set", "warning", "a misspelt global, or its setter removed",
     "set the global in an action; the note names the nearest global that is set"},
    {51, "Team type used nowhere", "warning", "a team type that no action names or forms",
     "name it in an action, or remove it"},
    {52, "Trigger neither used nor carried", "warning",
     "a trigger that no object, cell or other trigger carries",
     "name it in an object, a cell or an action"},
    {53, "Takes a special waypoint", "warning", "a place on a waypoint the game keeps for itself",
     "give the place another waypoint"},
    {54, "Outside the map frame", "warning", "a place beyond the frame of the map",
     "move the place into the frame"},
    {55, "Another object on this cell", "warning", "two objects placed on one cell",
     "move one of them"},
    {56, "Footprints overlap:",
     "warning, with the two structures (`POWR at 9392 and FACT at 9388`)",
     "structures placed too close", "move one of the structures"},
    {57, "Object on a footprint:",
     "warning, with the object and the structure (`2TNK at 9006 on FACT at 9388`)",
     "an object placed on a structure", "move the object off the structure"},
    {58, "Named cell lies elsewhere:",
     "the name in column 4 stands for another cell than the statement's place, with both "
     "(`FRONT at 2571, the statement at 3871`)",
     "a cell name given again at another place", "use the name where it stands, or give a new one"},
    {59, "Second action: the house never wins", "`ALLOWWIN` as the second action of a trigger line",
     "`ALLOWWIN` written after another action", "write `ALLOWWIN` as the first action of its line"},
    {60, "Theater the game does not know",
     "`Theater=` of the map's `[Map]` (at the top of the source)", "a misspelt theater",
     "write a theater of the game"},
    {61, "Movie the game does not know",
     "`Intro=`, `Brief=`, `Win=` (`Win2` to `Win4`), `Lose=` or `Action=` of `[Basic]`",
     "a misspelt movie name", "write a movie of the game"},
    {90, "Line longer than 158 characters: cut",
     "a line of a passed-through section (or the header of an unknown section) longer than the "
     "mission file keeps",
     "a long line pasted from elsewhere", "shorten the line"},
};

}  // namespace

// The pointer returned leads into kGuide, which lasts as long as the program, so a caller may keep
// it and must not delete it. Any long is accepted: 0, a negative number or one from the gap, such
// as 62, matches no entry. The result has to be tested before it is dereferenced for explain_text,
// which takes a reference and has no way to tell that there was no entry.
const MessageGuide* message_guide(long number) {
  // Compares the number field instead of using the number as an index, because the two part ways
  // after 61: message 18 stands at index 17, but message 90 at index 61, and index 89 would lie
  // past the end. The loop variable has to stay a reference; with a copy, the address returned
  // would be that of a local already gone. Were a number entered twice, the first entry would win
  // here while the Markdown list showed both.
  for (const MessageGuide& entry : kGuide)
    if (entry.number == number) return &entry;
  return nullptr;
}

// Gives four lines, the last one ended by a newline too, so a caller need not add one. For message
// 18 the first line reads "[message 18] Trigger name used twice" and the second "What is wrong:
// two triggers have the name in column 3". Markers such as [lo,hi] and the backquotes are copied
// as they stand; no actual range is filled in, since the entry knows nothing of a particular
// finding.
std::string explain_text(const MessageGuide& entry) {
  // The sum is evaluated from the left, and to_string makes its first step a std::string; from
  // there on each char pointer is appended as text. Two bare pointers or literals at the front
  // would not compile.
  return "[message " + std::to_string(entry.number) + "] " + entry.text + "\n" +
         "What is wrong: " + entry.wrong + "\n" + "Usual causes: " + entry.cause + "\n" +
         "Mend: " + entry.mend + "\n";
}

// Rows come in array order, so the list ascends only because kGuide is written that way; a new
// entry belongs at its number's place. The strings are pasted in unescaped: a vertical bar in a
// field would open a further column and a newline would end the row early, so the table's strings
// must hold neither. Backquotes pass through, and Markdown shows what they enclose as code.
std::string message_list_markdown() {
  // The line of dashes is what makes Markdown read the text as a table. Its five cells have to
  // match both the header above it and the five fields that the loop writes, so a column added to
  // one must be added to all three.
  std::string text =
      "| No. | Message | What is wrong | Usual causes | Mend |\n"
      "|---|---|---|---|---|\n";
  // Each pass appends one complete row with its own newline, so the text is a well-formed table
  // after any number of entries, and with an empty kGuide it would be the header alone.
  for (const MessageGuide& e : kGuide)
    text += "| " + std::to_string(e.number) + " | " + e.text + " | " + e.wrong + " | " +
            e.cause + " | " + e.mend + " |\n";
  return text;
}

}  // namespace tolk
