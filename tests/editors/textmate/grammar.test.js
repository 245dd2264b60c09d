// The TextMate grammar of editors/vscode (or of the folder in
// TOLK_GRAMMAR_DIR, the build's) tokenised by vscode-textmate with the
// Oniguruma engine, as VS Code tokenises a source: the scopes at chosen
// places of tests/editors/sample.DEF, and the rulers of the extension.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const vsctm = require('vscode-textmate');
const oniguruma = require('vscode-oniguruma');

const top = path.resolve(__dirname, '..', '..', '..');
const extension = process.env.TOLK_GRAMMAR_DIR || path.join(top, 'editors', 'vscode');
const sample = fs.readFileSync(path.join(__dirname, '..', 'sample.DEF'), 'latin1').split('\n');

async function loadGrammar() {
  const wasm = fs.readFileSync(require.resolve('vscode-oniguruma/release/onig.wasm'));
  await oniguruma.loadWASM(wasm.buffer.slice(wasm.byteOffset, wasm.byteOffset + wasm.byteLength));
  const registry = new vsctm.Registry({
    onigLib: Promise.resolve({
      createOnigScanner: (patterns) => new oniguruma.OnigScanner(patterns),
      createOnigString: (text) => new oniguruma.OnigString(text),
    }),
    loadGrammar: async () => {
      const file = path.join(extension, 'syntaxes', 'tolk.tmLanguage.json');
      return vsctm.parseRawGrammar(fs.readFileSync(file, 'utf8'), file);
    },
  });
  return registry.loadGrammar('source.tolk');
}

// The scopes of every character of every line: scopes[line][column], both
// from 1 as an editor counts them.
async function tokenise() {
  const grammar = await loadGrammar();
  let state = vsctm.INITIAL;
  const scopes = [null];
  for (const line of sample) {
    const result = grammar.tokenizeLine(line, state);
    const columns = [null];
    for (const token of result.tokens)
      for (let c = token.startIndex; c < token.endIndex; c++) columns.push(token.scopes);
    scopes.push(columns);
    state = result.ruleStack;
  }
  return scopes;
}

// The innermost scope at a place, without the grammar's ".tolk" ending.
function innermost(scopes, line, column) {
  const at = scopes[line][column];
  assert.ok(at, `no token at ${line}:${column}`);
  return at[at.length - 1].replace(/\.tolk$/, '');
}

test('the scopes at chosen places of the sample', async () => {
  const scopes = await tokenise();
  const expected = {
    '1:1': 'comment.line.semicolon',
    '2:1': 'entity.name.section',
    '3:1': 'variable.other.key',
    '3:13': 'comment.line.semicolon',
    '3:15': 'string.quoted.other.text',
    '5:1': 'entity.name.section',
    '6:1': 'comment.line.semicolon',
    '7:1': 'entity.name.type.house',
    '7:9': 'keyword.control',
    '7:16': 'constant.numeric',
    '7:27': 'meta.column.4',
    '7:37': 'support.constant.position',
    '7:47': 'constant.numeric',
    '7:56': 'comment.line.semicolon',
    '7:60': 'string.quoted.other.text',
    '8:9': 'keyword.control',
    '8:16': 'meta.column.3',
    '9:16': 'support.function.event',
    '9:27': 'entity.name.type.house',
    '10:16': 'support.function.action',
    '10:27': 'entity.name.type.house',
    '11:1': 'keyword.operator.repeat',
    '11:16': 'support.type.object',
    '11:62': 'support.constant.direction',
    '11:70': 'support.constant.order',
    '11:79': 'invalid.illegal.behind-last-column',
    '12:1': 'invalid.annotation',
    '13:1': 'comment.block',
    '14:1': 'comment.block',
    '15:1': 'comment.block',
    '16:9': 'keyword.control',
    '16:16': 'meta.column.3',
    '19:1': 'markup.warning.annotation',
    '20:1': 'entity.name.section',
    '21:1': 'variable.other.key',
  };
  const found = {};
  for (const place of Object.keys(expected)) {
    const [line, column] = place.split(':').map(Number);
    found[place] = innermost(scopes, line, column);
  }
  assert.deepStrictEqual(found, expected);
  // Every statement line of [TOLK] lies in the compiler's section, no other.
  assert.ok(scopes[9][16].includes('meta.section.own.tolk'));
  assert.ok(!scopes[21][1].includes('meta.section.own.tolk'));
});

test('the rulers stand at the column starts of the library', () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(extension, 'package.json'), 'utf8'));
  const defaults = manifest.contributes.configurationDefaults['[tolk]'];
  assert.deepStrictEqual(defaults['editor.rulers'], [8, 15, 26, 36, 46, 51, 56, 61, 66, 69, 78]);
  assert.strictEqual(manifest.contributes.grammars[0].scopeName, 'source.tolk');
});
