"""The language server through its protocol: a client starts `tolk lsp`,
opens a source with mistakes, edits it and asks what an editor asks; the
malformed messages get the protocol's error answers and the server goes on.

Usage: protocol_test.py TOLK SOURCE_TREE"""

import os
import pathlib
import shutil
import stat
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lsp_client import Client  # noqa: E402

PROGRAM = SOURCE_TREE = None

# The source of the tests: two mistakes, a misspelt cell in column 5 of
# line 9 and a misspelt trigger in column 4 of line 12 (lines from 1).
SOURCE = """[Basic]
Name=Protocol test
Player=Greece
NewINIFormat=3

[TOLK]
GREECE  CELL   98         HOME      @SW       -8   8
        CELL              GBASE     @SW       -14  4
GREECE  ITEM   MEDIUMTANK           GBSE      2    2
GREECE  TRIG   START
        EVENT  TIME       0
        ACTION FORCETRIG  STRAT
"""


def mission_folder(root):
    """A folder with the shipped library, the example's map as OP1.MPR and a
    TUTORIAL.INI: the folder of the document OP1.DEF."""
    folder = pathlib.Path(root) / "mission"
    folder.mkdir()
    tree = pathlib.Path(SOURCE_TREE)
    shutil.copy(tree / "lib" / "TOLK.LIB", folder / "TOLK.LIB")
    shutil.copy(tree / "examples" / "DEMO.MPR", folder / "OP1.MPR")
    shutil.copy(tree / "examples" / "TUTORIAL.INI", folder / "TUTORIAL.INI")
    (folder / "OP1.DEF").write_text(SOURCE)
    return folder


def span(diagnostic):
    r = diagnostic["range"]
    return (r["start"]["line"], r["start"]["character"], r["end"]["character"])


def at(line, character):
    return {"line": line, "character": character}


