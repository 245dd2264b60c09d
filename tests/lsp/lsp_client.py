"""A small client of the Language Server Protocol for the tests: starts
`tolk lsp`, sends requests and notifications in Content-Length frames and
reads the server's messages (answers and notifications) in order."""

import json
import os
import select
import subprocess


class Client:
    def __init__(self, program, args=(), cwd=None):
        self.process = subprocess.Popen(
            [program, "lsp", *args], cwd=cwd, stdin=subprocess.PIPE,
            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.next_id = 1
        self.buffer = b""
        self.notifications = []

    def send_raw(self, data):
        self.process.stdin.write(data)
        self.process.stdin.flush()

    def send(self, message):
        body = json.dumps(message).encode("utf-8")
        self.send_raw(b"Content-Length: %d\r\n\r\n" % len(body) + body)

    def notify(self, method, params=None):
        message = {"jsonrpc": "2.0", "method": method}
        if params is not None:
            message["params"] = params
        self.send(message)

    def request_async(self, method, params=None):
        number = self.next_id
        self.next_id += 1
        message = {"jsonrpc": "2.0", "id": number, "method": method}
        if params is not None:
            message["params"] = params
        self.send(message)
        return number

    def _read_bytes(self, count, timeout):
        while len(self.buffer) < count:
            ready, _, _ = select.select([self.process.stdout], [], [], timeout)
            if not ready:
                raise TimeoutError("no answer of the server within %s s" % timeout)
            chunk = os.read(self.process.stdout.fileno(), 65536)
            if not chunk:
                raise EOFError("the server closed its output")
            self.buffer += chunk
        data, self.buffer = self.buffer[:count], self.buffer[count:]
        return data

    def read_message(self, timeout=20):
        header = b""
        while not header.endswith(b"\r\n\r\n"):
            header += self._read_bytes(1, timeout)
        length = None
        for line in header.decode("ascii").split("\r\n"):
            if line.lower().startswith("content-length:"):
                length = int(line.split(":", 1)[1])
        assert length is not None, "a message without Content-Length: %r" % header
        return json.loads(self._read_bytes(length, timeout).decode("utf-8"))

    def answer_of(self, number, timeout=20):
        """The answer to request `number`; notifications read meanwhile are kept."""
        while True:
            message = self.read_message(timeout)
            if "method" not in message and message.get("id") == number:
                return message
            if "method" in message and "id" not in message:
                self.notifications.append(message)
            else:
                raise AssertionError("unexpected message: %r" % message)

    def request(self, method, params=None, timeout=20):
        message = self.answer_of(self.request_async(method, params), timeout)
        return message

    def diagnostics(self, uri, version=None, timeout=20):
        """The next diagnostics published for `uri` (of `version` when given)."""
        while True:
            for k, message in enumerate(self.notifications):
                if (message["method"] == "textDocument/publishDiagnostics"
                        and message["params"]["uri"] == uri
                        and (version is None or message["params"].get("version") == version)):
                    del self.notifications[:k + 1]
                    return message["params"]
            message = self.read_message(timeout)
            if "method" in message and "id" not in message:
                self.notifications.append(message)
            else:
                raise AssertionError("unexpected message: %r" % message)

    def initialize(self, root_uri=None):
        answer = self.request("initialize", {"processId": os.getpid(), "rootUri": root_uri,
                                             "capabilities": {}})
        self.notify("initialized", {})
        return answer

    def shutdown(self, timeout=20):
        answer = self.request("shutdown")
        self.notify("exit")
        self.process.stdin.close()
        status = self.process.wait(timeout)
        return answer, status

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        for stream in (self.process.stdin, self.process.stdout, self.process.stderr):
            if not stream.closed:
                stream.close()
