/*
 * Speaks the protocol with one client in a single loop: it reads a message, acts on it, and
 * compiles the documents whose text changed once no further input is known to wait. Messages with
 * an id are requests and get an answer; those without one are notifications and fail silently.
 * Both work on the map of open documents, where a `compiled` of false marks text that has still to
 * go through the compiler. Two flags keep the protocol's order: initialize, then work, then
 * shutdown, then exit.
 */
#include "lsp/server.h"

#include <cctype>
#include <istream>
#include <map>
#include <ostream>

#include <nlohmann/json.hpp>

#include "lsp/answers.h"
#include "lsp/document_compile.h"
#include "lsp/message_stream.h"

namespace tolk {

using nlohmann::json;

namespace {

// The protocol's error codes.
enum ErrorCode {
  kParseError = -32700,
  kInvalidRequest = -32600,
  // Given to requests alone; a notification with an unknown method is ignored.
  kMethodNotFound = -32601,
  kInvalidParams = -32602,
  // For exceptions other than those of the JSON library, which count as invalid parameters.
  kInternalError = -32603,
  kServerNotInitialized = -32002,
};

// Holds the compiler, the info and the output by reference, so they must outlive it.
class Server {
 public:
  Server(DocumentCompiler& compiler, const ServerInfo& info, std::istream& in, std::ostream& out)
      : compiler_(compiler), info_(info), reader_(in), out_(out) {}

  int run() {
    std::string body;
    for (;;) {
      MessageRead read = reader_.read(body);
      if (read == MessageRead::kEnd) break;
      if (read == MessageRead::kBadHeader) {
        // No body was read, so there is no id to name and the answer carries null. The reader
        // skips to the next header by itself on the next read.
        error(nullptr, kParseError, "a message without a valid Content-Length header");
      } else if (read == MessageRead::kTooLong) {
        error(nullptr, kInvalidRequest,
              "a message longer than " + std::to_string(kLongestMessage) + " bytes: skipped");
      } else {
        handle(body);
        // Tested before publish_changed(), so that "exit" does not wait for a compile of changed
        // documents.
        if (exited_) return shut_down_ ? 0 : 1;
      }
      // The documents changed are compiled once no newer message waits, so
      // that a run of changes publishes the diagnostics of the last one.
      if (!reader_.waiting()) publish_changed();
    }
    // Reached when the input ends without "exit", which gives 1 even if "shutdown" came before.
    return 1;
  }

 private:
  // Source text may hold bytes that are no valid UTF-8, on which dump() throws by default;
  // `replace` writes the replacement character for them, so the message still goes out.
  void send(const json& message) { write_message(out_, message.dump(-1, ' ', false, json::error_handler_t::replace)); }

  void error(const json& id, int code, const std::string& message) {
    send(json{{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}});
  }

  void answer(const json& id, const json& result) {
    send(json{{"jsonrpc", "2.0"}, {"id", id}, {"result", result}});
  }

  void notify(const std::string& method, const json& params) {
    send(json{{"jsonrpc", "2.0"}, {"method", method}, {"params", params}});
  }

  void handle(const std::string& body) {
    // With exceptions turned off, a parse failure comes back as a discarded value.
    json message = json::parse(body, nullptr, false);
    if (message.is_discarded()) {
      error(nullptr, kParseError, "the message is no JSON");
      return;
    }
    if (!message.is_object()) {
      error(nullptr, kInvalidRequest, "the message is no JSON object");
      return;
    }
    bool has_id = message.contains("id");
    json id = has_id ? message["id"] : json(nullptr);
    // An id of null or with a fraction is refused too. The refusal carries null, as the id given
    // cannot be echoed.
    if (has_id && !id.is_number_integer() && !id.is_string()) {
      error(nullptr, kInvalidRequest, "the id is neither a number nor a string");
      return;
    }
    if (!message.contains("method")) {
      // An answer of the client to a request of the server: none is sent.
      if (has_id && (message.contains("result") || message.contains("error"))) return;
      // `id` is null here when the message had none.
      error(id, kInvalidRequest, "the message names no method");
      return;
    }
    if (!message["method"].is_string()) {
      error(id, kInvalidRequest, "the method is no string");
      return;
    }
    std::string method = message["method"];
    json params = message.contains("params") ? message["params"] : json::object();
    try {
      // From here on the id alone decides whether a failure is reported. json::exception derives
      // from std::exception, so its handler must stay first, or wrong parameters would be reported
      // as internal errors.
      if (has_id) request(id, method, params);
      else notification(method, params);
    } catch (const json::exception& failure) {
      if (has_id) error(id, kInvalidParams, std::string("invalid parameters: ") + failure.what());
    } catch (const std::exception& failure) {
      if (has_id) error(id, kInternalError, failure.what());
    } catch (...) {
      if (has_id) error(id, kInternalError, "the request failed");
    }
  }

