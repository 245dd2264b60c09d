// tolk lsp: the language server over standard input and output (JSON-RPC
// 2.0 in Content-Length frames). It keeps the open documents, compiles each
// in memory (through the DocumentCompiler it is given) when its text
// changes and no newer message waits, publishes the diagnostics of the last
// text alone, and answers hover, definition, references, document symbols,
// completion and formatting from the last compile. A malformed message gets
// the protocol's error answer; nothing a client sends stops the server but
// "exit" and the end of its input.
#pragma once

#include <iosfwd>
#include <string>

namespace tolk {

class DocumentCompiler;

struct ServerInfo {
  std::string version;  // the program's version, told in the initialize result
};

// Serves the client on `in` and `out` until "exit" or the end of `in`;
// gives 0 after "shutdown" then "exit", 1 when the input ends or "exit"
// comes without "shutdown" before it (as the protocol asks).
int serve(DocumentCompiler& compiler, const ServerInfo& info, std::istream& in,
          std::ostream& out);

// The path of the file a "file:" URI names (its escapes decoded; on a
// Windows path without the slash before the drive); empty for another
// scheme.
std::string uri_path(const std::string& uri);

}  // namespace tolk
