// The TOLK extension's language client: starts `tolk lsp` (the program of
// the setting tolk.path, with --lib from tolk.library when it is set) for
// the documents of the language "tolk" and restarts it when a setting
// changes. The highlighting and the rulers come from package.json.
const vscode = require('vscode');
const { LanguageClient } = require('vscode-languageclient/node');

let client;

function serverOptions() {
  const settings = vscode.workspace.getConfiguration('tolk');
  const args = ['lsp'];
  const library = settings.get('library', '');
  if (library) args.push('--lib', library);
  return { command: settings.get('path', 'tolk') || 'tolk', args };
}

async function start() {
  client = new LanguageClient('tolk', 'TOLK', serverOptions(), {
    documentSelector: [{ scheme: 'file', language: 'tolk' }],
  });
  await client.start();
}

async function activate(context) {
  context.subscriptions.push(vscode.workspace.onDidChangeConfiguration(async (event) => {
    if (!event.affectsConfiguration('tolk')) return;
    if (client) await client.stop();
    await start();
  }));
  await start();
}

function deactivate() {
  return client ? client.stop() : undefined;
}

module.exports = { activate, deactivate };