  // What is promised here must agree with request() and notification(). A "change" of 1 asks for
  // the whole text with each change, and didChange relies on that: with incremental changes it
  // would store a fragment as the document.
  json capabilities() const {
    return json{
        {"capabilities",
         {{"textDocumentSync", {{"openClose", true}, {"change", 1}}},
          {"hoverProvider", true},
          {"definitionProvider", true},
          {"referencesProvider", true},
          {"documentSymbolProvider", true},
          {"completionProvider", {{"triggerCharacters", json::array({" "})}}},
          {"documentFormattingProvider", true}}},
        {"serverInfo", {{"name", "tolk"}, {"version", info_.version}}}};
  }

  // The checks run in the order of the protocol's states. As `initialized_` is never reset, a
  // second initialize is refused as a repeat even after shutdown.
  void request(const json& id, const std::string& method, const json& params) {
    if (method == "initialize") {
      if (initialized_) {
        error(id, kInvalidRequest, "initialize was sent before");
        return;
      }
      initialized_ = true;
      answer(id, capabilities());
      return;
    }
    if (!initialized_) {
      error(id, kServerNotInitialized, "the server is not initialized: initialize first");
      return;
    }
    if (shut_down_) {
      error(id, kInvalidRequest, "the server is shut down: only exit is left");
      return;
    }
    if (method == "shutdown") {
      shut_down_ = true;
      answer(id, nullptr);
      return;
    }
    // Tested before the parameters are read, so that an unknown method gets its own error and not
    // one about a missing "textDocument". The last `else` below relies on this list: a method
    // added here without a branch of its own would be answered with formatting.
    bool known = method == "textDocument/hover" || method == "textDocument/definition" ||
                 method == "textDocument/references" ||
                 method == "textDocument/documentSymbol" ||
                 method == "textDocument/completion" || method == "textDocument/formatting";
    if (!known) {
      error(id, kMethodNotFound, "no such method: " + method);
      return;
    }
    // A missing or mistyped member makes at() or get() throw, which handle() turns into an
    // invalid-parameters error.
    OpenDocument* doc = document(params.at("textDocument").at("uri").get<std::string>());
    if (!doc) {
      // A document that is not open gives a null result, not an error.
      answer(id, nullptr);
      return;
    }
    // A request can come while changes still wait for their compile; compiling now makes the
    // answer fit the current text. The diagnostics then go out before the answer, and
    // publish_changed() has nothing left to do for this document.
    if (!doc->compiled) compile(*doc);
    if (method == "textDocument/hover") answer(id, hover(*doc, params.at("position")));
    else if (method == "textDocument/definition") answer(id, definition(*doc, params.at("position")));
    else if (method == "textDocument/references") {
      // Without a context or without the member, the declaration is left out.
      bool declaration = params.contains("context") &&
                         params["context"].value("includeDeclaration", false);
      answer(id, references(*doc, params.at("position"), declaration));
    } else if (method == "textDocument/documentSymbol") answer(id, document_symbols(*doc));
    else if (method == "textDocument/completion") answer(id, completion(*doc, params.at("position")));
    else answer(id, formatting(*doc));
  }

