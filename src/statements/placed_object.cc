#include "statements/placed_object.h"

#include "common/cell_references.h"
#include "common/field_checks.h"
#include "common/game_places.h"
#include "common/game_rules.h"
#include "common/look_ups.h"
#include "core/shared_rules.h"
#include "core/context.h"
#include "core/library_rows.h"
#include "core/messages.h"
#include "core/sections.h"
#include "library/game_table.h"
#include "library/number_text.h"
#include "library/record_store.h"
#include "statements/base_list.h"
#include "statements/clause_arguments.h"
#include "statements/trigger_line.h"

namespace tolk {

namespace {

// OBJNO holds one running number per category, in this order.
enum ObjectCounter : size_t {
  kStructureCounter = 0,
  kInfantryCounter = 1,
  kUnitCounter = 2,
  kShipCounter = 3,
};

// The strength of an empty column 8 (the scale: core/shared_rules.h).
inline const char kFullStrength[] = "100";
// The direction of an empty column 9; facing = direction row x kFacingStep.
inline const char kNorth[] = "N";
// The trigger of an object when no trigger is current.
inline const char kNoTriggerText[] = "None";

// Positions of the four object lines that every category shares.
constexpr long kOwnerPosition = 1;
constexpr long kTypePosition = 2;
constexpr long kStrengthPosition = 3;
constexpr long kCellPosition = 4;

// The location of columns 5 to 7 (CELL "-1" without one) at position 4.
void locate(Context& ctx) {
  resolve_location(ctx);
  ctx.store.OUTV[kCellPosition] = ctx.statement.CELL;
}

// The rows of table 17 that hold the objects the game keeps, by counter.
constexpr long kObjectLimits[] = {kGameStructures, kGameInfantry, kGameUnits,
                                  kGameShips};

// The next object of `counter` as the key, its owner and its type.
void number_object(const Library& lib, Context& ctx, ObjectGroup& objects, ObjectCounter counter) {
  long number = ++objects.OBJNO[counter];
  check_game_count(ctx, 3, static_cast<double>(number), kObjectLimits[counter]);
  ctx.store.OUTV[0] = whole_text(number);
  ctx.store.OUTV[kOwnerPosition] = ctx.statement.C1NAME;
  ctx.store.OUTV[kTypePosition] = lib.TYNAM[ctx.statement.object_type_row];
}

// Column 8, 0 to 100 (empty: 100), scaled to 0 to 256.
std::string strength(Context& ctx) {
  if (ctx.statement.FLD[8].empty()) ctx.statement.FLD[8] = kFullStrength;
  check_number(ctx, 8, 0, kHighestPercentage);
  return whole_text(whole_part(text_value(ctx.statement.FLD[8]) * kStrengthScale + 0.5));
}

// Column 9, a direction of table 6 (empty: N), as the game's facing.
std::string direction(Context& ctx) {
  if (ctx.statement.FLD[9].empty()) ctx.statement.FLD[9] = kNorth;
  return whole_text(find_direction(*ctx.lib, ctx.statement, ctx.statement.FLD[9], 9, ctx.diag) * kFacingStep);
}

// Column 11, an order of table 9 (empty: the default order), as the game
// spells it; an absent order is written as it stands.
std::string order(Context& ctx) {
  if (ctx.statement.FLD[11].empty()) ctx.statement.FLD[11] = ctx.lib->DEFORDER;
  return find_order(*ctx.lib, ctx.statement, ctx.statement.FLD[11], 11, ctx.diag).text;
}

const std::string& trigger_text(const CurrentTrigger& trigger) {
  static const std::string none = kNoTriggerText;
  return trigger.number() == kNoTrigger ? none : trigger.symbol();
}

bool holds(const std::string& text, char letter) {
  return text.find(letter) != std::string::npos;
}

// A wall (a structure number of row kGameWalls) placed as a structure: the
// game turns it into overlay and may crash doing so.
void check_wall(Context& ctx) {
  if (game_row(ctx, kGameWalls) &&
      in_game_range(ctx, kGameWalls, static_cast<double>(ctx.statement.object_type_row % kRowsPerClass)))
    report_at(ctx, 3, kMsgGameWall);
}

// Units and ships: strength, direction, order, trigger at 3, 5, 6, 7.
void compile_vehicle(const Library& lib, Context& ctx, ObjectGroup& objects,
                     const CurrentTrigger& trigger,
                     ObjectCounter counter, long section) {
  locate(ctx);
  check_house_column(ctx);
  check_object_place(ctx, true, -1);
  number_object(lib, ctx, objects, counter);
  ctx.store.OUTV[kStrengthPosition] = strength(ctx);
  ctx.store.OUTV[5] = direction(ctx);
  ctx.store.OUTV[6] = order(ctx);
  ctx.store.OUTV[7] = trigger_text(trigger);
  file_key_line(ctx, section);
}

}  // namespace

// Columns: 3 type, 5-7 location, 8 strength, 9 direction, 10 sellable (as
// written), 11 letters R + -.
void compile_structure(const Library& lib, Context& ctx, ObjectGroup& objects,
                     const CurrentTrigger& trigger) {
  const Table<std::string>& FLD = ctx.statement.FLD;
  locate(ctx);
  check_chars(ctx, 11, " R+-");
  bool listed_only = holds(FLD[11], '-');
  check_house_column(ctx);
  check_object_place(ctx, !listed_only, -1, true);
  if (!listed_only) {
    number_object(lib, ctx, objects, kStructureCounter);
    check_wall(ctx);
    ctx.store.OUTV[kStrengthPosition] = strength(ctx);
    ctx.store.OUTV[5] = direction(ctx);
    ctx.store.OUTV[6] = trigger_text(trigger);
    ctx.store.OUTV[7] = FLD[10];
    if (!FLD[10].empty()) check_game_value(ctx, 10, FLD[10], kGameSellable);
    ctx.store.OUTV[8] = holds(FLD[11], 'R') ? "1" : "0";
    file_key_line(ctx, kStructureSection);
  }
  if (listed_only || holds(FLD[11], '+')) list_in_base(lib, ctx, objects);
}

// Columns: 3 type, 5-7 location, 8 strength, 9 direction, 10 sub-cell (0 to
// 4, empty 0), 11 order. The order comes before the direction in the line.
void compile_infantry(const Library& lib, Context& ctx, ObjectGroup& objects,
                     const CurrentTrigger& trigger) {
  const Table<std::string>& FLD = ctx.statement.FLD;
  locate(ctx);
  check_house_column(ctx);
  check_object_place(ctx, true, round_whole(text_value(FLD[10])));
  number_object(lib, ctx, objects, kInfantryCounter);
  ctx.store.OUTV[kStrengthPosition] = strength(ctx);
  check_number(ctx, 10, 0, 4);
  ctx.store.OUTV[5] = FLD[10].empty() ? "0" : FLD[10];
  check_game_value(ctx, 10, ctx.store.OUTV[5], 0);
  ctx.store.OUTV[7] = direction(ctx);
  ctx.store.OUTV[6] = order(ctx);
  ctx.store.OUTV[8] = trigger_text(trigger);
  file_key_line(ctx, kInfantrySection);
}

// Columns: 3 type, 5-7 location, 8 strength, 9 direction, 11 order.
void compile_unit(const Library& lib, Context& ctx, ObjectGroup& objects,
                     const CurrentTrigger& trigger) {
  compile_vehicle(lib, ctx, objects, trigger, kUnitCounter, kUnitSection);
}

void compile_ship(const Library& lib, Context& ctx, ObjectGroup& objects,
                     const CurrentTrigger& trigger) {
  compile_vehicle(lib, ctx, objects, trigger, kShipCounter, kShipSection);
}

}  // namespace tolk
