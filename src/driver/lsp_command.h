// tolk lsp [--lib FILE]: the language server (lsp/server.h) with the
// compile it runs on every change: the document's text compiled in memory,
// never on disk. The map and TUTORIAL.INI of the document's folder are read
// from the disk into a MemoryFiles beside the text, the stages run there as
// a check (no mission file, texts or listing), and everything they write
// stays in that memory and is dropped: no file is written, no work file
// made, the source never rewritten. The library is found as the command
// line finds it, from the document's folder (--lib FILE alone, else
// TOLK.LIB there, else the installed one), read once and kept for every
// compile of that folder.
#pragma once

#include <iosfwd>
#include <map>
#include <memory>
#include <string>

#include "lsp/document_compile.h"

namespace tolk {

class Files;

class MemoryCompiler : public DocumentCompiler {
 public:
  // `disk` is where the documents' folders are read (never written);
  // `given` the library of --lib, `installed` the shipped one.
  MemoryCompiler(Files& disk, const std::string& given, const std::string& installed)
      : disk_(disk), given_(given), installed_(installed) {}
  DocumentCompile compile(const std::string& path, const std::string& text) override;

 private:
  Files& disk_;
  std::string given_, installed_;
  // The libraries read, by the path they were read from: each is read once.
  std::map<std::string, std::shared_ptr<const Library>> libraries_;
};

// Serves a language client on `in` and `out` with the library of `given`
// (--lib) or the search from each document's folder.
int run_lsp(Files& disk, const std::string& given, const std::string& installed,
            std::istream& in, std::ostream& out);

}  // namespace tolk
