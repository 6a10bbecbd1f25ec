"""The echo peer over WebSocket, and our WebSocket client, against peers that send what no message counts:
control frames, empty fragments, closes right after their messages, and frames that break the rules.

Everything runs on loopback and is bounded in bytes and in time.
"""

import base64
import hashlib
import resource
import socket
import subprocess
import sys
import threading
import time

import peerlib
from peerlib import EchoPeer

MEMORY_LIMIT_MB = 150


def masked(opcode, payload, fin=True, length=None):
    """One client frame, masked with zeros; `length` overrides the length written in its header."""
    size = len(payload) if length is None else length
    first = (0x80 if fin else 0) | opcode
    if size < 126:
        header = bytes([first, 0x80 | size])
    elif size < 1 << 16:
        header = bytes([first, 0x80 | 126]) + size.to_bytes(2, "big")
    else:
        header = bytes([first, 0x80 | 127]) + size.to_bytes(8, "big")
    return header + bytes(4) + payload


def read_frame(connection):
    """(opcode, payload) of the next frame; None at the end of the stream."""
    head = peerlib.receive_exactly(connection, 2)
    if len(head) < 2:
        return None
    size = head[1] & 0x7F
    if size == 126:
        size = int.from_bytes(peerlib.receive_exactly(connection, 2), "big")
    elif size == 127:
        size = int.from_bytes(peerlib.receive_exactly(connection, 8), "big")
    key = peerlib.receive_exactly(connection, 4) if head[1] & 0x80 else bytes(4)
    payload = peerlib.receive_exactly(connection, size)
    return head[0] & 0x0F, bytes(b ^ key[i & 3] for i, b in enumerate(payload))


def close_code(payload):
    return int.from_bytes(payload[:2], "big") if len(payload) >= 2 else None


class GoodClient:
    """Pings the peer every 50 ms from its own thread and keeps the longest wait for an answer."""

    def __init__(self, port):
        self.connection = peerlib.websocket_handshake(port)
        self.worst = 0.0
        self.answers = 0
        self.stop = threading.Event()
        self.failure = None
        self.thread = threading.Thread(target=self.run, daemon=True)

    def run(self):
        rpc_id = 1
        try:
            while not self.stop.is_set():
                started = time.monotonic()
                self.connection.sendall(peerlib.client_frame(peerlib.ping(rpc_id)))
                frame = read_frame(self.connection)
                assert frame and peerlib.decode(frame[1]) == (peerlib.R2C_PING, {peerlib.RPC_ID: rpc_id}), frame
                self.worst = max(self.worst, time.monotonic() - started)
                self.answers += 1
                rpc_id += 1
                time.sleep(0.05)
        except Exception as error:  # noqa: BLE001, reported by the test
            self.failure = error

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *_):
        self.stop.set()
        self.thread.join(15)
        self.connection.close()


