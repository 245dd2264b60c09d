// The answers of the language server to what an editor asks about an open
// document: its diagnostics, the hover of a column, the definition and the
// references of a name, the document's symbols, the completion at a column
// and its formatting. Each takes the document as the server holds it and
// the request's parameters and gives the protocol's result as JSON.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lsp/document_compile.h"
#include "lsp/source_outline.h"

namespace tolk {

// An open document: its text, its lines, the last compile of that text and
// the outline read from it under that compile's library (made when a
// request first needs it, so that a change costs its compile alone).
struct OpenDocument {
  std::string uri;
  std::string path;     // the file on the disk the document stands for
  long version = 0;
  std::string text;
  std::vector<std::string> lines;
  bool compiled = false;  // whether `compile` is of `text`
  DocumentCompile compile;

  // The outline of `lines` under the compile's library (empty without one).
  const SourceOutline& outline() const {
    if (!outlined_) {
      outline_ = compile.lib ? outline_source(*compile.lib, lines) : SourceOutline();
      outlined_ = true;
    }
    return outline_;
  }
  // The text changed or was compiled again: the outline is made anew.
  void forget_outline() { outlined_ = false; }

 private:
  mutable bool outlined_ = false;
  mutable SourceOutline outline_;
};

// The parameters of textDocument/publishDiagnostics for the document's
// compile: each diagnostic's range over its column on the line it names,
// its severity, its message number as the code, the message with the text
// read in quotes, its notes as related information.
nlohmann::json publish_diagnostics(const OpenDocument& doc);

nlohmann::json hover(const OpenDocument& doc, const nlohmann::json& position);
nlohmann::json definition(const OpenDocument& doc, const nlohmann::json& position);
nlohmann::json references(const OpenDocument& doc, const nlohmann::json& position,
                          bool include_declaration);
nlohmann::json document_symbols(const OpenDocument& doc);
nlohmann::json completion(const OpenDocument& doc, const nlohmann::json& position);
// The edits that make the document what `tolk fmt` makes of it: none when
// it is formatted, else one edit replacing the whole text.
nlohmann::json formatting(const OpenDocument& doc);

}  // namespace tolk