  void notification(const std::string& method, const json& params) {
    // Handled before the state check below, so that "exit" ends the server in any state.
    if (method == "exit") {
      exited_ = true;
      return;
    }
    // Before initialize a notification is dropped, as after shutdown.
    if (!initialized_ || shut_down_) return;
    if (method == "textDocument/didOpen") {
      const json& item = params.at("textDocument");
      // Filled completely before it enters the map: if a member is missing, the exception leaves
      // the open documents as they were. Opening a URI again replaces its document.
      OpenDocument doc;
      doc.uri = item.at("uri").get<std::string>();
      doc.path = uri_path(doc.uri);
      doc.version = item.value("version", 0L);
      set_text(doc, item.at("text").get<std::string>());
      documents_[doc.uri] = std::move(doc);
    } else if (method == "textDocument/didChange") {
      OpenDocument* doc = document(params.at("textDocument").at("uri").get<std::string>());
      if (!doc) return;
      const json& changes = params.at("contentChanges");
      if (!changes.is_array() || changes.empty()) return;
      // Full synchronisation: the last change holds the whole text.
      doc->version = params["textDocument"].value("version", doc->version);
      set_text(*doc, changes.back().at("text").get<std::string>());
    } else if (method == "textDocument/didClose") {
      std::string uri = params.at("textDocument").at("uri").get<std::string>();
      // An empty list clears what the editor still shows for the document. It is sent only if the
      // document was open.
      if (documents_.erase(uri) > 0)
        notify("textDocument/publishDiagnostics",
               json{{"uri", uri}, {"diagnostics", json::array()}});
    }
    // Every other notification ($/cancelRequest, initialized, didSave, ...)
    // needs nothing.
  }

  // Looks up the URI exactly as the client spelled it. The pointer holds until the document is
  // erased, as inserting into a map does not move its other entries.
  OpenDocument* document(const std::string& uri) {
    auto found = documents_.find(uri);
    return found == documents_.end() ? nullptr : &found->second;
  }

  // Text and lines must change together, since places are looked up in the lines. The compile
  // itself is left for later, so that several changes in a row cost one.
  void set_text(OpenDocument& doc, std::string text) {
    doc.text = std::move(text);
    doc.lines = text_lines(doc.text);
    doc.compiled = false;
  }

  // Compiles the document's text and publishes its diagnostics.
  void compile(OpenDocument& doc) {
    // The new result must be in place before the outline is dropped, because the outline is built
    // from the compile's library. If the compiler throws, `compiled` stays false.
    doc.compile = compiler_.compile(doc.path, doc.text);
    doc.forget_outline();
    doc.compiled = true;
    notify("textDocument/publishDiagnostics", publish_diagnostics(doc));
  }

  // Goes over all open documents, not just the one last changed, as several may have changed while
  // messages waited.
  void publish_changed() {
    for (auto& entry : documents_) {
      if (entry.second.compiled) continue;
      try {
        compile(entry.second);
      } catch (...) {
        // The compile ends every failure of its own; what is left (no memory
        // for the answer) leaves the document to the next change.
        entry.second.compiled = true;
      }
    }
  }

  DocumentCompiler& compiler_;
  const ServerInfo& info_;
  MessageReader reader_;
  std::ostream& out_;
  bool initialized_ = false;
  // Also decides the exit status: 0 if set when "exit" comes, else 1.
  bool shut_down_ = false;
  bool exited_ = false;
  // Keyed by the URI of the document.
  std::map<std::string, OpenDocument> documents_;
};

// The value of a hexadecimal digit in either case, so 'c' and 'C' both give 12; -1 for any other
// character, which uri_path() uses as its test.
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string uri_path(const std::string& uri) {
  const std::string kScheme = "file://";
  // The scheme is matched in lower case only.
  if (uri.compare(0, kScheme.size(), kScheme) != 0) return std::string();
  std::string path;
  for (size_t k = kScheme.size(); k < uri.size(); k++) {
    // An escape needs two hexadecimal digits behind the "%". A cut or malformed one, such as "%2"
    // at the end or "%zz", stays as written.
    if (uri[k] == '%' && k + 2 < uri.size() && hex_digit(uri[k + 1]) >= 0 &&
        hex_digit(uri[k + 2]) >= 0) {
      // Gives one byte: "%20" is 2 * 16 + 0 = 32, a blank. A UTF-8 character escaped as several
      // bytes comes together again in `path`.
      path += static_cast<char>(hex_digit(uri[k + 1]) * 16 + hex_digit(uri[k + 2]));
      k += 2;
    } else {
      path += uri[k];
    }
  }
  // "file:///C:/..." names C:/...
  if (path.size() >= 3 && path[0] == '/' && path[2] == ':' &&
      std::isalpha(static_cast<unsigned char>(path[1])))
    path.erase(0, 1);
  return path;
}

int serve(DocumentCompiler& compiler, const ServerInfo& info, std::istream& in,
          std::ostream& out) {
  Server server(compiler, info, in, out);
  return server.run();
}

}  // namespace tolk