def flood(connection, frame, seconds):
    """Sends `frame` again and again for `seconds`; True when the peer ended the connection meanwhile."""
    blob = frame * max(1, 16384 // len(frame))
    deadline = time.monotonic() + seconds
    try:
        while time.monotonic() < deadline:
            connection.sendall(blob)
    except OSError:
        return True
    return False


def ended_soon(connection, seconds=10):
    """Whether the peer ends the connection within `seconds`, reading and dropping what it sends."""
    connection.settimeout(seconds)
    deadline = time.monotonic() + seconds
    try:
        while time.monotonic() < deadline:
            if not connection.recv(1 << 16):
                return True
    except TimeoutError:
        return False
    except OSError:
        return True
    return False


def test_pings_from_a_peer_that_never_reads_count_against_its_limit():
    port = peerlib.free_port()
    with EchoPeer("ws", f"http://127.0.0.1:{port}/") as peer, GoodClient(port) as good:
        start = peerlib.resident_megabytes(peer.process.pid)
        flooder = peerlib.websocket_handshake(port, receive_buffer=4096)
        cut = flood(flooder, masked(0x9, b"p" * 125), 8)
        grown = peerlib.resident_megabytes(peer.process.pid) - start
        assert cut or ended_soon(flooder), "the peer kept a connection that never read its pongs"
        flooder.close()
        assert grown < peerlib.memory_bound(peer.process.pid, MEMORY_LIMIT_MB), f"grew {grown:.0f} MB"
        time.sleep(0.3)
        assert good.failure is None and good.answers > 0, good.failure
        assert peer.alive()


def test_one_peers_control_frames_or_empty_fragments_hold_up_no_one():
    port = peerlib.free_port()
    with EchoPeer("ws", f"http://127.0.0.1:{port}/") as peer:
        # Pings whose pongs are read: the flood is served, in its turn.
        with GoodClient(port) as good:
            flooder = peerlib.websocket_handshake(port)
            drain = threading.Thread(target=lambda: ended_soon(flooder, 12), daemon=True)
            drain.start()
            flood(flooder, masked(0x9, b"p" * 125), 5)
            flooder.close()
            drain.join(15)
        assert good.failure is None, good.failure
        print(f"the good client's longest wait under a ping flood: {good.worst * 1000:.1f} ms")
        assert good.worst < 1.0, f"the good client waited {good.worst:.2f} s under a ping flood"

        # Empty fragments without end: the channel ends, and no one waits meanwhile.
        with GoodClient(port) as good:
            flooder = peerlib.websocket_handshake(port)
            flooder.sendall(masked(0x2, b"", fin=False))
            cut = flood(flooder, masked(0x0, b"", fin=False), 5)
            assert cut or ended_soon(flooder), "the peer took empty fragments without end"
            flooder.close()
        assert good.failure is None, good.failure
        print(f"the good client's longest wait under empty fragments: {good.worst * 1000:.1f} ms")
        assert good.worst < 1.0, f"the good client waited {good.worst:.2f} s under empty fragments"
        assert peer.alive()


def test_what_came_before_a_close_is_answered_first():
    port = peerlib.free_port()
    pings = b"".join(peerlib.client_frame(peerlib.ping(rpc_id)) for rpc_id in range(1, 1001))
    with EchoPeer("ws", f"http://127.0.0.1:{port}/"):
        for ending in ("close frame", "shut write"):
            connection = peerlib.websocket_handshake(port)
            if ending == "close frame":
                connection.sendall(pings + masked(0x8, (1000).to_bytes(2, "big")))
            else:
                connection.sendall(pings)
                connection.shutdown(socket.SHUT_WR)
            answered = []
            frames = []
            while True:
                frame = read_frame(connection)
                if frame is None:
                    break
                frames.append(frame[0])
                if frame[0] == 0x2:
                    answered.append(peerlib.decode(frame[1])[1][peerlib.RPC_ID])
                if frame[0] == 0x8:
                    break
            # Nothing after a close.
            connection.settimeout(2)
            try:
                after = connection.recv(1 << 16)
            except (TimeoutError, ConnectionResetError):
                after = b""
            connection.close()
            assert answered == list(range(1, 1001)), (ending, len(answered))
            assert 0x8 not in frames[:-1], (ending, frames[-5:])
            if ending == "close frame":
                assert frames[-1] == 0x8, frames[-5:]
            assert after == b"", (ending, after[:20])


def test_frames_that_break_the_rules_are_refused_at_once():
    port = peerlib.free_port()
    with EchoPeer("ws", f"http://127.0.0.1:{port}/") as peer:
        for name, frame, code in (("a length of 2^63", masked(0x2, b"", length=1 << 63), 1009),
                                  ("a text message", masked(0x1, b"hello"), 1003)):
            connection = peerlib.websocket_handshake(port)
            connection.sendall(frame)
            answer = read_frame(connection)
            connection.close()
            assert answer is not None and answer[0] == 0x8, (name, answer)
            assert close_code(answer[1]) == code, (name, answer)
        assert peer.alive()


def accept_key(key):
    digest = hashlib.sha1((key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11").encode()).digest()
    return base64.b64encode(digest).decode()


def hostile_server(port, behave, done):
    """Accepts our client's upgrade, then hands the socket to `behave`."""
    with socket.socket() as listener:
        listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        listener.bind(("127.0.0.1", port))
        listener.listen(1)
        listener.settimeout(20)
        connection, _ = listener.accept()
        with connection:
            connection.settimeout(20)
            request = b""
            while b"\r\n\r\n" not in request:
                request += connection.recv(4096)
            key = next(line.split(b":", 1)[1].strip().decode() for line in request.split(b"\r\n")
                       if line.lower().startswith(b"sec-websocket-key:"))
            connection.sendall((f"HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
                                f"Connection: Upgrade\r\nSec-WebSocket-Accept: {accept_key(key)}\r\n\r\n").encode())
            behave(connection, done)


def run_client_against(behave):
    port = peerlib.free_port()
    done = threading.Event()
    result = {}
    server = threading.Thread(target=lambda: result.update(server=hostile_server(port, behave, done)), daemon=True)
    server.start()
    time.sleep(0.2)
    started = time.monotonic()
    client = subprocess.run([sys.argv[1], "call", "ws", f"ws://127.0.0.1:{port}/", "hen"],
                            stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
    elapsed = time.monotonic() - started
    done.set()
    server.join(30)
    return client, elapsed


def test_our_client_keeps_its_deadline_and_limit_against_a_server_that_only_pings():
    def pings_without_end(connection, done, read):
        if read:
            threading.Thread(target=lambda: ended_soon(connection, 45), daemon=True).start()
        blob = (bytes([0x89, 125]) + b"p" * 125) * 8000
        deadline = time.monotonic() + 40
        try:
            while not done.is_set() and time.monotonic() < deadline:
                connection.sendall(blob)
        except OSError:
            pass

    # Unread, its pongs pass the client's limit; read, only the client's deadline ends the calls.
    for read in (False, True):
        client, elapsed = run_client_against(lambda connection, done: pings_without_end(connection, done, read))
        assert client.returncode == 1, client
        assert elapsed < 25, f"the client ran {elapsed:.1f} s past its 20 s deadline (pongs read: {read})"
        if not read:
            assert b"send buffer full" in client.stderr, client.stderr[-300:]


def test_our_client_refuses_a_masked_frame_from_a_server():
    seen = {}

    def masked_answer(connection, done):
        read_frame(connection)  # The ping.
        connection.sendall(masked(0x2, peerlib.pong(1)))
        seen["answer"] = read_frame(connection)

    client, _ = run_client_against(masked_answer)
    assert client.returncode == 1, client
    answer = seen.get("answer")
    assert answer is not None and answer[0] == 0x8 and close_code(answer[1]) == 1002, answer


def test_an_upgrade_that_brings_a_body_is_refused_unread():
    port = peerlib.free_port()
    body = b"b" * (1 << 20)
    request = (f"GET / HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"
               f"Content-Length: {len(body)}\r\n\r\n").encode()
    with EchoPeer("ws", f"http://127.0.0.1:{port}/") as peer, GoodClient(port) as good:
        start = peerlib.resident_megabytes(peer.process.pid)
        held = []
        refused = 0
        for _ in range(300):
            connection = socket.create_connection(("127.0.0.1", port), timeout=10)
            held.append(connection)
            try:
                connection.sendall(request + body)
            except OSError:
                pass  # Refused while it sent.
        grown = peerlib.resident_megabytes(peer.process.pid) - start
        for connection in held:
            try:
                refused += connection.recv(12).startswith(b"HTTP/1.1 400")
            except OSError:
                refused += 1
            connection.close()
        assert refused == len(held), refused
        assert grown < peerlib.memory_bound(peer.process.pid, MEMORY_LIMIT_MB), f"grew {grown:.0f} MB"
    assert good.failure is None, good.failure
    assert good.worst < 1.0, f"the good client waited {good.worst:.2f} s"


def test_running_out_of_descriptors_is_said_once():
    port = peerlib.free_port()
    limit = lambda: resource.setrlimit(resource.RLIMIT_NOFILE, (64, 64))  # noqa: E731
    process = subprocess.Popen([sys.argv[1], "ws", f"http://127.0.0.1:{port}/"], stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, preexec_fn=limit)
    try:
        assert process.stdout.readline().decode().strip() == "listening"
        # A first line of log, while descriptors are left: the log is set up at its first line.
        with peerlib.websocket_handshake(port) as first:
            first.sendall(peerlib.client_frame(peerlib.test_request("hen", 1)))
            head = peerlib.receive_exactly(first, 2)
            assert peerlib.decode(peerlib.receive_exactly(first, head[1] & 0x7F))[0] == peerlib.M2C_TEST_RESPONSE
        # Past the peer's descriptors, the rest wait in its backlog and every retry fails alike.
        held = [socket.create_connection(("127.0.0.1", port), timeout=10) for _ in range(100)]
        time.sleep(2)
        out = process.communicate(timeout=20)[0].decode(errors="replace")
        for connection in held:
            connection.close()
    finally:
        if process.poll() is None:
            process.kill()
    said = [line for line in out.splitlines() if "accept error" in line]
    assert 1 <= len(said) <= 2, said[:5] + [f"... {len(said)} lines"]


if __name__ == "__main__":
    peerlib.run([test_pings_from_a_peer_that_never_reads_count_against_its_limit,
                 test_one_peers_control_frames_or_empty_fragments_hold_up_no_one,
                 test_what_came_before_a_close_is_answered_first,
                 test_frames_that_break_the_rules_are_refused_at_once,
                 test_our_client_keeps_its_deadline_and_limit_against_a_server_that_only_pings,
                 test_our_client_refuses_a_masked_frame_from_a_server,
                 test_an_upgrade_that_brings_a_body_is_refused_unread,
                 test_running_out_of_descriptors_is_said_once])
