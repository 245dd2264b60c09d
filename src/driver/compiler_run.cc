#include "driver/compiler_run.h"

#include <new>
#include <stdexcept>

#include "core/context.h"
#include "driver/fatal_report.h"
#include "driver/file_names.h"
#include "driver/last_dat.h"
#include "platform/failure.h"
#include "library/library_file.h"
#include "library/map_import.h"
#include "library/record_store.h"
#include "output/listing.h"
#include "output/mission_file.h"
#include "output/texts_file.h"
#include "source/first_pass.h"
#include "source/second_pass.h"

namespace tolk {

namespace {

const char kOwnershipNotice[] = "(C) The TOLK developers";

void show_banner(Console& con) {
  std::string title = "TOLK Mission Compiler";
  title.resize(38, ' ');
  con.clear();
  con.print(title + kOwnershipNotice);
  con.print("==========================");
  con.print("Revision 1.1   (July 1997)");
}

// Shows a prompt label with its remembered value in reverse video.
void show_prompt(Console& con, int row, const char* label,
                 const std::string& remembered) {
  con.move(row, 1);
  con.show(label);
  con.reverse(true);
  con.show(remembered);
  con.reverse(false);
}

// Reads the answer at `row`, column 50; an answer holding "," is asked again.
std::string ask(Console& con, int row) {
  for (;;) {
    con.move(row, 50);
    con.show(": ");
    std::string answer = con.read_answer();
    if (answer.find(',') == std::string::npos) return answer;
    con.print("Redo from start");
  }
}

void show_progress(Console& con, const char* text) {
  con.move(10, 1);
  con.show(text);
}

void ask_for_mission(Context& ctx) {
  LastValues last = read_last_dat(ctx);
  show_prompt(ctx.console, 6, "Path/Folder            ", last[0]);
  show_prompt(ctx.console, 7, "Filename               ", last[1]);
  std::string folder = ask(ctx.console, 6);
  std::string name = ask(ctx.console, 7);
  ctx.FOLDER = folder.empty() ? last[0] : folder;
  ctx.MNAME = name.empty() ? last[1] : name;
  for (size_t k = 0; k < 3; k++) ctx.last_extra[k] = last[k + 2];
  close_all_files(ctx);
  write_last_dat(ctx);
  derive_file_names(ctx);
}

// "####" of a count: right-aligned in four characters, or in full behind a
// "%" when it needs more.
std::string count_field(long count) {
  std::string digits = std::to_string(count);
  if (digits.size() > 4) return "%" + digits;
  return std::string(4 - digits.size(), ' ') + digits;
}

void final_report(Context& ctx) {
  Console& con = ctx.console;
  con.print(count_field(ctx.NLINES) + " lines compiled");
  con.print("");
  if (ctx.NERR == 0) {
    con.print("No errors.  Mission file " + ctx.mission_file + " created.");
  } else {
    con.print("Compilation failed!    " + std::to_string(ctx.NERR) +
              " error(s) detected.");
  }
  // Warnings leave the mission file in place; the line says how many of
  // them the source now carries.
  if (ctx.NWARN > 0)
    con.print(std::to_string(ctx.NWARN) + " warning(s) annotated in the source.");
}

int compile(Context& ctx) {
  Console& con = ctx.console;
  show_banner(con);
  con.move(6, 1);
  con.show("Loading arrays....");

  close_all_files(ctx);
  if (!load_library(ctx)) {
    missing_library_report(ctx);
    return kRunAborted;
  }

  close_all_files(ctx);
  prepare_record_store(ctx);

  ask_for_mission(ctx);

  show_progress(con, "Importing map data.....      ");
  close_all_files(ctx);
  import_map(ctx);

  show_progress(con, "Performing first pass.....   ");
  ctx.PASS = 1;
  ctx.block_comment = false;
  close_all_files(ctx);
  first_pass(ctx);

  show_progress(con, "Performing second pass.....   ");
  ctx.PASS = 2;
  ctx.block_comment = false;
  ctx.OBJNO = {{-1, -1, -1, -1}};
  ctx.TTNO = ctx.TRIGNO = ctx.BASENO = -1;
  close_all_files(ctx);
  second_pass(ctx);

  file_final_lines(ctx);
  show_progress(con, "Performing final pass.....   ");
  close_all_files(ctx);
  write_mission_file(ctx);
  close_all_files(ctx);
  update_texts_file(ctx);
  close_all_files(ctx);
  write_listing(ctx);
  close_all_files(ctx);

  // A mission with errors keeps no mission file.
  if (ctx.NERR > 0 && ctx.files.exists(ctx.mission_file)) {
    ctx.CURFILE = ctx.mission_file;
    ctx.files.remove(ctx.mission_file);
  }
  ctx.CURFILE = kRecordFile;
  ctx.files.remove(kRecordFile);

  // The source is replaced by its annotated copy only now, at the very end,
  // so that every failure before leaves it as it was.
  if (ctx.files.exists(kNewSourceFile)) {
    ctx.CURFILE = ctx.source_file;
    ctx.files.replace(kNewSourceFile, ctx.source_file);
  }

  final_report(ctx);
  return ctx.NERR == 0 ? kNoErrors : kCompilationFailed;
}

}  // namespace

int run_compiler(Context& ctx) {
  try {
    return compile(ctx);
  } catch (const FatalError& failure) {
    fatal_report(ctx, failure);
  } catch (const std::bad_alloc&) {
    fatal_report(ctx, FatalError{kOutOfMemory, std::string()});
  } catch (const std::length_error&) {
    fatal_report(ctx, FatalError{kOutOfMemory, std::string()});
  } catch (...) {
    // Any other failure still ends the run through the report, so that no
    // work file is left behind.
    fatal_report(ctx, FatalError{kUnknownFailure, std::string()});
  }
  return kRunAborted;
}

}  // namespace tolk
