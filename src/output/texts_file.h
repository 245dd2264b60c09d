// The texts file update: merges the source's backquoted texts TXT(0..200)
// into the folder's TUTORIAL.INI (passed over when the file cannot be
// opened).
#pragma once

namespace tolk {

struct Context;

// Writes the merged copy of TUTORIAL.INI to TMP3.$, which place_texts_file
// puts in the place of TUTORIAL.INI at the end of the run. A key line "n=..." of the file is replaced by "n=" and
// TXT(n) when the source holds that text; texts whose numbers the file lacks
// are inserted in number order ahead of the first key above them, or
// appended up to MAXTXT; every other line is copied without its trailing
// blanks. The copy keeps the file's line ending. Any failure after the
// guarded opening is fatal and names TMP3.$; TUTORIAL.INI is then
// untouched.
void update_texts_file(Context& ctx);

// Puts the merged copy (TMP3.$), when the run made one, on the disk ahead of
// place_texts_file (Files::put_on_disk); a failure names TMP3.$.
void ready_texts_file(Context& ctx);

// Puts the merged copy (TMP3.$), when the run made one, in the place of
// TUTORIAL.INI; a failure names TMP3.$.
void place_texts_file(Context& ctx);

}  // namespace tolk