class Session(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="tolk-lsp-")
        self.folder = mission_folder(self.root)
        self.uri = (self.folder / "OP1.DEF").as_uri()
        self.client = Client(PROGRAM, cwd=self.root)

    def tearDown(self):
        self.client.kill()
        shutil.rmtree(self.root, ignore_errors=True)

    def ask(self, method, **params):
        params["textDocument"] = {"uri": self.uri}
        answer = self.client.request("textDocument/" + method, params)
        self.assertNotIn("error", answer)
        return answer["result"]

    def open(self, text, version=1):
        self.client.notify("textDocument/didOpen", {"textDocument": {
            "uri": self.uri, "languageId": "tolk", "version": version, "text": text}})

    def change(self, text, version):
        self.client.notify("textDocument/didChange", {
            "textDocument": {"uri": self.uri, "version": version},
            "contentChanges": [{"text": text}]})

    def test_a_session_from_initialize_to_exit(self):
        c = self.client
        capabilities = c.initialize(self.folder.as_uri())["result"]["capabilities"]
        self.assertEqual(capabilities["textDocumentSync"]["change"], 1)
        for provider in ("hoverProvider", "definitionProvider", "referencesProvider",
                         "documentSymbolProvider", "documentFormattingProvider"):
            self.assertTrue(capabilities[provider], provider)

        # The diagnostics: the column of each mistake on its line, the
        # message number, the text read in quotes, the near name as a note.
        self.open(SOURCE)
        published = c.diagnostics(self.uri, 1)["diagnostics"]
        self.assertEqual(
            [(span(d), d["severity"], d["code"], d["message"]) for d in published],
            [((8, 36, 46), 1, 21, "Unknown cell 'GBSE'"),
             ((11, 26, 36), 1, 10, "Unknown trigger 'STRAT'")])
        self.assertEqual([n["message"] for n in published[0]["relatedInformation"]],
                         ["did you mean 'GBASE'?"])
        self.assertEqual([n["message"] for n in published[1]["relatedInformation"]],
                         ["did you mean 'START'?"])

        # An edit: one mistake mended, a line typed with tabs (each moves to
        # the next column: the misspelt type stands in column 3, positions 16
        # to 26, which are the characters 12 to 23 of the line as typed).
        edited = SOURCE.replace("GBSE", "GBASE").replace(
            "GREECE  TRIG", "GREECE\tITEM\tMEDUIMTANK\t\tGBASE\nGREECE  TRIG")
        self.change(edited, 2)
        published = c.diagnostics(self.uri, 2)["diagnostics"]
        self.assertEqual([(span(d), d["code"], d["message"]) for d in published],
                         [((9, 12, 23), 16, "Unknown object type 'MEDUIMTANK'"),
                          ((12, 26, 36), 10, "Unknown trigger 'STRAT'")])

        # A run of changes: the diagnostics of the last text arrive, and none
        # of an older text after them.
        fixed = SOURCE.replace("GBSE", "GBASE").replace("STRAT", "START")
        self.change(fixed.replace("START\n", "STRT\n"), 3)
        self.change(fixed, 4)
        self.assertEqual(c.diagnostics(self.uri, 4)["diagnostics"], [])

        # Hover: the column and what its value means.
        hover = self.ask("hover", position=at(8, 20))["contents"]["value"]
        self.assertIn("**column 3** (positions 16-26): the object type", hover)
        self.assertIn("`2TNK`", hover)
        self.assertIn("vehicle", hover)
        # GBASE: 14 rows up and 4 right of the frame's south-west corner
        # (the frame of X=40 Y=40 Width=48 Height=48: its last row 40 + 47 =
        # 87, column 40): row 73, column 44, cell 73 x 128 + 44.
        hover = self.ask("hover", position=at(7, 28))["contents"]["value"]
        self.assertIn("named cell `GBASE`: cell 9388 (row 73, column 44), no waypoint", hover)
        self.assertIn("defined at line 8", hover)
        self.assertIn("used at line 9", hover)
        hover = self.ask("hover", position=at(6, 2))["contents"]["value"]
        self.assertIn("house 1: `Greece`", hover)
        hover = self.ask("hover", position=at(11, 17))["contents"]["value"]
        self.assertIn("action 22 `FORCETRIG`: its argument is a trigger name", hover)
        hover = self.ask("hover", position=at(9, 17))["contents"]["value"]
        self.assertIn("trigger `START`: trigger 0 (g000)", hover)
        self.assertIsNone(self.ask("hover", position=at(1, 3)))  # [Basic]

        # Definition and references of a trigger and of a cell.
        self.assertEqual(self.ask("definition", position=at(11, 28)),
                         [{"uri": self.uri, "range": {"start": at(9, 15), "end": at(9, 20)}}])
        refs = self.ask("references", position=at(8, 38), context={"includeDeclaration": True})
        self.assertEqual(sorted((r["range"]["start"]["line"], r["range"]["start"]["character"])
                                for r in refs), [(7, 26), (8, 36)])
        refs = self.ask("references", position=at(8, 38), context={"includeDeclaration": False})
        self.assertEqual([r["range"]["start"]["line"] for r in refs], [8])
        self.assertIsNone(self.ask("definition", position=at(10, 30)))  # a number

        # The symbols in outline order.
        symbols = self.ask("documentSymbol")
        self.assertEqual([(s["name"], s["kind"], s["range"]["start"]["line"],
                           s["range"]["end"]["line"]) for s in symbols],
                         [("HOME", 14, 6, 6), ("GBASE", 14, 7, 7), ("START", 24, 9, 11)])

        # Completion by the column.
        def labels(line, character):
            return {item["label"] for item in self.ask("completion", position=at(line, character))}
        events = labels(10, 16)
        self.assertIn("TIME", events)
        self.assertIn("GLOBALSET", events)
        self.assertNotIn("FORCETRIG", events)
        self.assertIn("FORCETRIG", labels(11, 16))
        self.assertEqual(labels(11, 27), {"START"})
        self.assertIn("GBASE", labels(8, 38))
        self.assertIn("ITEM", labels(9, 9))
        self.assertIn("USSR", labels(9, 0))

        # Formatting is tolk fmt's: the tabs into the columns.
        self.change(fixed + "USSR\tITEM\tPOWER   \n", 5)
        c.diagnostics(self.uri, 5)
        edits = self.ask("formatting", options={"tabSize": 8, "insertSpaces": True})
        self.assertEqual(len(edits), 1)
        self.assertEqual(edits[0]["newText"], fixed + "USSR    ITEM   POWER\n")
        self.change(fixed, 6)
        self.assertEqual(self.ask("formatting", options={"tabSize": 8, "insertSpaces": True}), [])

        # Closing the document clears its diagnostics; a clean shutdown.
        c.notify("textDocument/didClose", {"textDocument": {"uri": self.uri}})
        self.assertEqual(c.diagnostics(self.uri)["diagnostics"], [])
        answer, status = c.shutdown()
        self.assertIsNone(answer["result"])
        self.assertEqual(status, 0)
        self.assertEqual((self.folder / "OP1.DEF").read_text(), SOURCE)

    def test_malformed_messages_get_error_answers(self):
        c = self.client
        # A request before initialize.
        answer = c.request("textDocument/hover", {"textDocument": {"uri": self.uri},
                                                  "position": at(0, 0)})
        self.assertEqual(answer["error"]["code"], -32002)
        c.initialize()
        # Bad JSON, a message that is no object, a request without method.
        c.send_raw(b"Content-Length: 9\r\n\r\n{\"id\": 1,")
        self.assertEqual(c.read_message()["error"]["code"], -32700)
        c.send_raw(b"Content-Length: 2\r\n\r\n[]")
        self.assertEqual(c.read_message()["error"]["code"], -32600)
        c.send({"jsonrpc": "2.0", "id": 77})
        answer = c.read_message()
        self.assertEqual((answer["id"], answer["error"]["code"]), (77, -32600))
        # An unknown method; an unknown notification draws nothing.
        c.notify("tolk/unknownNotification", {})
        answer = c.request("tolk/noSuchMethod", {})
        self.assertEqual(answer["error"]["code"], -32601)
        # Parameters that are not the method's.
        answer = c.request("textDocument/hover", {"textDocument": 5})
        self.assertEqual(answer["error"]["code"], -32602)
        # A header without a length, a huge Content-Length, one that is no
        # number: each refused, what follows it skipped up to the next
        # header, and the next message read as it should be.
        c.send_raw(b"Content-Type: text/plain\r\n\r\n")
        self.assertEqual(c.read_message()["error"]["code"], -32700)
        c.send_raw(b"Content-Length: 99999999999999\r\n\r\n{\"half\": ")
        self.assertEqual(c.read_message()["error"]["code"], -32600)
        c.send_raw(b"Content-Length: x\r\n\r\n")
        self.assertEqual(c.read_message()["error"]["code"], -32700)
        # The server still answers; a document it does not hold has no hover.
        answer = c.request("textDocument/hover", {"textDocument": {"uri": "file:///nowhere.DEF"},
                                                  "position": at(0, 0)})
        self.assertIsNone(answer["result"])
        # After shutdown only exit is left.
        self.assertIsNone(c.request("shutdown")["result"])
        self.assertEqual(c.request("textDocument/hover", {})["error"]["code"], -32600)
        c.notify("exit")
        self.assertEqual(c.process.wait(20), 0)

    def test_every_place_of_a_source_with_mistakes_gets_an_answer(self):
        # The example of mistakes, with tabs, a pasted object line, a line
        # past the last column and characters beyond ASCII: every request at
        # every line (and places before, inside and past it) is answered.
        text = (pathlib.Path(SOURCE_TREE) / "examples" / "MISTAKES.DEF").read_text(
            encoding="latin-1")
        text = text.replace("[TOLK]\n", "[TOLK]\nGREECE\tITEM\tE1\t\tGBASE\t\t\t\t\t\t\t\tX\n"
                            "3=USSR,3TNK,256,6468,128,Area Guard,None\n"
                            "GREECE  CELL              ÉCOLE     @SW  ; été\n", 1)
        self.client.initialize()
        self.open(text)
        self.client.diagnostics(self.uri, 1)
        lines = text.split("\n")
        for line in range(-1, len(lines) + 2):
            for character in (-3, 0, 9, 17, 28, 38, 75, 500):
                position = at(line, character)
                for method in ("hover", "definition", "references", "completion"):
                    self.ask(method, position=position, context={"includeDeclaration": True})
        self.assertIsInstance(self.ask("documentSymbol"), list)
        self.assertIsInstance(self.ask("formatting", options={}), list)
        self.assertEqual(self.client.shutdown()[1], 0)

    def test_exit_without_shutdown_and_end_of_input(self):
        c = self.client
        c.initialize()
        c.notify("exit")
        self.assertEqual(c.process.wait(20), 1)
        other = Client(PROGRAM, cwd=self.root)
        try:
            other.initialize()
            other.process.stdin.close()
            self.assertEqual(other.process.wait(20), 1)
        finally:
            other.kill()

    def test_a_missing_library_is_one_diagnostic_and_the_server_goes_on(self):
        (self.folder / "TOLK.LIB").unlink()
        c = Client(PROGRAM, ["--lib", str(self.folder / "NONE.LIB")], cwd=self.root)
        try:
            c.initialize()
            c.notify("textDocument/didOpen", {"textDocument": {
                "uri": self.uri, "languageId": "tolk", "version": 1, "text": SOURCE}})
            published = c.diagnostics(self.uri, 1)["diagnostics"]
            self.assertEqual([(span(d), d["message"]) for d in published],
                             [((0, 0, 7), "ERROR: File TOLK.LIB missing - unable to continue")])
            self.assertIn("NONE.LIB", published[0]["relatedInformation"][0]["message"])
            answer = c.request("textDocument/hover", {"textDocument": {"uri": self.uri},
                                                      "position": at(6, 2)})
            self.assertIsNone(answer["result"])
            self.assertEqual(c.shutdown()[1], 0)
        finally:
            c.kill()

    def test_a_session_in_a_read_only_folder_leaves_it_unchanged(self):
        def snapshot():
            return {p.name: (p.read_bytes(), p.stat().st_mtime_ns)
                    for p in sorted(self.folder.iterdir())}
        before = snapshot()
        for p in self.folder.iterdir():
            p.chmod(stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH)
        self.folder.chmod(stat.S_IRUSR | stat.S_IXUSR)
        try:
            # The server starts in the folder itself, so that a work file of
            # the current folder would show too.
            self.client.kill()
            self.client = c = Client(PROGRAM, cwd=str(self.folder))
            c.initialize(self.folder.as_uri())
            self.open(SOURCE)
            self.assertEqual(len(c.diagnostics(self.uri, 1)["diagnostics"]), 2)
            self.change(SOURCE.replace("GBSE", "GBASE"), 2)
            self.assertEqual(len(c.diagnostics(self.uri, 2)["diagnostics"]), 1)
            self.ask("formatting", options={"tabSize": 8, "insertSpaces": True})
            self.assertEqual(c.shutdown()[1], 0)
        finally:
            self.folder.chmod(stat.S_IRWXU)
        self.assertEqual(snapshot(), before)


if __name__ == "__main__":
    PROGRAM, SOURCE_TREE = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0]])
